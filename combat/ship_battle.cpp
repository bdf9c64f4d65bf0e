/*
 * Steers enemy ships round their routes and turns a shot's collision into damage, fire, sinking
 * and victory. A shot that strikes a ship in battle finds that ship's `shiphealth` by name and
 * lowers its bar; the hit that empties it counts the ship in `game().enemy`, wrecks it and starts
 * a delay. After the delay the ship is cleared away, and the level is won if the count is two. A
 * lone target skips the bar and the delay and falls to one hit.
 */
#include "combat/ship_battle.h"

#include "core/controls/ship_controls.h"
#include "core/level/outcome.h"
#include "missions/voyage.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/vehicles/boat.h"

namespace roadshow {

using platform::BoatController;

namespace {

// A full bar of 1 goes to 0.6, then 0.2, and the third hit empties it.
constexpr float HitDamage = 0.4f;
constexpr float SinkingDelay = 0.75f;
constexpr float ClockBonus = 5;

controlshide& shipLevel() {
    return find("GamePlay").get<controlshide>();
}

shiphealth& healthOf(EnemyShip ship) {
    return find(EnemyShipNames[ship]).get<shiphealth>();
}

bool atHelm() {
    return game().i == controlshift::AtHelm;
}

}  // namespace

void Helmsman::onPhysicsStep() {
    constexpr float NearEnough = 20, FullRudderAt = 25;
    if (route.empty()) return;
    const Vec3 way = flat(route[next_] - self().position());
    // The rudder below still uses the old point in this step; the new one counts from the next.
    // After the last point the route starts again at 0.
    if (glm::length(way) < NearEnough) next_ = (next_ + 1) % route.size();
    auto& boat = self().get<BoatController>();
    boat.throttle = game().pause ? 0 : 1;
    boat.steer = signedAngle(yawOf(way) - yawOf(self().forward())) / FullRudderAt;
}

void shiphealth::damagehealth() {
    bar->setFill(bar->fill() - HitDamage);
}

bool shiphealth::beginSinking() {
    // The order matters: the flag is set only once the bar is empty, and later hits on a sinking
    // ship return false, so that it is not counted twice.
    return bar->fill() <= 0 && !std::exchange(sinking_, true);
}

void shiphealth::ist() {
    after(SinkingDelay, &shiphealth::wait);
}

void shiphealth::second() {
    after(SinkingDelay, &shiphealth::wait1);
}

void shiphealth::wait() {
    if (isSeaBattle(game().i_CurrentLevel)) {
        one.hide();
        ok();
        arr[FirstShip].destroy();
    }
    winIfBothSunk();
}

void shiphealth::wait1() {
    if (isSeaBattle(game().i_CurrentLevel)) {
        two.hide();
        arr[SecondShip].destroy();
    }
    winIfBothSunk();
}

void shiphealth::winIfBothSunk() {
    if (game().enemy != 2) return;
    enemybar.hide();
    game().gamewin = true;
    game().f_Seconds += ClockBonus;
    shipLevel().shipcontrols();
    shipLevel().wait();
}

void shiphealth::gameover() {
    if (!canFail()) return;
    playerbar.hide();
    if (atHelm()) {
        showShipControls(controls, false);
    } else {
        toop.hide();
    }
    latchingFailStep();
}

const Operations& shiphealth::operations() const {
    static const Operations table{{"gameover", &shiphealth::gameover}};
    return table;
}

void LevelComplete::onCollision(const Contact& contact) {
    const Object hit = contact.other;
    const bool first = hit.hasTag(EnemyShipTags[FirstShip]), second = hit.hasTag(EnemyShipTags[SecondShip]);
    if (first || second || hit.hasTag("water") || hit.hasTag("road")) self().destroy();

    const int level = game().i_CurrentLevel;
    if (first && level == 2 && !game().gameover) hitLoneTarget(contact);
    if ((first || second) && isSeaBattle(level)) hitInBattle(first ? FirstShip : SecondShip, contact);
}

void LevelComplete::hitLoneTarget(const Contact& contact) {
    wreck(contact, 200000);
    markWonWithExtraTime();
    atHelm() ? shipLevel().shipcontrols() : shipLevel().toopcontrol();
    shipLevel().fire();
}

void LevelComplete::hitInBattle(EnemyShip which, const Contact& contact) {
    // Comes before the helm check, so hits on the second ship earn time even at the helm, where
    // they do no damage.
    if (which == SecondShip) game().timer += ClockBonus;
    if (atHelm()) return;

    shiphealth& health = healthOf(which);
    health.damagehealth();
    // The first ship keeps the list of both fires.
    which == FirstShip ? health.ok() : healthOf(FirstShip).ok1();
    if (!health.beginSinking()) return;
    ++game().enemy;
    wreck(contact, which == SecondShip && game().i_CurrentLevel == 10 ? 150000 : 100000);
    which == FirstShip ? health.ist() : health.second();
}

void LevelComplete::wreck(const Contact& contact, float lift) {
    const Object ship = contact.other;
    // The push acts at the point struck, so away from the ship's centre it also tips the ship.
    ship.get<Body>().addForceAt(AxisY * lift, contact.point);
    ship.get<BoxCollider>().setEnabled(false);
    Explosion.spawn(contact.point);
    ship.get<Helmsman>().setEnabled(false);
    ship.get<BoatController>().setEnabled(false);
}

}  // namespace roadshow
