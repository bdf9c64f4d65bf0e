// An arena's weapons: the player's, the launchers, and the pickups that feed them.
#pragma once

#include <span>

#include "scenes/gameplay/stage.h"

namespace roadshow::fights {

/// Mounts the gun and the missile rack on the player's vehicle, and returns the group of their buttons,
/// "GunBtn" and "MissileBtn".
Object addWeapons(Stage& stage, Object fighter, VehicleKind kind);

/// Lays the nine pickups on these points, and lets the armed fighter collect them. Returns their group.
Object addPickups(Stage& stage, Object fighter, Object weaponButtons, Object healthFill,
                  std::span<const Vec3> points);

/// A tower that tracks the player's vehicle and fires on it.
void addLauncher(Stage& stage, Vec3 foot, Object fighter);

}  // namespace roadshow::fights
