#pragma once

#include "combat/fight_effects.h"
#include "platform/animation/particles.h"
#include "platform/audio/audio.h"
#include "platform/physics/collider.h"

namespace roadshow {

/// What a gun tells the object that it has hit.
struct Damage {
    Object damageFrom;
    platform::RayHit hit;
    float damage = 0;
};

/// Base of a component that minds its object being shot.
class Shootable : public Component {
public:
    virtual void Hit(const Damage& damage) = 0;
};

enum class FireMode {
    SEMI_AUTO,  ///< One shot each time the gun is enabled.
    FULL_AUTO,
    BURST,
};

/// A gun with magazines whose shots strike at once. It is heard through the `AudioSource` on its object.
class GunController final : public Component {
public:
    Object shooter;
    Object muzzleTip;
    float fireRate = 10;  ///< Shots a second.
    FireMode fireMode = FireMode::FULL_AUTO;
    int burstRate = 3;  ///< Shots in a burst.
    float fireRange = 100;
    float baseDamage = 2;
    int clipSize = 30;
    int totalClips = 2;  ///< One of them is loaded when the gun is enabled.
    float reloadTime = 1;
    bool autoReload = true;
    bool unlimited = true;  ///< Reloading uses up no magazine.
    SoundRef shotSound, reloadSound, outOfAmmoSound;
    platform::Layers hitLayers = platform::AllLayers;
    Template hitParticle;
    Ref<Particles> traceFire;

    // These three may be left empty.
    Ref<GunParticles> shootingEmitter, capsuleEmitter;
    Ref<ShotLight> shotLight;

    /// Pulls the trigger for one frame.
    void Fire(Vec3 aTargetLocation);
    void Reload();
    void PlayOutOfAmmoSound() { play(outOfAmmoSound, HandlingVolume); }
    bool Reloading() const { return reloading; }

private:
    void onEnable() override;
    void onDisable() override { showFiring(false); }
    void onFrame() override;
    void reloadStep();
    void firingStep();
    void castShot();
    void showFiring(bool firing);
    static constexpr float HandlingVolume = 1.5f;  ///< Against that of a shot.

    void play(const SoundRef& sound, float volumeScale = 1);

    Object hitContainer;
    Vec3 aimDirection = AxisZ;
    int currentRounds = 0;
    int cBurst = 0;  ///< Shots left of this burst.
    float reloadTimer = 0;
    float shootDelay = 0;
    double lastShootTime = 0;  ///< No shot leaves before this.
    bool freeToShoot = false;
    bool reloading = false;
    bool isFiring = false;
};

}  // namespace roadshow
