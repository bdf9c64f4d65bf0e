#include "scenes/gameplay/objectives.h"

#include <optional>

#include "core/level/outcome_triggers.h"
#include "missions/rings.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/vehicles/car.h"
#include "platform/vehicles/follow_camera.h"
#include "scenes/kit/markers.h"
#include "scenes/kit/wiring.h"
#include "scenes/sounds/sounds.h"
#include "scenes/ui/ui_kit.h"

namespace roadshow {

using platform::Message;

Message addWinSwitch(const Stage& stage) {
    const Hud& hud = stage.hud;
    stage.gamePlay.add<controloff>().controls = {hud.forward, hud.backward,    hud.left, hud.right,
                                                 hud.tools,   stage.cameraRig, hud.map};
    return {stage.gamePlay, "off"};
}

Object addFinish(Stage& stage, const Spot& spot, Vec3 size, std::string hint) {
    const Message win = addWinSwitch(stage);
    const Object finish = markGoal(addTrigger(stage.root, "Finish", "", spot, size), std::move(hint));
    for (const char* tag : {"Player", "myCar", "JET", "win"})
        whenTouched(finish, tag, [win] {
            // A wreck may still roll over the line.
            if (game().gameover || game().gamewin || game().time) return;
            win.send();
            if (auto* car = win.target.get<GameController>().position.tryGet<CarController>())
                car->canControl = false;
        });
    return finish;
}

namespace {

/// Over every other shot and close-up of a level: the closing shot is the last word.
constexpr float ClosingShotDepth = 7;

/// What a closing shot looks at, and from where in its frame as it is when the level is won.
struct ClosingSight {
    Object subject;
    Vec3 eye{0};
    float focusHeight = 0;
};

/// The last shot of a won level. It stands on its own object, which is shown once the level is won: then it
/// learns what to look at, and from then on it keeps to a place over the subject's shoulder from which the
/// subject is in clear sight.
class ClosingShot final : public Component {
public:
    explicit ClosingShot(std::function<ClosingSight()> sight) : sight_(std::move(sight)) {}

private:
    static constexpr float Clearance = 0.6f;

    void onEnable() override {
        seen_ = sight_();
        if (!seen_.subject) return;
        // Under the panel on a narrow screen the band left for the subject is low, so it stands further off,
        // no higher: under whatever hangs over the subject's head, as bunting does indoors. It looks at a
        // point nearer the wheels there, as the band's middle lies low and the subject stands up from it.
        const bool below = besideEndPanel().below;
        const float back = below ? 1.6f : 1.0f;
        if (below) seen_.focusHeight *= 0.55f;
        const Vec3 eye = seen_.eye * Vec3{back, 1, back};
        const Quat turn = platform::aboutAxis(AxisY, seen_.subject.yaw());
        // Where it may stand from the subject, in the world: over either shoulder, a little higher or not. It
        // keeps there, so that a vehicle that rolls on past the line stays in the picture.
        places_.clear();
        for (const float side : {1.0f, -1.0f})
            for (const float rise : {0.0f, 0.3f})
                places_.push_back(turn * (eye * Vec3{side, 1, 1} + AxisY * (rise * glm::length(eye))));
        chosen_ = 0;
        standBy(1);
    }

    void onFrame() override {
        if (seen_.subject) standBy(platform::smoothing(3, time::frame()));
    }

    Vec3 focus() const { return seen_.subject.toWorld(AxisY * seen_.focusHeight); }

    /// How far from the focus towards this place the way is clear of the world, if a wall is in it.
    std::optional<float> wallBefore(Vec3 wanted) const {
        const platform::Ray ray{focus(), unit(wanted - focus())};
        const auto wall =
            castRay(ray, glm::distance(wanted, focus()), {.layers = maskOf(Layer::World), .movables = false});
        return wall ? std::optional{wall->distance} : std::nullopt;
    }

    /// Moves by `share` of the way to its place: the first clear one, kept for as long as it stays clear.
    void standBy(float share) {
        const Vec3 from = seen_.subject.position();
        if (wallBefore(from + places_[chosen_])) {
            std::size_t place = 0;
            while (place < places_.size() && wallBefore(from + places_[place])) ++place;
            chosen_ = place < places_.size() ? place : 0;
        }
        Vec3 wanted = from + places_[chosen_];
        // Hemmed in on every side: it comes in short of the wall.
        if (const auto wall = wallBefore(wanted))
            wanted = focus() + unit(wanted - focus()) * std::max(*wall - Clearance, 2.0f);
        wanted = glm::mix(self().position(), wanted, share);
        self().setPosition(wanted).setRotation(platform::facing(focus() - wanted));
    }

