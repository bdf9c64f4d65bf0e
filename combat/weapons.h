// The player's weapons. Their shots leave with the local rotation of `weapon`, so its parent stands unturned.
#pragma once

#include "core/state/engine.h"
#include "platform/audio/audio.h"

namespace roadshow {

/// A twin gun and a missile launcher. A trigger on its object is the volume in which missiles lock on.
class ShootFromMouse final : public Component {
public:
    Template projectile;   ///< A gun shot.
    Template projectile1;  ///< A missile.
    Object weapon;
    Object spawnProjectilePosition, spawnProjectilePosition1;  ///< The gun's muzzles.
    Object spawnProjectilePosition2;                           ///< The launcher.
    float projectileVelocity = 0;                              ///< The force that sends a shot off.
    float projectileLife = 0;
    Object toop;      ///< Carries the gun's sound.
    Object cam;       ///< Carries the missile's sound.
    bool ok = false;  ///< Lets `shootcount` spend a last, single shot.

    void SpawnProjectile();   ///< Fires a pair for the price of one shot.
    void shoot();             ///< Fires a pair for the price of two.
    void SpawnProjectile1();  ///< Launches a missile.
    void checking();          ///< Drops the lock.
    void shootcount();        ///< Spends two shots without firing.

    const Operations& operations() const override;

private:
    void onStart() override { checking(); }
    void onFrame() override;
    void onTriggerStay(const Contact& contact) override;
    void onTriggerEnd(const Contact& contact) override;

    Object proj;    ///< The latest missile; only it homes.
    Object enemys;  ///< The enemy last seen in the lock-on volume.
};

/// A weapon that follows the pointer and fires where it is pressed; the secondary button zooms in.
class ShootFromMouse1 final : public Component {
public:
    Template projectile;
    Template smokeParticles;  ///< It must remove itself.
    Object weapon;
    Object spawnProjectilePosition;  ///< The muzzle.
    float projectileVelocity = 0;    ///< The force that sends a shot off.
    float projectileLife = 0;
    float aimDistance = 40;  ///< How far before the camera the pointer is taken to be.
    SoundRef shotSound;      ///< Played by the `AudioSource` on this object.
    bool lockControls = false;

private:
    void onFrame() override;
    void fire();

    Vec3 mousePosition{0};  ///< The aim point.
};

/// Steers a missile through one frame of its flight at a target.
void homeOn(Object missile, Object target);

}  // namespace roadshow
