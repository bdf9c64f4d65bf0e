#pragma once

#include "combat/naval_guns.h"
#include "missions/voyage.h"
#include "scenes/gameplay/stage.h"

namespace roadshow {

/// The player's ship, with its cannon, its controls and its health bar.
struct Gunboat {
    Object ship;
    DeckGun& gun;
    Object lineOfFire;  ///< Shown while the gun is manned.
    ShipHull& hull;
    controlshide& ending;  ///< Wired but for what a level's story needs.
};

/// `order` is the hint while the cannon is manned. The level is lost when the ship is sunk.
Gunboat addGunboat(Stage& stage, const Spot& spot, const std::string& order);

/// Puts a craft under the steering buttons and the throttle of the gunboat's `controls`.
void takeHelm(Stage& stage, Object craft, const Objects& controls, const Seat& seat);

/// Draws a course on the map, and leads the guide arrow along it to its last leg.
void addChartedCourse(Object parent, const std::vector<Vec3>& course, Minimap& map);
/// Coins that are large enough to be seen from a ship, in threes along a course.
void addSeaCoins(Object parent, const std::vector<Vec3>& course, float scale);

}  // namespace roadshow
