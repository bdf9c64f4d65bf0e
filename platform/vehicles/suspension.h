#pragma once

#include <vector>

#include "platform/physics/actor.h"
#include "platform/vehicles/car.h"

namespace platform {

/// Holds a body up on ray-cast wheels, and poses the wheels' models. Grip is the chassis's business.
class Suspension final : private btVehicleRaycaster, private btRaycastVehicle {
public:
    /// Where the wheels stand, in metres from the vehicle's object.
    struct Layout {
        Vec3 middle{0};
        float pivotZ = 0;  ///< Of the wheels that do not steer, about which it turns.
        float wheelbase = 1;
        Vec3 spread{0};  ///< The wheels' mean square distance from the middle along each axis.
    };

    static constexpr float Frequency = 11;  ///< Of its bounce, in radians a second.

    Suspension(Object vehicle, physics::Actor& actor, const std::vector<Wheel>& wheels);

    const Layout& layout() const { return layout_; }
    /// Springs the body for one step.
    void step();
    /// The share of the wheels that are on the ground or all but, and of those that bear on it.
    float footing() const { return footing_; }
    float bearing() const { return bearing_; }
    Vec3 groundNormal() const { return groundNormal_; }

    void poseWheels(float distanceRolled, float steeringDegrees);

private:
    struct Corner {
        Wheel wheel;
        Vec3 hub;
        Quat rest;
        float spin = 0;
        RepeatedRay ray;  ///< Cast from about the same place step after step.
    };

    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;
    void updateFriction(btScalar) override {}
    void measure();
    void stopAtBumpers();

    Object vehicle_;
    physics::Actor& actor_;
    std::vector<Corner> corners_;
    Layout layout_;
    Vec3 scale_{0};
    float footing_ = 0;
    float bearing_ = 0;
    Vec3 groundNormal_ = AxisY;
};

}  // namespace platform
