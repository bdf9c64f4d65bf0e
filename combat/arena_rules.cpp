/*
 * Refills the arena and decides the level by watching shared game state every frame. The code for
 * hits lowers `totalenemy`, raises `enemy` and sets the kill flags; `addenemy` answers with new
 * cars, while `playerwin` checks the kills against the target and clears the flags after two
 * seconds. A decision sets `check`, ends play at once and brings the dialog half a second later.
 */
#include "combat/arena_rules.h"

#include "combat/enemy_cars.h"
#include "core/hud/level_hud.h"
#include "core/level/outcome.h"
#include "platform/physics/body.h"
#include "platform/vehicles/follow_camera.h"

namespace roadshow {
namespace {

constexpr float RespawnDelay = 10;
constexpr float KillFlagTime = 2;
constexpr float DialogDelay = 0.5f;
constexpr float PlayerWreckLife = 5;
constexpr float OutOfSight = 100;

}  // namespace

void addenemy::onFrame() {
    if (game().i_CurrentLevel < 1 || game().totalenemy >= FullCount) return;
    // Counted when ordered, not on arrival, or each frame of the ten-second wait would order
    // another car.
    ++game().totalenemy;
    after(RespawnDelay, &addenemy::addobj);
}

void addenemy::addobj() {
    no = dice().below(EnemyKinds.size());
    const Object gate = position[no == 0 ? FirstKindGate : OtherKindsGate];
    *std::array{&pro, &pro1, &pro2, &pro3}.at(no) = projet[no].spawn(gate.position(), gate.rotation());
}

void playerwin::onFrame() {
    rearmOneKillFlag();
    if (check) return;

    // Level 10 is second in its round, so it needs 3 kills; a level outside 1 to 24 has no target
    // and can only be lost here.
    const auto target = killTarget(game().i_CurrentLevel);
    // Tested first, so a win and an empty bar in one frame count as a win.
    if (target && game().enemy >= *target) {
        check = true;
        controlsoff();
    } else if (playerBar().fill() == 0) {
        check = true;
        becomeWreck();
        controlsover();
    }
}

// Starts at most one timer a frame; a second flag waits for the next frame. `rearming_` stops a
// flag from getting a new timer while one runs.
void playerwin::rearmOneKillFlag() {
    constexpr std::array Clears{&playerwin::wait5, &playerwin::wait2, &playerwin::wait3, &playerwin::wait4};
    for (std::size_t kind = 0; kind < EnemyKinds.size(); ++kind)
        if (game().*EnemyKinds.at(kind).killFlag && !std::exchange(rearming_.at(kind), true))
            return after(KillFlagTime, Clears.at(kind));
}

void playerwin::clearKillFlag(std::size_t kind) {
    game().*EnemyKinds.at(kind).killFlag = rearming_.at(kind) = false;
}

void playerwin::becomeWreck() {
    if (game().carsno < 0 || game().carsno >= std::ssize(Wrecks)) return;
    const Object wreck = leaveWreck(Wrecks.at(game().carsno), self(), PlayerWreckLife);
    find("VelkCamera").get<platform::FollowCamera>().target = wreck;
    // The car is moved away, not destroyed, because this component sits on it and still has to run
    // `wait1`.
    self().get<Body>().freeze();
    self().setLocalPosition(self().localPosition() + AxisY * OutOfSight);
}

void playerwin::endPlay() {
    hud::runClock(false);
    hud::scaleDrivingButtons(controls, 0);
    hud::scaleItems(controls, {Wheel}, 0);
    hud::showItems(controls, {Weapons, Tools, Pickups}, false);
}

void playerwin::controlsoff() {
    self().get<Body>().freeze();
    game().gamewin = true;
    endPlay();
    controls[Score].hide();
    after(DialogDelay, &playerwin::wait);
}

void playerwin::controlsover() {
    game().gameover = true;
    endPlay();
    after(DialogDelay, &playerwin::wait1);
}

void playerwin::wait() {
    endStep();
}

void playerwin::wait1() {
    failStep(FailDialog::LevelOver);
}

}  // namespace roadshow
