/*
 * Turns button presses and drags of a steering wheel into the throttle, brake and steer of the
 * shared `DrivingControls`. Buttons of one role are counted together, so a pedal stays down until
 * the last of them is let go. The drawn rim eases towards the shared steer value, whoever set it.
 */
#include "platform/input/touch_area.h"
#include "platform/render/camera.h"
#include "platform/runtime/service.h"
#include "platform/runtime/time.h"
#include "platform/vehicles/car.h"

namespace platform {
namespace {

constexpr float FullLockAt = 0.7f;  ///< The share of the way from the wheel's centre to its edge.
constexpr float RimTurn = 100;

/// How many buttons of each role are down.
struct HeldButtons {
    int counts[4] = {};

    float operator[](DrivingButton::Role role) const { return counts[static_cast<int>(role)] > 0 ? 1 : 0; }
};

}  // namespace

DrivingControls& drivingControls() {
    return service<DrivingControls>();
}

void DrivingButton::hold(bool held) {
    // A repeated call with the same state must not count twice, or the role would stay down after
    // its release.
    if (std::exchange(held_, held) == held) return;
    auto& down = service<HeldButtons>();
    down.counts[static_cast<int>(role)] += held ? 1 : -1;
    if (role == Role::Throttle) {
        drivingControls().throttle = down[role];
    } else if (role == Role::Brake) {
        drivingControls().brake = down[role];
    } else {
        drivingControls().steer = down[Role::Right] - down[Role::Left];
    }
}

void SteeringWheel::onDrag(Vec2 finger) {
    if (!drivingControls().useSteeringWheel) return letGo();
    const auto& area = self().get<TouchArea>();
    for (const Camera* camera : Camera::all()) {
        if (!(camera->layers & maskOf(self().layer()))) continue;
        const auto centre = camera->worldToScreen(self().toWorld(area.centre));
        const auto edge = camera->worldToScreen(self().toWorld(area.centre + AxisX * area.size.x / 2.0f));
        if (!centre || !edge || centre == edge) return letGo();
        held_ = true;
        // With the edge 100 pixels from the centre, a finger 35 to the right gives 35 / 70 = 0.5,
        // and full lock comes at 70.
        drivingControls().steer =
            std::clamp((finger.x - centre->x) / (FullLockAt * glm::distance(*centre, *edge)), -1.0f, 1.0f);
    }
}

void SteeringWheel::letGo() {
    // A wheel that is not held leaves steer alone, as the buttons may have set it.
    if (std::exchange(held_, false)) drivingControls().steer = 0;
}

void SteeringWheel::onFrame() {
    shown_ = std::lerp(shown_, drivingControls().steer, smoothing(14, time::realFrame()));
    if (rim) rim.setLocalEuler({0, 0, -RimTurn * shown_});
}

}  // namespace platform
