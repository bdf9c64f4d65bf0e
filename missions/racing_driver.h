#pragma once

#include "core/state/engine.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/body.h"
#include "platform/vehicles/car.h"

namespace roadshow {

/// The computer's driver of a car: follows waypoints or chases a target, dodges obstacles and backs out when
/// stuck. It finds its way over the scene's navigation mesh. Speeds are in km/h.
class AiCarDriver final : public Component {
public:
    enum class AIType { FollowWaypoints, ChasePlayer };

    AIType _AIType = AIType::FollowWaypoints;
    Ref<platform::Waypoints> waypointsContainer;  ///< If not set, the first in the scene.
    Object targetChase;
    int nextWaypointPassRadius = 40;
    platform::Layers obstacleLayers = platform::AllLayers;
    int wideRayLength = 20;
    int tightRayLength = 20;
    int sideRayLength = 3;
    bool limitSpeed = false;
    float maximumSpeed = 100;
    bool smoothedSteer = true;

    int currentWaypoint = 0;
    int totalWaypointPassed = 0;
    int lap = 0;

    void directions();  ///< Ends the reverse that follows a collision with a "road" object.

private:
    void onCreate() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void onCollision(const Contact& contact) override;
    void onTrigger(const Contact& contact) override;
    void onTriggerEnd(const Contact& contact) override;

    const char* missingSetting() const;
    void navigate();
    void choosePedals(float navigatorSteer);
    void passWaypoint();
    void castRays();
    void feedCar();
    void recoverWhenStuck();

    Ref<CarController> carController;
    Ref<Body> rigid;
    Ref<platform::NavigationAgent> navigator;
    Object navigatorObject;

    float steerInput = 0;
    float gasInput = 0;
    float brakeInput = 0;
    float rayInput = 0;              ///< The steering that the obstacles ask for.
    bool raycasting = false;         ///< Some ray meets an obstacle.
    bool ignoreWaypointNow = false;  ///< An obstacle is so near that it alone decides the steering.
    bool inBrakeZone = false;
    float maximumSpeedInBrakeZone = 0;
    float resetTime = 0;  ///< Seconds spent stuck.
    bool check = false;   ///< Is backing away from a "road" object.
};

}  // namespace roadshow
