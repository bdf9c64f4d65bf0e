#pragma once

#include "combat/naval_guns.h"

namespace roadshow {

enum class Side { Player, Enemy };

/// Makes a cannon's muzzle fire shells that harm the other side.
DeckGun& arm(Object muzzle, Side side);

/// Draws the way that a shell would take from the gun, and a ring where it would come down: green
/// where it would meet a ship that has a lead mark.
Object addLineOfFire(DeckGun& gun);
/// Rings the point ahead of a target ship where the gun must be laid to meet her, while the line of fire
/// is shown.
Object addLeadMark(Object lineOfFire, Object target);

/// A machine gun, with its flash, tracers and sparks.
GunController& addMachineGun(Object parent, Vec3 at, Object shooter);

}  // namespace roadshow
