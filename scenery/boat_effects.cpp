/*
 * Once a frame, one component turns itself by the car's speed and switches its splashes, and the
 * other levels itself with its two sprays hidden meanwhile.
 */
#include "scenery/boat_effects.h"

#include "core/state/game_manager.h"
#include "platform/vehicles/car.h"

namespace roadshow {

void yroatation::onFrame() {
    // At exactly this speed, or above it with neither direction set, the splashes stay as they
    // were.
    constexpr float DriftingSpeed = 2.5f;
    speed = player.get<CarController>().speed();
    if (!game().water) return;
    if (speed > DriftingSpeed && (game().forwrad || game().backward)) {
        self().turn(AxisX * (game().forwrad ? speed : -speed));
        showSplashes(true);
    } else if (speed < DriftingSpeed) {
        showSplashes(false);
    }
}

void yroatation::showSplashes(bool shown) {
    for (int splash = 0; splash < SplashCount; ++splash) particles[splash].setShown(shown);
}

void BarrelEffect::onFrame() {
    particels.hide();
    partic.hide();
    self().setLocalRotation(platform::NoRotation);
    partic.show();
    particels.show();
}

}  // namespace roadshow
