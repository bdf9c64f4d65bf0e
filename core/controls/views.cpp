/*
 * Switches cameras by showing one object and hiding another, and turns an orbiting camera around
 * its target. Trigger contacts and the operations registered as camer and Sit start the switches;
 * those of the seat and the cash machine also exchange HUD controls and write to the shared game
 * state. The orbiting camera works on its own, after each frame.
 */
#include "core/controls/views.h"

#include "core/level/game_controller.h"
#include "platform/physics/body.h"
#include "platform/ui/canvas.h"
#include "platform/window/screen.h"

namespace roadshow {

using platform::RayFilter;
using platform::touchAxis;

namespace {

/// The `points` that sitting down swaps in a level.
struct MarkerSwap {
    int level{}, shown{}, hidden{};
    bool releasesBodies = true;
};

// The row {3, 2, 3} means that at level 3 Sit shows points[2] and hides points[3]. Only the row of
// level 1 leaves the bodies unreleased.
constexpr MarkerSwap MarkerSwaps[] = {{1, 1, 0, false}, {3, 2, 3}, {4, 4, 5},
                                      {5, 7, 6},        {7, 9, 8}, {10, 11, 10}};

constexpr float OrbitDegreesPerSecond = 4;

/// What an orbiting camera keeps on its near side: the ground and what stands still on it.
const RayFilter OrbitScenery{.layers = maskOf(Layer::World, Layer::Ground), .movables = false};

}  // namespace

void cameractive::camer() {
    const auto slot = GameController::chosenSlot();
    // Without a chosen slot, `i` and the cameras stay as they are. With slot 2 and `i` at 0, the
    // flip hides cam[0] and shows cam[3].
    if (!slot) return;
    i = 1 - i;
    cam[0].setShown(i == 0);
    cam[1 + *slot].setShown(i == 1);
}

const Operations& cameractive::operations() const {
    static const Operations table{{"camer", &cameractive::camer}};
    return table;
}

void change::onTrigger(const Contact& contact) {
    if (contact.other.hasTag("change")) cam1.setLocalPosition({0, 2.25f, -5.25f});
}

void controlswitch::onTrigger(const Contact& contact) {
    if (contact.other.hasTag("AtmOn")) {
        contact.other.hide();
        hud::showItems(controls, {FirstSetA, FirstSetB}, false);
        cam.hide();
        hud::showItems(controls, {NextView, Machine}, true);
        hud::showItems(controls, {AwayAtMachine0, AwayAtMachine1, AwayAtMachine2}, false);
        game().b_IsTimeEnable = false;
    } else if (contact.other.hasTag("MissionCollider")) {
        game().point = 1;
        sitbtn.show();
    }
}

void controlswitch::onTriggerEnd(const Contact&) {
    game().point = 0;
    sitbtn.hide();
}

void controlswitch::Sit() {
    game().point = 1;
    // A level without a row, such as 2, swaps no markers and releases no bodies, because the
    // release depends on the matching row.
    for (const MarkerSwap& swap : MarkerSwaps) {
        if (swap.level != game().i_CurrentLevel) continue;
        points[swap.shown].show();
        points[swap.hidden].hide();
        if (!swap.releasesBodies) continue;
        for (const int slot : {SeatedBody, Machine}) controls[slot].get<Body>().release();
    }
    cam.hide();
    sitbtn.hide();
    game().i = WheelControls;
    hud::showItems(controls, {FirstSetA, FirstSetB}, false);
    hud::scaleItems(controls, {SeatedButton0, SeatedButton3}, 1);
    hud::scaleItems(controls, {SeatedButton1, SeatedButton2}, 1.25f);
    cam1.show();
    hud::showItems(controls, {SeatedSetB, SeatedSetA, NextView}, true);
}

const Operations& controlswitch::operations() const {
    static const Operations table{{"Sit", &controlswitch::Sit}};
    return table;
}

void OrbitCamera::onAfterFrame() {
    if (!target) {
        screen().cursorVisible = true;
        return;
    }
    const float step = time::frame() * OrbitDegreesPerSecond;
    x += touchAxis("Horizontl") * step;
    // The remainder drops whole turns before the limits apply, so a pitch set to 370 becomes 10
    // instead of sticking at 80. yMinLimit must not exceed yMaxLimit, or std::clamp is undefined.
    y = std::clamp(std::fmod(y - touchAxis("Verticl") * step, 360.0f), yMinLimit, yMaxLimit);
    const Quat rotation = platform::fromEuler({y, x + extraYaw_, 0});
    const Vec3 wanted = target.position() + rotation * Vec3{0, height_, -distance};
    // The shared filter is copied because each camera has its own target to ignore.
    RayFilter filter = OrbitScenery;
    filter.ignoring = target;
    self().setRotation(rotation).setPosition(view_.eye(target.position(), wanted, filter, time::frame()));
}

}  // namespace roadshow
