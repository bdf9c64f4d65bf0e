/*
 * Moves, turns and scales objects over time. The functions in `tween` add, change or remove
 * entries in a map held by the `Tweens` service, keyed by object and kind. Once a frame the
 * service advances each run that is not held, which writes the new pose to its object, and
 * finished runs are erased. Messages go out last, when the map is no longer being walked.
 */
#include "platform/tween/tween.h"

#include <map>

#include "platform/runtime/service.h"
#include "platform/runtime/time.h"

namespace platform {
namespace {

// The order matters: `rangeOf` spans an object's runs from `Move` to `Scale`, so a new kind must
// stand between them.
enum class Kind { Move, Rotate, Scale };

/// One tween on its way.
class Run {
public:
    Run(Object object, Kind kind, const Tween& tween)
        : object_(object), kind_(kind), tween_(tween), delay_(tween.delay) {}

    Object object() const { return object_; }
    const Tween& tween() const { return tween_; }
    void setPaused(bool paused) { paused_ = paused; }
    void setDuration(float duration) { duration_ = duration; }

    /// Returns whether it reached its end.
    bool advance(float seconds) {
        // Neither the delay nor the run itself passes while it waits here.
        if (paused_ || !object_.active()) return false;
        if (!begun_) {
            delay_ -= seconds;
            if (delay_ > 0) return false;
            // The part of the frame beyond the delay already counts: with 0.1 left and a frame of
            // 0.25, the run starts 0.15 in.
            seconds = -delay_;
            begin();
        }
        elapsed_ += seconds;
        const bool ended = elapsed_ >= *duration_;
        if (ended && tween_.loop == Loop::Once) {
            // Writes the target itself, so that no rounding or overshoot of the frame remains.
            write(to_);
        } else if (*duration_ > 0) {
            // A loop without duration skips this branch, which would divide by zero, yet it still
            // reports an end each frame.
            if (ended) startOver();
            write(from_ + (to_ - from_) * eased(tween_.ease, static_cast<float>(elapsed_ / *duration_)));
        }
        return ended;
    }

private:
    const std::optional<float>& target(int axis) const {
        return axis == 0 ? tween_.x : axis == 1 ? tween_.y : tween_.z;
    }

    void begin() {
        begun_ = true;
        // Axes without a target keep equal ends, so they add nothing to the distance below.
        from_ = to_ = read();
        for (int axis = 0; axis < 3; ++axis) {
            if (!target(axis)) continue;
            // A turn from 350 to 10 starts at 10 + (-20) = -10 and so covers 20 degrees, not 340.
            to_[axis] = *target(axis);
            if (kind_ == Kind::Rotate && std::abs(to_[axis]) <= 360)
                from_[axis] = to_[axis] + signedAngle(from_[axis] - to_[axis]);
        }
        // Comes after the angles are adjusted, since the speed applies to the way really
        // travelled: a move by (3, 4, 0) at speed 5 takes 1 second. A duration that `setDuration`
        // gave during the delay is kept.
        if (!duration_) duration_ = tween_.speed > 0 ? glm::distance(from_, to_) / tween_.speed : tween_.time;
    }

    /// Time left over goes to the next run, so that a loop keeps its beat at any frame rate.
    void startOver() {
        // With a duration of 1, 2.3 seconds make two runs with 0.3 left over, and two swaps cancel
        // out; 3.3 seconds swap the ends once. However many runs a frame spans, `advance` reports
        // a single end.
        const double runs = std::floor(elapsed_ / *duration_);
        elapsed_ -= runs * *duration_;
        if (tween_.loop == Loop::BackAndForth && std::fmod(runs, 2) == 1) std::swap(from_, to_);
    }

    Vec3 read() const {
        if (kind_ == Kind::Scale) return object_.localScale();
        if (kind_ == Kind::Move) return tween_.local ? object_.localPosition() : object_.position();
        return tween_.local ? object_.localEuler() : object_.euler();
    }

