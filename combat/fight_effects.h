// The flashes, blinks and shakes of a fight.
#pragma once

#include "core/state/engine.h"
#include "platform/render/light.h"

namespace roadshow {

/// Lets a gun start and stop the particles on its object.
class GunParticles final : public Component {
public:
    void ChangeState(bool aNewState);
};

/// Flickers the light on its object for as long as it is enabled.
class ShotLight final : public Component {
public:
    float time = 0.02f;  ///< Between one change and the next.

private:
    void onCreate() override { reset(); }
    void onEnable() override { reset(); }
    void onDisable() override { reset(); }
    void onAfterFrame() override;
    void reset();

    float timer = 0;
};

/// A mine's warning light, which blinks once it is told to.
class MineBomb final : public Component {
public:
    Ref<Light> _light;

    void startBlinking() { runRoutine(Blink()); }

private:
    Routine Blink();
};

/// Rocks its object by a degree when `shootcheck` asks for it, and otherwise holds it straight.
class CameraShake : public Component {
public:
    void wait();  ///< Ends the shake.

protected:
    CameraShake(float pitchRate, float rollRate, float duration)
        : pitchRate_(pitchRate), rollRate_(rollRate), duration_(duration) {}

private:
    void onFrame() override;

    float pitchRate_, rollRate_;  ///< Radians of phase a second.
    float duration_;
};

/// A short rattle.
class cameffect final : public CameraShake {
public:
    cameffect() : CameraShake(30, 20, 0.25f) {}
};

/// A cannon's slow heave.
class cannaeffect final : public CameraShake {
public:
    cannaeffect() : CameraShake(6, 2, 0.5f) {}
};

}  // namespace roadshow
