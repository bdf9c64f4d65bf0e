/*
 * Each physics step turns the rider's inputs into limits, pedals and steering for the Chassis that
 * moves the bike, then steps the gearbox on the resulting drive, which is sounded once a frame.
 */
#include "platform/vehicles/bike.h"

#include "platform/runtime/time.h"
#include "platform/vehicles/chassis.h"

namespace platform {

int BikeController::gear() const {
    return direction_ < 0 ? 0 : gearbox_.gear();
}

bool BikeController::movingBackward() const {
    return forwardSpeed() < -0.5f;
}

void BikeController::onCreate() {
    front.steers = true;
    Chassis& frame = fitChassis({front, rear});
    frame.kind = Chassis::Kind::Bike;
    frame.steeringLock = 28;
    frame.leaning = chassis;
    frame.handlebar = handlebar;
}

void BikeController::onPhysicsStep() {
    Chassis& frame = fitted();
    frame.topSpeed = topSpeed / KmhPerMetreSecond;
    frame.acceleration = power / 10;
    frame.fallen = crashed;
    frame.forgiving = playerRidden;

    const float throttle = crashed ? 0 : forwardInput, brake = crashed ? 0 : -backInput;
    // The direction is settled before press(), which swaps the two pedals when it is negative.
    direction_ = selector_.select(throttle, brake, forwardSpeed());
    frame.press(throttle, brake, direction_);
    // A crash asks for straight steering, so the front wheel eases back to centre instead of
    // staying turned.
    const float wanted = crashed ? 0 : std::clamp(steerInput, -1.0f, 1.0f);
    frame.command.steer = steering_ = frame.easedSteering(steering_, wanted);
    gearbox_.step(speed(), topSpeed, std::abs(frame.command.drive), onGround());
}

void BikeController::onFrame() {
    gearbox_.sound(engine);
}

}  // namespace platform
