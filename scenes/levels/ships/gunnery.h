#pragma once

#include "combat/naval_guns.h"

namespace roadshow {

enum class Side { Player, Enemy };

/// Makes a cannon's muzzle fire shells that harm the other side.
DeckGun& arm(Object muzzle, Side side);

/// Draws the way that a shell would take from the gun, and a ring where it would come down: green
/// on an enemy ship.
Object addLineOfFire(DeckGun& gun);

/// A machine gun, with its flash, tracers and sparks.
GunController& addMachineGun(Object parent, Vec3 at, Object shooter);

}  // namespace roadshow
