// The one road on which every race is run, from the same grid to ever farther finishes.
#pragma once

#include "scenes/places/highway.h"

namespace roadshow::race {

using highway::StartLine;

/// The route, as far as it can be seen from a level's finish.
Curve routeOf(int level);
/// Where a level's finish lies along its route.
float finishLine(const Curve& route, int level);

/// What the route passes through.
highway::Itinerary itinerary();

}  // namespace roadshow::race