    std::function<ClosingSight()> sight_;
    ClosingSight seen_;
    std::vector<Vec3> places_;
    std::size_t chosen_ = 0;
};

void standClosingShot(Object root, std::function<ClosingSight()> sight) {
    const Object stand = root.addChild("ClosingShot");
    const Object lens = addShot(stand, Vec3{0}, AxisZ, 55);
    lens.get<Camera>().depth = ClosingShotDepth;
    keepSubjectLeft(lens, -6);
    showWhile(root, stand.hide(), [] { return game().gamewin; });
    stand.add<ClosingShot>(std::move(sight));
}

}  // namespace

void addClosingShot(const Stage& stage, Object subject, Vec3 eye) {
    standClosingShot(stage.root, [=] { return ClosingSight{subject, eye, 1.0f}; });
}

void addSeatClosingShot(const Stage& stage) {
    const Object rig = stage.cameraRig;
    standClosingShot(stage.root, [rig] {
        // From behind the shoulder of whatever the player sits in then, as far off as its follow camera
        // rides, so that a digger stands as far back as it is big.
        const auto& follow = rig.get<platform::FollowCamera>();
        const float reach = std::max(follow.distance, 5.0f);
        return ClosingSight{follow.target, Vec3{-0.95f * reach, follow.height * 1.1f, -1.25f * reach},
                            std::min(follow.height * 0.35f, 1.6f)};
    });
}

void leadOn(Object gate, const char* tag, Object next, Object chime) {
    next.hide();
    whenTouched(gate, tag, [=] {
        chime.get<AudioSource>().play();
        gate.hide();
        next.show();
    });
}

void addCoinRuns(Object parent, const Curve& road, float from, float to, float every,
                 std::span<const float> offsets) {
    std::vector<Vec3> points;
    std::size_t run = 0;
    for (float distance = from; distance < to; distance += every, ++run)
        for (int coin = 0; coin < 5; ++coin)
            points.push_back(road.point(distance + 8.0f * coin, offsets[run % offsets.size()]));
    addCoins(parent, points);
}

Object addReadout(Stage& stage, std::string name) {
    const Object plate = ui::plate(ui::anchored(stage.hud.readouts, ui::TopLeft), std::move(name),
                                   {1.65f, -3.3f}, {2.9f, 0.7f});
    return ui::label(plate, "", Vec2{0}, {.size = 0.42f});
}

Object addTally(Stage& stage, std::string label, int total, std::function<int()> count) {
    const Object words = addReadout(stage, "Tally");
    everyFrame(words, [=] { words.get<Text>().text = formatted("{} {} / {}", label, count(), total); });
    return words.parent();
}

Objects addRings(Stage& stage, const RingCourse& course, Object then) {
    const Object chime = stage.root.addChild("RingChime");
    chime.add<AudioSource>(sounds::ring());

    Objects sequence;
    for (const Spot& spot : course.rings) {
        const int number = static_cast<int>(sequence.size());
        const Object ring =
            markers::ring(stage.root, spot, course.radius).setTag("point").setShown(number == 0);
        ring.add<BoxCollider>(Vec3{1.8f * course.radius, 1.8f * course.radius, 1}).setTrigger(true);
        ring.add<rings_collect>().sound = chime;
        sequence.push_back(markGoal(ring, course.hint));
        showWhile(stage.place, markers::ring(stage.place, spot, course.radius, palette::Cream),
                  [=] { return game().rings_collected <= number && !ring.active(); });
    }
    sequence.push_back(then.hide());
    for (const Object ring : sequence)
        if (ring != then) ring.get<rings_collect>().arrows = sequence;

    addTally(stage, course.label, static_cast<int>(course.rings.size()),
             [] { return game().rings_collected; });
    return sequence;
}

void putBack(Object vehicle, const Spot& spot) {
    auto& body = vehicle.place(spot).get<Body>();
    body.setVelocity(Vec3{0});
    body.setAngularVelocity(Vec3{0});
}

}  // namespace roadshow
