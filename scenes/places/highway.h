// The country that the races and the long ride run through, in the season of each level.
#pragma once

#include <span>

#include "core/level/game_controller.h"
#include "scenes/kit/roadside.h"

namespace roadshow::highway {

inline constexpr float StartLine = 200;    ///< Along the road.
inline constexpr float WaterLevel = 5.5f;  ///< Of the lakes; the road stays above it.
inline constexpr float RoadWidth = 14;

enum class District { Paddock, Farmland, Village, Forest, Lakeside, Town, Desert, Mountains, City };

/// A length of the road with one kind of surroundings.
struct Stretch {
    District district;
    float from, to;

    /// 0 at its ends, rising to 1 within it.
    float depth(float distance) const;
};

/// What a road passes through, from end to end.
using Itinerary = std::span<const Stretch>;

const Stretch& stretchAt(float distance, Itinerary itinerary);

/// Slots of the level controller's `environmentmaterial`.
enum Ground { Tarmac, Meadow, Sand, Rock };
enum class Season { Summer, Autumn, Winter };

/// What the level controller dresses those materials in.
List<TextureRef> groundTextures();
Season seasonOf(int level);

RoadStyle roadStyle(const GameController& controller);
RoadsideStyle landStyle(const GameController& controller, Season season, Itinerary itinerary);

/// Everything that stands beside the road: woods, farms, lakes, towns, and the crowds at both ends.
void addSurroundings(const Road& road, const Roadside& land, Season season, float finish,
                     Itinerary itinerary);

}  // namespace roadshow::highway
