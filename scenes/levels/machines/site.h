// What the machine levels share: a worksite in open country, and a marked way to drive.
#pragma once

#include "scenes/gameplay/objectives.h"
#include "scenes/kit/curve.h"
#include "scenes/kit/nature.h"
#include "scenes/places/worksite.h"
#include "scenes/sounds/sounds.h"

namespace roadshow {

/// A road that leaves the turning circle before a worksite's gate.
struct CountryRoad {
    std::vector<Vec3> points;  ///< From the middle of the circle.
    bool paved = true;         ///< A paved one leads to a village, a track to a clearing.
};

struct RuralSite {
    Worksite site;
    std::vector<Curve> roads;
};

/// A worksite at the world's origin, among fields and woods. It also draws the minimap.
RuralSite addRuralSite(Stage& stage, WorksitePlan plan, const std::vector<CountryRoad>& roads = {});

/// Arrows and coins along a way, under an object named "Route" whose `Waypoints` trace it.
Object addRoute(Object parent, const Curve& way);
/// A route through checkpoints, one after another, to a finish that wins the level. It begins hidden.
Object addRunToFinish(Stage& stage, const Curve& way, const std::string& hint);

/// A worker who walks round and round some points.
void addWalker(Object parent, std::vector<Vec3> points, int look);
/// The bike or car that the player chose, hidden at the start of the way home.
Object addOwnVehicle(Stage& stage, const Curve& way);

}  // namespace roadshow
