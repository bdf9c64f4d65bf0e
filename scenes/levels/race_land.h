// The country that the race road runs through, in the season and the weather of each level.
#pragma once

#include "core/level/game_controller.h"
#include "scenes/kit/roadside.h"
#include "scenes/levels/race_route.h"

namespace roadshow::race {

/// Slots of the level controller's `environmentmaterial`.
enum Ground { Tarmac, Meadow, Sand, Rock };
enum class Season { Summer, Autumn, Winter };

/// What the level controller dresses those materials in.
List<TextureRef> groundTextures();
Season seasonOf(int level);

RoadsideStyle landStyle(const GameController& controller, Season season, Itinerary itinerary = stretches());

/// Everything that stands beside the road: woods, farms, lakes, towns, and the crowds at both ends.
void addSurroundings(const Road& road, const Roadside& land, Season season, float finish,
                     Itinerary itinerary = stretches());

}  // namespace roadshow::race
