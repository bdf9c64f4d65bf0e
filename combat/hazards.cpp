/*
 * Drives several separate dangers, each reacting to its own contacts and frames and sharing the
 * state behind game(). A drained health bar and a seized car both end in loseLevel(), and
 * stillOpen() keeps either from failing a level that is already won or out of time. Delays are
 * steps chained with after(), and a flag blocks a second start while one is pending.
 */
#include "combat/hazards.h"

#include "combat/weapons.h"
#include "core/hud/level_hud.h"
#include "core/level/outcome.h"
#include "core/state/game_manager.h"
#include "platform/animation/clips.h"
#include "platform/navigation/path_mover.h"
#include "platform/physics/body.h"
#include "platform/ui/sprite.h"
#include "platform/vehicles/simple_car.h"

namespace roadshow {

using platform::SimpleCar;

namespace {

constexpr float ArmingTime = 15;
constexpr float ReloadTime = 20;
constexpr float MissileLife = 3;
constexpr float WalkerClearance = 2.5f;

/// If the game is paused, the dialog follows on resuming.
void loseLevel() {
    game().gameover = true;
    hud::enablePauseButton(false);
    failStep();
}

bool stillOpen() {
    return !game().gamewin && !game().time;
}

}  // namespace

void aiweaponsystem::onTriggerStay(const Contact& contact) {
    // This comes again and again while the player stays inside, so `check` latches on the first
    // contact. The tag is tested first, so that no other object arms the launcher. From there it
    // is 15 seconds to the launch and 20 more until ok() clears the flag, so launches are at least
    // 35 seconds apart.
    if (!contact.other.hasTag("Player") || std::exchange(check, true)) return;
    player = contact.other;
    after(ArmingTime, &aiweaponsystem::wait);
}

void aiweaponsystem::wait() {
    game().enemymissile = true;
    const Vec3 launchPoint = self().findChild("AiRocket").position();
    proj1 = scene::storedTemplate("Aimissile").spawn(launchPoint, self().localRotation());
    proj1.destroy(MissileLife);
    after(ReloadTime, &aiweaponsystem::ok);
}

void aiweaponsystem::ok() {
    check = false;
}

void aiweaponsystem::onFrame() {
    if (proj1 && game().enemymissile) homeOn(proj1, player);
}

void misspart::onCollision(const Contact& contact) {
    if (!contact.other.hasTag("floor")) return;
    // Hidden at once: a piece that lands on a seam touches two floors.
    self().hide().destroy();
    part.spawn(contact.point);
}

void PlayerHealth::onFrame() {
    carspeed = aicar.get<SimpleCar>().speed();
    aicar.get<platform::SimpleCarDriver>().setEnabled(carspeed > 0);
}

void PlayerHealth::onTrigger(const Contact& contact) {
    if (contact.other.hasTag("myCar")) {
        carspeed = aicar.get<SimpleCar>().speed();
        // At 40 km/h a touch costs 0.2 in level 5 and 0.125 in level 8. The total may drop below
        // zero, so the drawn width is clamped.
        game().barfilling -= damage(game().i_CurrentLevel, carspeed);
        bar.get<Sprite>().setClipWidth(std::max(game().barfilling, 0.0f));
    }
    // popcheck lets the loss through once, though later touches may still find the bar empty.
    if (game().barfilling > 0 || game().popcheck != 0 || !stillOpen()) return;
    game().popcheck = 1;
    loseLevel();
}

void attack::onPhysicsStep() {
    if (!check) self().advance(AxisZ * speed * time::Step).face(Target.position());
}

void attack::onCollision(const Contact& contact) {
    if (!contact.other.hasTag("myCar")) return;
    contact.other.get<Body>().freeze();
    check = true;
    speed = 0;
    self().get<Clips>().play("Attack");
    after(1.0f, &attack::wait);
}

void attack::wait() {
    // Another creature may have got there first.
    if (!stillOpen() || game().gameover) return;
    game().falling = true;
    loseLevel();
}

void enemystop::onFrame() {
    zDist = self().distanceTo(players[game().i == ButtonControls ? 0 : 1]);
    if (zDist < WalkerClearance) {
        self().get<PathMover>().pause();
        ani.get<Clips>().stop();
    } else {
        self().get<PathMover>().resume();
        ani.get<Clips>().play("run");
    }
}

void enemystop::wait() {
    // Only the yaw survives; pitch and roll are cleared.
    self().setLocalEuler({0, self().localEuler().y, 0});
}

const Operations& enemystop::operations() const {
    static const Operations table{{"wait", &enemystop::wait}};
    return table;
}

}  // namespace roadshow
