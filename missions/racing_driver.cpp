/*
 * Drives a car by turning a navigation agent's wishes and the hits of six rays into steering and
 * pedals. Each physics step picks the inputs, casts the rays, feeds the car and then checks
 * whether it is stuck. The rays come after the steering, so their result counts in the next step.
 * The car controller's direction is shared state: stuck recovery and collisions set it, and it
 * decides the sign of the steering and which pedal gets the gas. Trigger events switch the brake
 * zone on and off.
 */
#include "missions/racing_driver.h"

#include "platform/physics/collider.h"

namespace roadshow {

using platform::BrakeZone;

namespace {

constexpr float StuckSpeed = 5;
constexpr float UnderWaySpeed = 25;
constexpr float ReverseAfter = 2;
constexpr float ForwardAfter = 4;

/// How far a speed stands towards a limit. Any speed is far beyond a limit of 0, which means stop.
float shareOfLimit(float speed, float limit) {
    // The 2 for a limit of 0 becomes full brake and no gas in choosePedals, which work with share
    // - 1 and 1 - share.
    return limit > 0 ? speed / limit : 2;
}

}  // namespace

void AiCarDriver::onCreate() {
    carController = self().get<CarController>();
    rigid = self().get<Body>();
    // A container that is already set is kept. If none is found either, missingSetting reports it
    // in the first physics step with control.
    if (!waypointsContainer)
        if (const auto containers = findAll<platform::Waypoints>(); !containers.empty())
            waypointsContainer = *containers.front();

    navigatorObject = self().addChild("Navigator");
    navigator = navigatorObject.add<platform::NavigationAgent>();
    navigator->radius = 1;
    navigator->speed = 1;
    navigator->angularSpeed = 1000;
    navigator->height = 1;
    navigator->avoidancePriority = 50;
    // The agent just supplies a direction; the car moves by its own physics.
    navigator->movesObject = false;
}

void AiCarDriver::onFrame() {
    const Vec3 wheel = carController->wheels.front().model.localPosition();
    // Keeps the agent centred on the car, level with the first wheel in height and length.
    navigatorObject.setLocalPosition({0, wheel.y, wheel.z});
}

void AiCarDriver::onPhysicsStep() {
    if (!carController->canControl) return;
    if (const char* error = missingSetting()) {
        platform::logError("{}", error);
        // Disabling itself keeps the same error from being logged in every step.
        setEnabled(false);
        return;
    }
    navigate();
    castRays();
    feedCar();
    recoverWhenStuck();
}

const char* AiCarDriver::missingSetting() const {
    if (_AIType == AIType::ChasePlayer) return targetChase ? nullptr : "Target Chase Couldn't Found!";
    if (!waypointsContainer) return "Waypoints Container Couldn't Found!";
    return waypointsContainer->points.empty() ? "Waypoints Container Doesn't Have Any Waypoints!" : nullptr;
}

void AiCarDriver::navigate() {
    const bool following = _AIType == AIType::FollowWaypoints;
    const Vec3 destination =
        (following ? waypointsContainer->points[currentWaypoint] : targetChase).position();
    // The dot product is the sideways part of the wanted velocity: 0 for straight ahead, positive
    // for right. The factor makes a part of 0.67 enough for full lock.
    const float navigatorSteer =
        std::clamp(1.5f * glm::dot(navigator->desiredVelocity(), self().right()), -1.0f, 1.0f);
    if (navigator->onMesh()) navigator->setDestination(destination);

    const float forwards = ignoreWaypointNow ? rayInput : navigatorSteer + rayInput;
    // Backing up swings the nose the other way, so the sign turns: 0.6 from the navigator and 0.3
    // from the rays steer 0.9 forwards and -0.9 in reverse.
    steerInput =
        std::clamp(carController->direction == 1 ? forwards : -navigatorSteer - rayInput, -1.0f, 1.0f);
    choosePedals(navigatorSteer);

    if (following && glm::length(flat(destination - self().position())) < nextWaypointPassRadius)
        passWaypoint();
}

void AiCarDriver::choosePedals(float navigatorSteer) {
    const float speed = carController->speed();
    if (inBrakeZone) {
        // With a limit of 40, a speed of 60 gives a share of 1.5, so brake 0.5 and no gas; 30
        // gives 0.75, so gas 0.25 and no brake.
        const float share = shareOfLimit(speed, maximumSpeedInBrakeZone);
        // Held at a standstill, the brake would back the car out of a zone that means stop.
        brakeInput = carController->forwardSpeed() > StuckSpeed ? clamp01(share - 1) : 0;
        gasInput = clamp01(1 - share);
    } else {
        // Braking for a bend starts at 25 km/h and reaches 0.85 at full lock.
        brakeInput = speed >= UnderWaySpeed ? 0.85f * std::abs(steerInput) : 0;
        gasInput = speed < 10
                       ? 1
                       : std::clamp(1 - (std::abs(navigatorSteer) - std::abs(rayInput)) / 10, 0.75f, 1.0f);
    }
    if (carController->changingGear()) gasInput = 0;
}

void AiCarDriver::passWaypoint() {
    ++totalWaypointPassed;
    if (++currentWaypoint < std::ssize(waypointsContainer->points)) return;
    // After the last waypoint the index wraps and a lap is counted, while totalWaypointPassed
    // keeps growing.
    currentWaypoint = 0;
    ++lap;
}

void AiCarDriver::castRays() {
    struct Feeler {
        float angle;
        int length;
        float strength;
    };
    const Feeler feelers[] = {{25, wideRayLength, 0.5f}, {7, tightRayLength, 1}, {90, sideRayLength, 1}};
    const Vec3 origin = self().toWorld({0, carController->wheels.front().model.localPosition().y, 0});
    const Quat rotation = self().rotation();
    const platform::RayFilter filter{.layers = obstacleLayers, .ignoring = self()};

    raycasting = false;
    rayInput = 0;
    for (const Feeler& feeler : feelers) {
        for (const float side : {1.0f, -1.0f}) {
            const auto hit =
                castRay({origin, rotation * heading(side * feeler.angle)}, feeler.length, filter);
            if (!hit) continue;
            raycasting = true;
            // Nearer hits push harder, away from their side: 5 along a 20 long tight ray gives
            // 0.75. Equal hits on both sides cancel out.
            rayInput -= side * feeler.strength * (1 - hit->distance / feeler.length);
        }
    }
    // A single wide ray pushes with at most 0.5, so it cannot overrule the navigator alone.
    ignoreWaypointNow = raycasting && std::abs(rayInput) > 0.5f;
}

void AiCarDriver::feedCar() {
    CarController& car = *carController;
    const bool forwards = car.direction == 1;
    // The throttle fades over the last tenth below the limit: with a maximum of 100 it is full up
    // to 90, half at 95 and 0 at 100.
    const float allowed = limitSpeed ? clamp01(10 * (1 - shareOfLimit(car.speed(), maximumSpeed))) : 1;
    car.throttle = forwards ? gasInput * allowed : 0;
    // In reverse the brake pedal drives the car backwards, so it receives the gas.
    car.brake = forwards ? brakeInput : gasInput;
    car.steer = smoothedSteer ? std::lerp(car.steer, steerInput, clamp01(20 * time::frame())) : steerInput;
}

void AiCarDriver::recoverWhenStuck() {
    CarController& car = *carController;
    // The time adds up over separate slow spells. From 2 seconds the car reverses; at 4 seconds,
    // or at 25 km/h, it goes forwards again and the time is cleared.
    if (car.speed() <= StuckSpeed && glm::dot(rigid->velocity(), self().forward()) < 1)
        resetTime += time::frame();
    if (resetTime >= ReverseAfter) car.direction = -1;
    if (resetTime >= ForwardAfter || car.speed() >= UnderWaySpeed) {
        car.direction = 1;
        resetTime = 0;
    }
}

void AiCarDriver::onCollision(const Contact& contact) {
    // `check` keeps further contacts from starting more timers while the car is backing away.
    if (check || !contact.other.hasTag("road") || !self().hasTag("Enemy")) return;
    carController->direction = -1;
    check = true;
    after(3.0f, &AiCarDriver::directions);
}

void AiCarDriver::directions() {
    carController->direction = 1;
    // Stuck time left at 2 seconds or more would make the next step reverse the car again.
    resetTime = 0;
    check = false;
}

void AiCarDriver::onTrigger(const Contact& contact) {
    if (const auto* zone = contact.other.tryGet<BrakeZone>()) {
        inBrakeZone = true;
        maximumSpeedInBrakeZone = zone->targetSpeed;
    }
}

void AiCarDriver::onTriggerEnd(const Contact& contact) {
    if (!contact.other.has<BrakeZone>()) return;
    inBrakeZone = false;
    maximumSpeedInBrakeZone = 0;
}

}  // namespace roadshow
