/*
 * Runs a gun whose shots strike at once by a ray cast. `Fire` only notes the wish to shoot and the
 * aim; `onFrame` then steps the reload, tries a shot and clears the wish, so the trigger must be
 * pulled anew for each frame. A shot spends a round, passes its damage to a `Shootable` in the
 * ray's way and leaves a mark there. Emptying the clip asks for a reload, which blocks firing
 * until its timer ends.
 */
#include "combat/ray_gun.h"

namespace roadshow {

namespace {

constexpr float HitMarkLife = 1;
constexpr float TracerShortfall = 10;  ///< A tracer dies so far before its mark, so that none flies past it.

}  // namespace

void GunController::onEnable() {
    freeToShoot = true;
    reloading = false;
    reloadTimer = 0;
    cBurst = burstRate;
    currentRounds = clipSize;
    shootDelay = 1 / fireRate;
    // The clip loaded here comes off the stock: of two, one is left for `Reload`.
    --totalClips;
    showFiring(false);
    hitContainer = find("ParticleGarbage");
    if (!hitContainer) hitContainer = Object::create("ParticleGarbage");
}

void GunController::Fire(Vec3 aTargetLocation) {
    isFiring = true;
    if (cBurst <= 0) cBurst = burstRate;
    aimDirection = unit(aTargetLocation - muzzleTip.position());
}

void GunController::Reload() {
    if (totalClips < 1 || currentRounds >= clipSize) return;
    play(reloadSound, HandlingVolume);
    reloading = true;
    reloadTimer = reloadTime;
}

void GunController::onFrame() {
    reloadStep();
    firingStep();
    isFiring = false;
}

void GunController::reloadStep() {
    if (!reloading || (reloadTimer -= time::frame()) > 0) return;
    reloading = false;
    if (!unlimited) --totalClips;
    currentRounds = clipSize;
}

void GunController::firingStep() {
    if (!isFiring || reloading) return showFiring(false);
    if (currentRounds < 1) {
        if (!autoReload || !freeToShoot) return;
        showFiring(false);
        return Reload();
    }
    if (time::now() <= lastShootTime || !freeToShoot || cBurst < 1) return;

    // Holds the earliest time for the next shot: at a fire rate of 10, that is 0.1 seconds from
    // now.
    lastShootTime = time::now() + shootDelay;
    if (fireMode == FireMode::BURST) --cBurst;
    if (fireMode == FireMode::SEMI_AUTO) freeToShoot = false;
    play(shotSound);
    showFiring(true);
    castShot();
    if (--currentRounds <= 0) Reload();
}

void GunController::castShot() {
    const platform::Ray ray{muzzleTip.position(), aimDirection};
    const auto hit = castRay(ray, fireRange, {.layers = hitLayers, .ignoring = shooter});
    // A hit 60 away at a start speed of 100 gives (60 - 10) / 100 = 0.5 seconds; one nearer than
    // 10 is held at 0, and a miss gives 1.
    traceFire->startLifetime =
        hit ? std::max(0.0f, (hit->distance - TracerShortfall) / traceFire->startSpeed) : 1;
    if (shootingEmitter) shootingEmitter->self().face(hit ? hit->point : ray.at(fireRange));
    if (!hit) return;

    if (auto* victim = hit->object.tryGet<Shootable>()) victim->Hit({shooter, *hit, baseDamage});
    hitParticle.spawn(hit->point, platform::rotationBetween(AxisZ, hit->normal))
        .setParentInPlace(hitContainer)
        .destroy(HitMarkLife);
}

void GunController::showFiring(bool firing) {
    for (const auto& emitter : {shootingEmitter, capsuleEmitter})
        if (emitter) emitter->ChangeState(firing);
    if (shotLight) shotLight->setEnabled(firing);
}

void GunController::play(const SoundRef& sound, float volumeScale) {
    if (sound) self().get<AudioSource>().playOnce(sound, volumeScale);
}

}  // namespace roadshow
