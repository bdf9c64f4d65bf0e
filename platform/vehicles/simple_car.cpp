/*
 * Drives a car towards a wanted speed and steering, and steers it at a target or round a loop of
 * points. The driver sets both through `drive` in its physics step, and the car keeps them and
 * turns them into chassis commands in its own. Speeds are km/h here, but the chassis takes metres
 * a second.
 */
#include "platform/vehicles/simple_car.h"

#include "platform/runtime/time.h"
#include "platform/vehicles/chassis.h"

namespace platform {
namespace {

constexpr float SlowestTurn = 14;  ///< km/h.
constexpr float StuckSpeed = 2;
constexpr float StuckTime = 1.2f;
constexpr float BackingSpeed = 14;
constexpr float BackingTime = 1.3f;
constexpr float DetourTime = 1.3f;  ///< Straight on after backing out, to get past what was in the way.
constexpr float GentleBraking = 6;

}  // namespace

void SimpleCar::drive(float wantedSpeed, float steer) {
    wantedSpeed_ = wantedSpeed;
    steer_ = std::clamp(steer, -1.0f, 1.0f);
}

void SimpleCar::onCreate() {
    fitChassis(wheels);
}

void SimpleCar::onPhysicsStep() {
    Chassis& chassis = fitted();
    chassis.topSpeed = topSpeed / KmhPerMetreSecond;
    chassis.acceleration = acceleration;
    const float way = wantedSpeed_ < 0 ? -1.0f : 1.0f;
    const float lacking = (wantedSpeed_ - forwardSpeed()) * way;
    // Wanting 50, it drives fully up to 50, eases off to nothing at 51 and brakes from there, half
    // at 56 and fully at 61. Zero is a case apart, since a standing car would otherwise get full
    // drive.
    chassis.command.drive = wantedSpeed_ == 0 ? 0 : way * clamp01(lacking + 1);
    chassis.command.brake = clamp01((-lacking - 1) / 10);
    chassis.command.steer = approach(chassis.command.steer, steer_, 5 * time::Step);
}

void SimpleCarDriver::onStart() {
    const auto distance = [&](Vec3 point) { return glm::distance(point, self().position()); };
    next_ = std::ranges::min_element(route, {}, distance) - route.begin();
    // A nearest point that lies behind is passed over. This can step past the end, which the
    // remainder in `followRoute` wraps round.
    if (!route.empty() && glm::dot(route[next_] - self().position(), self().forward()) < 0) ++next_;
}

void SimpleCarDriver::onDisable() {
    // The car would otherwise keep to the last order it was given.
    if (auto* car = self().tryGet<SimpleCar>()) car->drive(0, 0);
}

void SimpleCarDriver::onPhysicsStep() {
    auto& car = self().get<SimpleCar>();
    if (target) {
        makeFor(car, target.position(), car.topSpeed);
    } else if (!route.empty()) {
        followRoute(car);
    } else {
        car.drive(0, 0);
    }
}

void SimpleCarDriver::followRoute(SimpleCar& car) {
    const Vec3 point = route[next_ % route.size()];
    const Vec3 way = flat(point - self().position());
    const Vec3 onward = flat(route[(next_ + 1) % route.size()] - point);
    const float corner = std::abs(signedAngle(yawOf(onward) - yawOf(way)));
    const float turnIn = 3 + 0.12f * car.speed();
    const float room = glm::length(way) - turnIn;
    if (room < 0) ++next_;

    // The arc that leaves one leg and joins the next `turnIn` metres from the corner: 9 metres
    // before a right angle give a radius of 9. The limits keep a hairpin and a straight from
    // extreme values.
    const float bendRadius = turnIn / std::max(std::tan(glm::radians(std::min(corner, 170.0f)) / 2), 0.01f);
    const float bendSpeed = std::max(car.speedForRadius(bendRadius), SlowestTurn) / KmhPerMetreSecond;
    // The speed from which gentle braking still reaches the bend speed in time: for 5 m/s with 20
    // metres left, sqrt(25 + 2 * 6 * 20) is about 16 m/s.
    makeFor(car, point,
            std::sqrt(bendSpeed * bendSpeed + 2 * GentleBraking * std::max(room, 0.0f)) * KmhPerMetreSecond);
}

void SimpleCarDriver::makeFor(SimpleCar& car, Vec3 point, float speed) {
    // Aimed at from close by, so that it turns towards a far point at once and not in a long arc.
    const Vec3 here = self().position();
    const Vec3 aim = approach(here, point, 4 + 0.2f * car.speed());
    const float steer = car.steeringTowards(aim);
    if (escapeLeft_ > 0) {
        escapeLeft_ -= time::Step;
        return escapeLeft_ > DetourTime ? car.drive(-BackingSpeed, escapeSteer_) : car.drive(speed, 0);
    }
    // Half the top speed is the limit for a very slow car, which would otherwise count as stuck at
    // full speed.
    stuckFor_ = car.speed() < std::min(StuckSpeed, car.topSpeed / 2) ? stuckFor_ + time::Step : 0;
    if (stuckFor_ > StuckTime) {
        stuckFor_ = 0;
        escapeLeft_ = BackingTime + DetourTime;
        // In reverse, opposite lock swings the nose to the side it wanted to turn to.
        escapeSteer_ = steer < 0 ? 1 : -1;
    }

    const Vec3 way = flat(point - here);
    const float offCourse = std::min(std::abs(signedAngle(yawOf(way) - yawOf(self().forward()))), 90.0f);
    // The circle that starts along the heading and passes through the point: 10 metres away and 30
    // degrees off give 10 / (2 * 0.5) = 10 metres.
    const float arcRadius =
        std::min(glm::length(way), 25.0f) / std::max(2 * std::sin(glm::radians(offCourse)), 0.01f);
    car.drive(std::min({speed, car.topSpeed, std::max(car.speedForRadius(arcRadius), SlowestTurn)}), steer);
}

}  // namespace platform
