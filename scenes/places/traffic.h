// The life in a town's streets:
//
//     addTraffic(stage.place, town, {quad, cart}, {.keepClear = {town.kerbside({2, 1}, {3, 1}).position}});
#pragma once

#include "scenes/places/town.h"

namespace roadshow {

struct TrafficPlan {
    int cars = 14;
    float speed = 30;  ///< km/h.
    int parked = 14;
    int walkers = 16;
    std::vector<Vec3> keepClear;  ///< Nobody parks within 30 m of these: stops, gateways.
    int seed = 1;
};

/// Cars that drive round in their lanes, parked cars, and people on the pavements. All the cars are solid and
/// tagged "TrafficCar". They brake for each other and for `players`: the player's vehicle first, then
/// anything else that they must not hit. Each of those needs a `BoxCollider`.
Object addTraffic(Object parent, const Town& town, const Objects& players, const TrafficPlan& plan = {});

/// How far a point is, seen from above, from the `BoxCollider` of a vehicle.
float gapTo(Object vehicle, Vec3 point);

}  // namespace roadshow