    void write(Vec3 value) const {
        if (kind_ == Kind::Rotate && !tween_.local) {
            // World angles read back mixed beyond a quarter turn of pitch, so the other axes stay as they
            // began.
            object_.setEuler(value);
            return;
        }
        // Read afresh each time, so that other code can go on moving the axes that have no target.
        const Vec3 current = read();
        for (int axis = 0; axis < 3; ++axis)
            if (!target(axis)) value[axis] = current[axis];

        if (kind_ == Kind::Scale) {
            object_.setLocalScale(value);
        } else if (kind_ == Kind::Rotate) {
            object_.setLocalEuler(value);
        } else if (tween_.local) {
            object_.setLocalPosition(value);
        } else {
            object_.setPosition(value);
        }
    }

    Object object_;
    Kind kind_;
    Tween tween_;
    float delay_;
    // Empty until `begin` fills it, unless `setDuration` came first.
    std::optional<float> duration_;
    double elapsed_ = 0;
    Vec3 from_{0}, to_{0};
    bool begun_ = false;
    bool paused_ = false;
};

/// All running tweens, advanced in the order in which their objects were made.
class Tweens final : public System {
public:
    void request(Object object, Kind kind, const Tween& tween) {
        const Key key = keyOf(object, kind);
        if (const auto found = runs_.find(key); found != runs_.end() && found->second.tween() == tween)
            return;
        // The new run starts from scratch: its delay counts again, and a pause or a changed
        // duration is forgotten.
        runs_.insert_or_assign(key, Run{object, kind, tween});
    }

    /// Returns whether the object has any.
    bool forEachOf(Object object, const auto& visit) {
        const auto [first, end] = rangeOf(object);
        for (auto entry = first; entry != end; ++entry) visit(entry->second);
        return first != end;
    }

    void stop(Object object) {
        const auto [first, end] = rangeOf(object);
        runs_.erase(first, end);
    }

    void onAnimate() override {
        // Messages wait until every tween has moved, since their receivers may start or stop any of them.
        std::vector<Message> due;
        for (auto entry = runs_.begin(); entry != runs_.end();) {
            Run& run = entry->second;
            // An object that is gone must not be asked about holds; it falls through to be erased
            // below.
            if (run.object() && time::holds(run.object())) {
                ++entry;
                continue;
            }
            const bool ended = run.object() && run.advance(time::frameOf(run.object()));
            // Copied here, because the erasure below destroys the run and its message.
            if (ended && !run.tween().then.name.empty()) due.push_back(run.tween().then);
            const bool over = !run.object() || (ended && run.tween().loop == Loop::Once);
            entry = over ? runs_.erase(entry) : std::next(entry);
        }
        for (const Message& message : due) message.send();
    }

private:
    using Key = std::pair<std::uint32_t, Kind>;
    using Runs = std::map<Key, Run>;

    static Key keyOf(Object object, Kind kind) {
        // Every function in `tween` passes through here, so an empty object throws even from
        // `running` and `stop`.
        if (!object) throw Missing{"the object of a tween is not there"};
        return {object.id(), kind};
    }

    std::pair<Runs::iterator, Runs::iterator> rangeOf(Object object) {
        return {runs_.lower_bound(keyOf(object, Kind::Move)), runs_.upper_bound(keyOf(object, Kind::Scale))};
    }

    Runs runs_;
};

}  // namespace

namespace tween {

void move(Object object, const Tween& tween) {
    service<Tweens>().request(object, Kind::Move, tween);
}

void rotate(Object object, const Tween& tween) {
    service<Tweens>().request(object, Kind::Rotate, tween);
}

void scale(Object object, const Tween& tween) {
    service<Tweens>().request(object, Kind::Scale, tween);
}

void pause(Object object) {
    service<Tweens>().forEachOf(object, [](Run& run) { run.setPaused(true); });
}

void resume(Object object) {
    service<Tweens>().forEachOf(object, [](Run& run) { run.setPaused(false); });
}

void stop(Object object) {
    service<Tweens>().stop(object);
}

bool running(Object object) {
    return service<Tweens>().forEachOf(object, [](Run&) {});
}

void setDuration(Object object, float duration) {
    // Applies to all kinds at once and takes effect mid-run: 0.5 seconds into a duration of 1, a
    // change to 2 takes the progress from 0.5 back to 0.25.
    if (!service<Tweens>().forEachOf(object, [duration](Run& run) { run.setDuration(duration); }))
        throw Missing{"\"" + object.name() + "\" has no tween"};
}

}  // namespace tween
}  // namespace platform
