#pragma once

#include <vector>

#include "platform/runtime/component.h"

namespace platform {

/// A sprung wheel of a vehicle whose origin is on the ground between its wheels.
struct Wheel {
    Object
        model;  ///< A direct child, placed at the hub as it stands at rest. It is spun, steered and sprung.
    float radius = 0.35f;
    bool steers = false;
};

/// A car, or anything else that rolls on three or more wheels. Needs a `Body` and a collider on its object;
/// an `AudioSource` in `engine` follows the revs. Suspension and grip are derived from the mass and the
/// wheels.
class CarController final : public Component {
public:
    std::vector<Wheel> wheels;  ///< The front left one first.
    float topSpeed = 120;       ///< km/h.
    float acceleration = 6;     ///< Metres a second squared, from rest.
    float steeringLock = 34;    ///< Degrees at walking pace; it eases with speed.
    Object engine;
    bool playerDriven = false;  ///< Takes its inputs from the on-screen controls.
    bool canControl = true;     ///< Off, it takes no input and brakes to a stop.

    float throttle = 0;  ///< 0 to 1.
    float brake = 0;     ///< 0 to 1. Held at a standstill, it backs up.
    float steer = 0;     ///< -1 left to 1 right.
    int direction = 1;   ///< 1 forward, -1 reverse.

    float speed() const;         ///< km/h, never negative.
    float forwardSpeed() const;  ///< km/h, negative when backing up.
    bool changingGear() const;
    bool onGround() const;
};

/// What the on-screen driving controls tell the player's car.
struct DrivingControls {
    float throttle = 0;
    float brake = 0;
    float steer = 0;
    bool useSteeringWheel = false;
};

DrivingControls& drivingControls();

/// Makes the `Button` on its object a pedal or a steering button.
class DrivingButton final : public Component {
public:
    enum class Role { Throttle, Brake, Left, Right };

    explicit DrivingButton(Role role) : role(role) {}

    Role role;
};

/// The on-screen steering wheel. Needs a `TouchArea`; a finger to one side of its centre steers that way.
class SteeringWheel final : public Component {
public:
    Object rim;  ///< Turned to show the steering.
};

/// An ordered loop of points for a computer driver.
class Waypoints final : public Component {
public:
    Objects points;
};

/// On a trigger: computer drivers slow down to this speed in it.
class BrakeZone final : public Component {
public:
    float targetSpeed = 50;  ///< km/h.
};

}  // namespace platform
