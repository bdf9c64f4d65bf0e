#pragma once

#include "platform/vehicles/car.h"

namespace platform {

/// A car without gears or engine sound that only a `SimpleCarDriver` drives. Needs a `Body` and a collider.
class SimpleCar final : public Vehicle {
public:
    std::vector<Wheel> wheels;
    float topSpeed = 60;  ///< km/h.
    float acceleration = 6;

    /// Makes for a speed in km/h, negative to back up, until it is told otherwise.
    void drive(float wantedSpeed, float steer);

private:
    void onCreate() override;
    void onPhysicsStep() override;

    float wantedSpeed_ = 0;
    float steer_ = 0;
};

/// Drives the `SimpleCar` on its object at a target, or round a loop of points if it has none, and backs out
/// when it is stuck.
class SimpleCarDriver final : public Component {
public:
    Object target;
    std::vector<Vec3> route;

private:
    void onStart() override;
    void onPhysicsStep() override;
    void onDisable() override;
    void followRoute(SimpleCar& car);
    void makeFor(SimpleCar& car, Vec3 point, float speed);

    std::size_t next_ = 0;
    float stuckFor_ = 0;
    float escapeLeft_ = 0;
    float escapeSteer_ = 0;
};

}  // namespace platform
