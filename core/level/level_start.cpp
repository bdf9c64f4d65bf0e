// The level controller as play begins, and its small steps during play.
#include "core/hud/guidance.h"
#include "core/level/game_controller.h"
#include "core/level/roadbook.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/vehicles/car.h"
#include "platform/vehicles/follow_camera.h"

namespace roadshow {

namespace {

// The default's 0 is written to the timer like any other value, so level 24 starts with 260 on the
// clock and level 25 with 0.
constexpr float clockAtStart(int level) {
    switch (level) {
        case 22: return 250;
        case 23: return 290;
        case 24:
        case 28:
        case 29:
        case 30: return 260;
        default: return 0;
    }
}

/// The `things` that a level swaps when control comes back after its cut-in.
struct PropSwap {
    int level;
    std::array<int, 3> shown;
    int hidden;
};

constexpr PropSwap PropSwaps[] = {
    {2, {2, 4, 3}, 1}, {6, {2, 5, 7}, 6}, {8, {2, 5, 11}, 10}, {9, {2, 5, 9}, 8}};

}  // namespace

// `start` is a latch: while it is set, or once the player is leaving, a call skips the controls,
// clock and opponent and only shows the level root. A caller that wants the full start again has
// to clear it first, as okbtn and checking do.
void GameController::OnStartLevel() {
    const int level = game().i_CurrentLevel;
    const bool numbered = level >= 1 && level <= LevelCount;
    if (!start && !leaving_) {
        platform::drivingControls().useSteeringWheel = false;
        wakeOpponent();
        hud::scaleDrivingButtons(controls, 1);
        hud::scaleItems(controls, {Tools, LevelButtons}, 1);
        hud::showItems(controls, {FuelGauge, Map, Readouts, Guidance, Coins}, true);
        if (level > 10) controls[SteeringSwitch].show();
        hud::runClock(true);
        if (numbered) game().timer = clockAtStart(level);
        game().b_IsDialogOpened = false;
        start = true;
    }
    // levelRoot indexes with at(level - 1), so a number outside 1 to 30 would throw without this
    // guard.
    if (numbered) game().levelRoot(level).show();
}

void GameController::wakeOpponent() {
    const int level = game().i_CurrentLevel;
    const auto opponent = opponentOf(level);
    if (!opponent) return;
    Enemys[*opponent].component("AiCarDriver").setEnabled(true);
    // Levels 1 and 11 wake the opponent without an extra; elsewhere the extra depends on whether
    // it is BikeRival.
    if (level != 1 && level != 11) Enemys[*opponent == BikeRival ? BikeLevelExtra : CarLevelExtra].show();
}

void GameController::okbtn() {
    const int level = game().i_CurrentLevel;
    if (level >= 1 && level <= MapIconCount) mapicon[level - 1].show();
    if (game().i_GameMode != 1) return;
    start = false;
    storybg.hide();
    OnStartLevel();
}

void GameController::checking() {
    if (game().i_GameMode != 1) {
        game().go_Timer.hide();
        return;
    }
    start = false;
    position.get<Body>().release();
    OnStartLevel();
}

void GameController::conoff() {
    listener().paused = false;
    game().i = WheelControls;
    cars[0].get<Body>().release();
    things[0].get<Body>().release();
    map.show();
    controls[Tools].show();
    hud::scaleItems(controls, {hud::Backward, hud::SteerLeft}, 1.25f);
    hud::scaleItems(controls, {hud::SteerRight, Wheel}, 1);
    hud::runClock(true);

    // At most one row matches: level 6 shows things 2, 5 and 7 and hides 6. A level without a row
    // keeps its things as they are.
    for (const PropSwap& swap : PropSwaps) {
        if (swap.level != game().i_CurrentLevel) continue;
        for (const int slot : swap.shown) things[slot].show();
        things[swap.hidden].hide();
    }
}

void GameController::fuelstop() {
    hud::showItems(things, {0, 1}, true);
}

void GameController::indicat() {
    indicate.hide();
}

void GameController::camer() {
    after(1.5f, &GameController::waitg);
}

void GameController::camercc() {
    game().levelRoot(4).show();
    position.setLocalPosition({325.1f, -61.8f, 936.3f});
    find("HelicopterOH58(Clone)").get<Body>().release();
}

void GameController::camact() {
    cam.get<platform::FollowCamera>().setEnabled(true);
}

// The roots swap only within levels 1 to 10, but the number goes up on every call. From 9, root 10
// takes over and the level becomes 10; from 10, root 10 is hidden, no other is shown and the level
// becomes 11.
void GameController::ShowNewLevelInstructions() {
    const int level = game().i_CurrentLevel;
    if (level >= 1 && level <= 10) game().levelRoot(level).hide();
    if (level >= 1 && level < 10) game().levelRoot(level + 1).show();
    ++game().i_CurrentLevel;
}

void GameController::Cars() {
    self().component("resetenemy").setEnabled(true);
}

// Onto the nearest way of the level and facing along it, so that a vehicle that has run into something can
// drive straight on. Where the level has no ways it is only stood upright.
void GameController::resetcar() {
    if (!chosenSlot()) return;
    const Object vehicle = chosenVehicle();
    const Vec3 at = vehicle.position();
    const Object goal = Goal::nearest(at);
    const Roadbook* book = self().tryGet<Roadbook>();
    const auto onWay =
        book ? book->nearest(at, vehicle.yaw(), goal ? std::optional{goal.position()} : std::nullopt)
             : std::nullopt;
    constexpr float Above = 6, Drop = 0.3f, Lift = 1;
    // Without a way the spot is 1 above the vehicle, so with Drop it ends 1.3 above where it was.
    Spot spot = onWay.value_or(Spot{at + AxisY * Lift, vehicle.yaw()});
    // On whatever stands there, if it is higher than the way: a ramp on a course, say.
    const platform::Ray down{spot.position + AxisY * Above, -AxisY};
    // The vehicle itself is ignored, or the ray could stop on its roof and lift it by its own
    // height.
    const platform::RayFilter solid{
        .layers = maskOf(Layer::World, Layer::Ground), .ignoring = vehicle, .movables = false};
    // The ray starts 6 above the way and reaches 6 below it, and the max can raise the spot but
    // not lower it. With the way at 10, a ramp at 11.5 gives a final height of 11.8, while ground
    // at 9 leaves 10, so 10.3.
    if (const auto ground = onWay ? castRay(down, 2 * Above, solid) : std::nullopt)
        spot.position.y = std::max(spot.position.y, ground->point.y);
    vehicle.place({spot.position + AxisY * Drop, spot.yaw});
    if (auto* body = vehicle.tryGet<Body>()) {
        // Speed or spin left from before the reset would otherwise carry on from the new spot.
        body->setVelocity(Vec3{0});
        body->setAngularVelocity(Vec3{0});
    }
}

}  // namespace roadshow
