/*
 * Runs the world frame by frame on behalf of a test and turns its wishes into touches on visible
 * controls. Taps, holds and drags become presses, slides and lifts in one queue, which step()
 * empties of whatever is due before it runs a frame. Without a hand a touch lands as soon as it is
 * queued; with one it lands later, so code that needs its effect must run frames first. While
 * play() is under way, step() also watches for the end and leaves the plan by throwing, from
 * however deep a call. Waits that run out of time throw GaveUp instead.
 */
#include "tests/playthrough/driver.h"

#include "core/controls/sprite_button.h"
#include "platform/input/touch_area.h"
#include "platform/preferences/preferences.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "scenes/catalogue.h"

namespace roadshow {

namespace {

/// Unwinds a plan.
struct PlayEnded {};

// Gives no point for an empty control, one without a touch area, or an area that is not running or
// cannot be reached, so callers need no checks of their own.
std::optional<Vec2> pointOn(Object control) {
    const TouchArea* area = control ? control.tryGet<TouchArea>() : nullptr;
    return area && area->running() ? area->reachablePoint() : std::nullopt;
}

bool anyOpen(std::span<const char* const> dialogs) {
    return std::ranges::any_of(dialogs, dialogIsOpen);
}

}  // namespace

// The dialog object itself may exist while closed, so its first child is what tells. A dialog must
// therefore have at least one child.
bool dialogIsOpen(const char* name) {
    const Object dialog = find(name);
    return dialog && dialog.children().front().shown();
}

const char* nameOf(Outcome outcome) {
    return outcome == Outcome::Won ? "won" : outcome == Outcome::Lost ? "lost" : "open";
}

// The hand's errors come from dice of their own, so drawing one takes nothing from other random
// sequences. The seed is derived from the run's, 1 giving 7936, so a run can be repeated.
Driver::Driver(std::uint64_t seed, const std::filesystem::path& dataFolder, std::optional<Hand> hand)
    : world(seed), hand_(hand), judgement_(seed * 7919 + 17) {
    if (!dataFolder.empty()) prefs::open(dataFolder);
    defineScenes();
}

void Driver::openLevel(int mode, int level, int vehicle) {
    startLevel(mode, level, vehicle);
    step();
}

void Driver::openScreen(std::string_view name) {
    startScreen(name);
    step();
}

void Driver::begin() {
    // Finding the button is enough here, since tap() itself waits until it is within reach.
    if (find("OkBtn")) tap("OkBtn");
    waitUntil([] { return game().b_IsTimeEnable; }, "the level to start");
}

// The loop after the plan has no exit of its own: step() throws PlayEnded when a dialog opens,
// time stands still or the deadline passes. Any other exception clears the deadline before going
// on, or a later step() outside play() would throw PlayEnded with nobody to catch it.
Outcome Driver::play(const std::function<void(Driver&)>& plan, float gameSeconds) {
    playUntil_ = time::nowThroughHolds() + gameSeconds;
    try {
        plan(*this);
        letGo();
        for (;;) step();
    } catch (const PlayEnded&) {
        letGo();
    } catch (...) {
        playUntil_.reset();
        throw;
    }
    return outcome();
}

Outcome Driver::outcome() const {
    // Wins are looked for first, so if dialogs of both kinds were open the level would count as
    // won.
    if (anyOpen(WinDialogs)) return Outcome::Won;
    return anyOpen(LossDialogs) ? Outcome::Lost : Outcome::Open;
}

void Driver::step() {
    deliver();
    world.frame(frameTime);
    // Runs before the check for the end, so a watcher also sees the frame that ends the play.
    if (afterFrame) afterFrame();
    if (playUntil_ &&
        (time::nowThroughHolds() >= *playUntil_ || time::scale() == 0 || outcome() != Outcome::Open)) {
        // Cleared before the throw, so that frames run after the play do not throw again.
        playUntil_.reset();
        throw PlayEnded{};
    }
}

void Driver::wait(float seconds) {
    // A pause holds the level's clock, but not the player's.
    const double end = time::nowThroughHolds() + seconds;
    while (time::nowThroughHolds() < end && time::scale() > 0) step();
}

// The condition is tested before the first frame, so one that is already met costs no time. The
// timeout is in real seconds and so runs on when the game is paused.
void Driver::waitUntil(const std::function<bool()>& condition, const char* what, float timeout) {
    const double end = time::realNow() + timeout;
    for (; !condition(); step())
        if (time::realNow() > end) throw GaveUp(formatted("waited in vain for {}", what));
}

void Driver::waitForScene(int index) {
    // The count is taken at the call, so a load that came earlier does not satisfy the wait even
    // if the right scene is current. Loading the same scene again does.
    const int loads = scene::loadCount();
    waitUntil([=] { return scene::loadCount() > loads && scene::current() == index; }, "a scene to load");
}

void Driver::snap(std::string_view label) {
    if (onSnap) onSnap(label);
}

Object Driver::control(std::string_view name) const {
    // Several areas may share a name; one that cannot be reached is passed over for the next.
    for (const TouchArea* area : TouchArea::all())
        if (area->self().name() == name && area->reachablePoint()) return area->self();
    return {};
}

bool Driver::canTouch(Object control) const {
    return pointOn(control).has_value();
}

void Driver::tap(std::string_view name) {
    tapWhenStill([=, this] { return control(name); }, name);
}

void Driver::tap(Object control) {
    tapWhenStill([=] { return control; }, std::string{control.name()});
}

// The place is compared with that of the look before, so at least one frame passes before a tap
// and a control still sliding in is not hit. A sprite button must also be enabled and not busy.
// The control is asked for anew at every look.
void Driver::tapWhenStill(const std::function<Object()>& control, std::string_view name) {
    std::optional<Vec2> point;
    const auto ready = [&] {
        const Object found = control();
        const auto before = std::exchange(point, pointOn(found));
        if (!point || !before || glm::distance(*point, *before) > 0.5f) return false;
        const SpriteButton* button = found.tryGet<SpriteButton>();
        return !button || (button->enabled() && !button->busy());
    };
    waitUntil(ready, formatted("\"{}\" to be within reach", name).c_str());

    const int finger = ++lastFinger_;
    press(finger, *point);
    lift(finger);
    waitForTheHand();
    // A sprite button swells and shrinks before it answers.
    for (const double end = time::realNow() + 7 / FramesASecond; time::realNow() < end - 1e-6;) step();
}

void Driver::hold(Object control, bool held) {
    // A finger already on the control is left alone while it still works, so this can be called
    // every frame. The landing time matters: a touch still on its way has not pressed the button
    // yet and must not be taken for lost.
    if (const auto finger = fingers_.find(control.id()); finger != fingers_.end()) {
        // A control that was hidden meanwhile has let go, and wants pressing anew.
        const Button* button = control ? control.tryGet<Button>() : nullptr;
        const bool lost = button && !button->held() && time::realNow() > finger->second.since;
        if (held && !lost) return;
        lift(finger->second.id);
        fingers_.erase(finger);
    }
    // With the control out of reach nothing is pressed or remembered, and a later call tries
    // again.
    if (const auto point = held ? pointOn(control) : std::nullopt) {
        press(++lastFinger_, *point);
        fingers_[control.id()] = {lastFinger_, landed_.at(lastFinger_)};
    }
}

void Driver::hold(std::string_view name, bool held) {
    hold(find(name), held);
}

void Driver::holdUntil(std::string_view name, const std::function<bool()>& condition, float timeout) {
    Object held;
    const auto met = [&] {
        // Looked up until it is found, then kept, so that the same control is let go at the end
        // even if it can no longer be reached.
        if (!held) held = control(name);
        const bool done = condition();
        hold(held, !done);
        return done;
    };
    waitUntil(met, formatted("holding \"{}\" to have its effect", name).c_str(), timeout);
    step();
}

void Driver::letGo() {
    // The map is emptied first and the lifts are queued after; no frame runs here.
    for (const auto& [control, finger] : std::exchange(fingers_, {})) lift(finger.id);
}

void Driver::drag(Vec2 from, Vec2 to, float seconds) {
    const int finger = ++lastFinger_;
    press(finger, from);
    // Listed under 0, as no control is involved, so that letGo() also lifts this finger when a
    // play is cut short in mid-drag.
    fingers_[0] = {finger, landed_.at(finger)};
    // 0.6 s at 30 frames a second gives 18, so the finger slides through 19 points, the first and
    // last being the two ends. The time must be above zero, since the frame count is divided by.
    const float frames = std::ceil(seconds / frameTime);
    for (float frame = 0; frame <= frames; ++frame) {
        step();
        slide(finger, glm::mix(from, to, frame / frames));
    }
    step();
    lift(finger);
    fingers_.erase(0);
    waitForTheHand();
    step();
}

void Driver::decideAfresh() {
    // A misjudgement of 0.25 draws a share between -0.25 and 0.25, so 20 degrees may be judged as
    // anything from 15 to 25.
    error_ = hand_ ? judgement_.real(-hand_->misjudgement, hand_->misjudgement) : 0;
}

void Driver::press(int finger, Vec2 point) {
    queue({Touch::Down, finger, point});
}

void Driver::slide(int finger, Vec2 point) {
    queue({Touch::Move, finger, point});
}

void Driver::lift(int finger) {
    queue({Touch::Up, finger});
}

// With the default hand, a tap decided at 10.0 s lands at 10.3 and lifts at 10.45, as 0.15 s is
// the shortest touch. With a hand, a lift needs the landing time of its finger, so it must follow
// a press.
void Driver::queue(Touch touch) {
    touch.due = time::realNow() + (hand_ ? hand_->reaction : 0);
    if (touch.kind == Touch::Down) landed_[touch.finger] = touch.due;
    if (touch.kind == Touch::Up && hand_) {
        // A finger that has only just come down stays a moment: a person's tap is never a flicker.
        touch.due = std::max(touch.due, landed_.at(touch.finger) + hand_->shortestTouch);
    }
    if (touch.kind == Touch::Up) landed_.erase(touch.finger);
    touches_.push_back(touch);
    // The plain driver's touches reach the input at once, without waiting for a frame.
    if (!hand_) deliver();
}

void Driver::deliver() {
    // Each finger's touches land in the order decided; two fingers keep no order between them.
    std::vector<int> waiting;
    // A finger with a touch held back is noted, and its later touches stay too. This needs the
    // queue to be gone through from front to back. The small margin keeps rounding from delaying a
    // touch that is due just now.
    std::erase_if(touches_, [&](const Touch& touch) {
        if (touch.due > time::realNow() + 1e-6 || std::ranges::find(waiting, touch.finger) != waiting.end()) {
            waiting.push_back(touch.finger);
            return false;
        }
        if (touch.kind == Touch::Down) input::feed::touchDown(touch.finger, touch.point);
        if (touch.kind == Touch::Move) input::feed::touchMove(touch.finger, touch.point);
        if (touch.kind == Touch::Up) input::feed::touchUp(touch.finger);
        return true;
    });
}

// Runs no frame for the plain driver, whose queue is already empty.
void Driver::waitForTheHand() {
    while (!touches_.empty()) step();
}

void Driver::drag(Object object, Vec3 onto, float seconds) {
    waitUntil([&] { return canTouch(object); },
              formatted("\"{}\" to be within reach", object.name()).c_str());
    const auto to = Camera::main().worldToScreen(onto);
    if (!to) throw GaveUp("the end of a drag is out of sight");
    // No frame has run since the wait ended, so the object's point is still there to be used.
    drag(*pointOn(object), *to, seconds);
}

}  // namespace roadshow
