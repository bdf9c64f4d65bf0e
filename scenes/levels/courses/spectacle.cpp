/*
 * Makes the spectacle of a course from kit helpers: a camera that sweeps past a vehicle, a timed
 * message and a finish with fireworks. The camera is driven by showing and hiding its object:
 * enabling records the vehicle's heading and the time, and later frames work out the position from
 * these.
 */
#include "scenes/levels/courses/spectacle.h"

#include "platform/physics/body.h"
#include "platform/render/light.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/model.h"
#include "scenes/sounds/sounds.h"

namespace roadshow::courses {
namespace {

class SweepingShot final : public Component {
public:
    SweepingShot(Object vehicle, Object guide, const Sweep& sweep)
        : vehicle_(vehicle), guide_(guide), sweep_(sweep) {}

private:
    void onEnable() override {
        yaw_ = yawOf(vehicle_.forward());
        began_ = time::now();
        guide_.hide();
        // Places the camera at once, so that the shot does not open from where the last sweep
        // ended.
        onAfterFrame();
    }

    void onDisable() override {
        if (guide_) guide_.show();
    }

    void onAfterFrame() override {
        // Eases in and out, then stays at 1, so the camera keeps pace with the vehicle at `to`
        // until it is hidden. `seconds` must be above zero. With 2 seconds, half a second gives a
        // share of 0.16.
        const float share = glm::smoothstep(0.0f, sweep_.seconds, static_cast<float>(time::now() - began_));
        const Vec3 subject = vehicle_.toWorld(AxisY * 0.7f);
        Vec3 eye = beside({subject, yaw_}, glm::mix(sweep_.from, sweep_.to, share)).position;
        eye.y = std::max(eye.y, sweep_.floor);
        self().setPosition(eye).face(subject);
    }

    Object vehicle_;
    Object guide_;
    Sweep sweep_;
    float yaw_ = 0;  ///< Taken once, so that the view does not tumble with the vehicle.
    double began_ = 0;
};

}  // namespace

Object addSweepingShot(const Stage& stage, Object parent, Object vehicle, const Sweep& sweep) {
    const Object shot = addShot(parent, Vec3{0}, AxisZ, 55).hide();
    shot.add<SweepingShot>(vehicle, stage.guide, sweep);
    auto& flash = shot.add<Light>();
    flash.range = 30;
    flash.intensity = 0.55f;
    flash.onlyInTheDark = true;
    return shot;
}

Object addRetryNotice(Stage& stage, std::string text) {
    const Object notice = hideAfter(addHint(stage.root.addChild("Retry").hide(), std::move(text)), 3);
    return soundWhenShown(notice, sounds::bump());
}

void addCelebration(Object finish, Object vehicle, const Spot& spot, float halfWidth) {
    constexpr float RollOutDrag = 2.5f;
    // The tag is read here, once, so the vehicle must have it before this call.
    whenTouched(finish, std::string{vehicle.tag()}, [vehicle] { vehicle.get<Body>().setDrag(RollOutDrag); });
    const Object party = finish.addChild("Celebration").place(spot);
    for (const float side : {-halfWidth, halfWidth}) {
        for (const float along : {0.0f, 40.0f}) effects::fireworks(party, {1.6f * side, 4, along}, 1.1f);
        effects::confetti(party, {side, 0, 3}, 1.2f);
    }
}

}  // namespace roadshow::courses
