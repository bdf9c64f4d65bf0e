#pragma once

#include "scenes/gameplay/stage.h"
#include "scenes/places/farm.h"
#include "scenes/places/town.h"

namespace roadshow::errands {

/// A small town, and north of it the fruit farm. One of its streets runs on as the lane to the farmyard.
struct Countryside {
    static constexpr Vec3 Farmyard{-36, 0, 290};
    static constexpr Vec3 LaneEnd{Farmyard.x, 0, 108};  ///< The junction at which the lane leaves the town.
    static constexpr Cell Market{1, 0};

    /// Builds it and draws it on the minimap.
    explicit Countryside(const Stage& stage);

    Town town;
    Farm farm;
};

/// A spot given from the middle of that farmyard.
inline Spot onFarm(float x, float z, float yaw = 0) {
    return {Countryside::Farmyard + Vec3{x, 0, z}, yaw};
}

/// The farm with its flock and its hands at work, on ground that the caller supplies.
Farm addWorkingFarm(const Stage& stage, Vec3 yard);
/// A straight earth lane between fences, on the minimap too.
void addLane(const Stage& stage, Vec3 from, Vec3 to);
/// Sheep that amble about within `radius` of a point of the land.
void addFlock(Object parent, const Terrain& land, Vec3 middle, float radius, int count);

}  // namespace roadshow::errands
