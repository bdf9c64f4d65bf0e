/*
 * Fires the player's guns and missiles. A shot is spawned at a muzzle with the weapon's rotation
 * and pushed along its own forward axis, unless it is a missile launched with a lock.
 * `ShootFromMouse` keeps its stock in `game()`; an enemy inside its trigger sets `playermissile`,
 * and while that holds, `onFrame` steers the latest missile by `homeOn`. `ShootFromMouse1` counts
 * no stock and turns to the pointer before it fires, so a shot takes the aim of its own frame.
 */
#include "combat/weapons.h"

#include "combat/enemy_kinds.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/render/camera.h"

namespace roadshow {
namespace {

constexpr float MissilePush = 2000;
constexpr float StraightMissileLife = 1.5f;
constexpr float HomingMissileLife = 2;
constexpr float HomingSpeed = 20;
constexpr float HomingTurn = 20;
constexpr float BodyHeight = 0.8f;  ///< Above a car's origin, which is on the ground.
constexpr float WideView = 90;
constexpr float ZoomedView = 55;

Object spawnAt(const Template& recipe, Object muzzle, Object weapon) {
    return recipe.spawn(muzzle.position(), weapon.localRotation());
}

void sendOff(Object shot, float force, float life) {
    shot.get<Body>().addForce(shot.forward() * force);
    shot.destroy(life);
}

void spend(int& stock, int amount) {
    stock = std::max(0, stock - amount);
}

}  // namespace

// Moves the missile straight at the aim point whatever way it is turned, so the turning does not
// bend its path. At 20 a second, a homing life of 2 seconds gives a reach of about 40.
void homeOn(Object missile, Object target) {
    const Vec3 aim = target.position() + AxisY * BodyHeight;
    missile.face(aim);
    missile.setPosition(platform::approach(missile.position(), aim, HomingSpeed * time::frame()));
    missile.setRotation(
        platform::turnedTowards(missile.rotation(), target.rotation(), HomingTurn * time::frame()));
}

void ShootFromMouse::SpawnProjectile() {
    if (game().shoot <= 0) return;
    for (Object muzzle : {spawnProjectilePosition, spawnProjectilePosition1})
        sendOff(spawnAt(projectile, muzzle, weapon), projectileVelocity, projectileLife);
    toop.get<AudioSource>().play();
    spend(game().shoot, 1);
}

// The second shot is spent apart from the first: 10 go to 8, and a last 1 still fires the pair and
// ends at 0.
void ShootFromMouse::shoot() {
    SpawnProjectile();
    spend(game().shoot, 1);
}

void ShootFromMouse::SpawnProjectile1() {
    if (game().missile <= 0) return;
    proj = spawnAt(projectile1, spawnProjectilePosition2, weapon);
    // A locked missile gets no push, as `homeOn` moves it. One sent off straight starts to home as
    // well if a lock comes while it is the latest.
    if (game().playermissile) {
        proj.destroy(HomingMissileLife);
    } else {
        sendOff(proj, MissilePush, StraightMissileLife);
    }
    cam.get<AudioSource>().play();
    spend(game().missile, 1);
}

void ShootFromMouse::checking() {
    game().playermissile = false;
}

void ShootFromMouse::shootcount() {
    if (game().shoot == 1 && !ok) return;
    spend(game().shoot, 2);
    game().shootcheck = false;
}

const Operations& ShootFromMouse::operations() const {
    static const Operations table{{"SpawnProjectile", &ShootFromMouse::SpawnProjectile},
                                  {"shoot", &ShootFromMouse::shoot},
                                  {"SpawnProjectile1", &ShootFromMouse::SpawnProjectile1},
                                  {"checking", &ShootFromMouse::checking},
                                  {"shootcount", &ShootFromMouse::shootcount}};
    return table;
}

void ShootFromMouse::onFrame() {
    if (proj && enemys && game().playermissile) homeOn(proj, enemys);
}

void ShootFromMouse::onTriggerStay(const Contact& contact) {
    if (!enemyKindOf(contact.other)) return;
    game().playermissile = true;
    enemys = contact.other;
}

void ShootFromMouse::onTriggerEnd(const Contact& contact) {
    // Drops the lock even if another enemy is still inside; the next `onTriggerStay` for that one
    // takes it again.
    if (enemyKindOf(contact.other)) checking();
}

void ShootFromMouse1::onFrame() {
    Camera& camera = Camera::main();
    mousePosition = camera.screenToWorld(input::pointer(), aimDistance);
    if (lockControls) {
        weapon.setLocalRotation(glm::slerp(weapon.localRotation(), platform::NoRotation, time::frame()));
    } else {
        weapon.face(mousePosition);
        if (input::pointerPressed()) fire();
    }
    const float wantedView = input::secondaryHeld() ? ZoomedView : WideView;
    // Closes a part of the gap each frame: at 0.02 seconds it is 4%, so from 90 towards 55 the
    // first step is 1.4.
    camera.fieldOfView = std::lerp(camera.fieldOfView, wantedView, 2 * time::frame());
}

void ShootFromMouse1::fire() {
    sendOff(spawnAt(projectile, spawnProjectilePosition, weapon), projectileVelocity, projectileLife);
    spawnAt(smokeParticles, spawnProjectilePosition, weapon);
    self().get<AudioSource>().playOnce(shotSound);
}

}  // namespace roadshow
