/*
 * Links the controllers to the Chassis that moves them: it is created once in onCreate, and its
 * settings and command are refreshed on each physics step. Public speeds are in km/h and the
 * Chassis works in metres a second, so values are converted on the way in and out. Speed queries
 * answer 0 before there is a Chassis, but fitted() throws.
 */
#include "platform/vehicles/car.h"

#include "platform/runtime/time.h"
#include "platform/vehicles/chassis.h"

namespace platform {

Chassis& Vehicle::fitChassis(const std::vector<Wheel>& wheels) {
    if (wheels.empty()) throw Missing("wheels");
    chassis_ = &self().add<Chassis>(wheels, self());
    return *chassis_;
}

Chassis& Vehicle::fitted() const {
    if (!chassis_) throwMissingReference(typeid(Chassis));
    return *chassis_;
}

void Vehicle::onDisable() {
    // The Chassis goes on stepping by itself, so a command left in place would keep driving the
    // vehicle.
    if (chassis_) chassis_->command = {};
}

float Vehicle::speed() const {
    return chassis_ ? chassis_->speed() * KmhPerMetreSecond : 0;
}

float Vehicle::forwardSpeed() const {
    return chassis_ ? chassis_->forwardSpeed() * KmhPerMetreSecond : 0;
}

bool Vehicle::onGround() const {
    return !chassis_ || chassis_->onGround();
}

float Vehicle::turningRadiusAt(float speed) const {
    return fitted().turningRadiusAt(speed / KmhPerMetreSecond);
}

float Vehicle::speedForRadius(float radius) const {
    float low = 0, high = 512;
    // Halves the range, as the radius grows with speed. Ten rounds take 512 down to 0.5, and the
    // low end is returned so as not to overshoot; a bend tighter than full lock allows gives 0.
    while (high - low > 0.5f) {
        const float middle = (low + high) / 2;
        (turningRadiusAt(middle) > radius ? high : low) = middle;
    }
    return low;
}

float Vehicle::steeringTowards(Vec3 point) const {
    const Vec3 way = flat(point - self().position());
    const float bearing = signedAngle(yawOf(way) - yawOf(self().forward()));
    if (std::abs(bearing) > 90) return std::copysign(1.0f, bearing);
    // The arc through a point 20 m away at 30 degrees has curvature 2 * 0.5 / 20 = 0.05. If full
    // lock gives a 10 m radius, that takes half lock.
    const float curvature = 2 * std::sin(glm::radians(bearing)) / std::max(glm::length(way), 0.1f);
    return std::clamp(curvature * turningRadiusAt(speed()), -1.0f, 1.0f);
}

void CarController::onCreate() {
    fitChassis(wheels).steeringLock = steeringLock;
}

void CarController::readControls() {
    const DrivingControls controls = canControl ? drivingControls() : DrivingControls{};
    throttle = controls.throttle;
    brake = controls.brake;
    direction = selector_.select(throttle, brake, forwardSpeed());
    steer = fitted().easedSteering(steer, controls.steer);
}

void CarController::onPhysicsStep() {
    if (playerDriven) readControls();
    Chassis& chassis = fitted();
    chassis.topSpeed = topSpeed / KmhPerMetreSecond;
    chassis.acceleration = acceleration;
    chassis.steeringLock = steeringLock;
    chassis.forgiving = playerDriven;
    if (canControl) {
        chassis.press(throttle, brake, direction);
        chassis.command.steer = std::clamp(steer, -1.0f, 1.0f);
    } else {
        // Also zeroes drive and steer, so the wheels straighten while it brakes.
        chassis.command = {.brake = 1};
    }
    gearbox_.step(speed(), topSpeed, std::abs(chassis.command.drive), onGround());
}

void CarController::onFrame() {
    gearbox_.sound(engine);
}

void Trailer::onCreate() {
    fitChassis(wheels).kind = Chassis::Kind::Trailer;
}

}  // namespace platform
