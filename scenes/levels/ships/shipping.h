// The other ships at sea.
#pragma once

#include "combat/naval_guns.h"
#include "scenes/vehicles/ships.h"

namespace roadshow {

/// A ship that sails round an oval of (x, z) radii, clockwise from its western end.
Object addSteamer(Object parent, std::string name, MeshRef mesh, const ships::Build& build, Vec3 centre,
                  Vec2 radii);

/// Gives a ship a machine gun that fires on the player, until it sinks.
GunCrew& addGunCrew(Object ship, Object player);

/// A pointer over a ship, which makes it the player's goal.
Object markTarget(Object ship, Color color);

}  // namespace roadshow
