// The one road on which every race is run, from the same grid to ever farther finishes.
#pragma once

#include <span>

#include "scenes/kit/curve.h"

namespace roadshow::race {

inline constexpr float StartLine = 200;    ///< Along the route.
inline constexpr float WaterLevel = 5.5f;  ///< Of the lakes; the road stays above it.

/// The route, as far as it can be seen from a level's finish.
Curve routeOf(int level);
/// Where a level's finish lies along its route.
float finishLine(const Curve& route, int level);

enum class District { Paddock, Farmland, Village, Forest, Lakeside, Town, Desert, Mountains, City };

/// A length of the route with one kind of surroundings.
struct Stretch {
    District district;
    float from, to;

    /// 0 at its ends, rising to 1 within it.
    float depth(float distance) const;
};

/// What a road passes through, from end to end.
using Itinerary = std::span<const Stretch>;

Itinerary stretches();
const Stretch& stretchAt(float distance, Itinerary itinerary = stretches());

}  // namespace roadshow::race
