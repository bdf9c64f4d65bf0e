/*
 * Switches particles and lights and rocks an object during a fight. `ShotLight` counts down by
 * frame time, `MineBomb` waits in a routine, and `CameraShake` runs while the shared `shootcheck`
 * flag is set and lowers it itself when its time is up.
 */
#include "combat/fight_effects.h"

#include "core/state/game_manager.h"
#include "platform/animation/particles.h"

namespace roadshow {

void GunParticles::ChangeState(bool aNewState) {
    auto& system = self().get<Particles>();
    if (aNewState != system.playing()) aNewState ? system.play() : system.stop();
}

void ShotLight::reset() {
    Light* light = self().tryGet<Light>();
    if (!light) return remove();
    timer = time;
    light->setEnabled(false);
}

void ShotLight::onAfterFrame() {
    Light* light = self().tryGet<Light>();
    timer -= platform::time::frame();
    if (!light || timer > 0) return;
    // Refilled without the overshoot, so a frame longer than `time` changes the light once: at 30
    // frames a second, on every frame.
    timer = time;
    light->setEnabled(!light->enabled());
}

Routine MineBomb::Blink() {
    for (;;) {
        co_await seconds(1);
        _light->setEnabled(!_light->enabled());
    }
}

void CameraShake::onFrame() {
    if (!game().shootcheck) {
        self().setLocalRotation(platform::NoRotation);
        return;
    }
    self().setLocalEuler({std::sin(pitchRate_ * time::now()), 0, std::sin(rollRate_ * time::now())});
    after(duration_, &CameraShake::wait);
}

void CameraShake::wait() {
    game().shootcheck = false;
}

}  // namespace roadshow
