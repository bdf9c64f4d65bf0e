#pragma once

#include "platform/vehicles/car.h"

namespace platform {

/// A car without gears or engine sound that only a `SimpleCarDriver` drives. Needs a `Body` and a collider.
class SimpleCar final : public Component {
public:
    std::vector<Wheel> wheels;
    float topSpeed = 60;  ///< km/h.
    float acceleration = 6;

    float speed() const;  ///< km/h, never negative.
};

/// Drives the `SimpleCar` on its object at a target, or round a loop of points if it has none, and backs out
/// when it is stuck.
class SimpleCarDriver final : public Component {
public:
    Object target;
    std::vector<Vec3> route;
};

}  // namespace platform
