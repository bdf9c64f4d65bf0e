#pragma once

#include <vector>

#include "platform/runtime/component.h"
#include "platform/vehicles/gearbox.h"

namespace platform {

class Chassis;

/// A sprung wheel of a vehicle whose origin is on the ground between its wheels.
struct Wheel {
    /// A direct child, placed at the hub as it stands at rest. It is spun, steered and sprung.
    Object model;
    float radius = 0.35f;
    bool steers = false;
};

/// What all that rolls has in common. It needs a `Body` and a collider on its object; suspension and grip are
/// derived from the mass and the wheels. Disabled, it coasts to a stop on its wheels.
class Vehicle : public Component {
public:
    float speed() const;         ///< km/h, never negative.
    float forwardSpeed() const;  ///< km/h, negative when backing up.
    bool onGround() const;

    /// The radius in metres of the bend that full lock gives at a speed in km/h. Half lock doubles it.
    float turningRadiusAt(float speed) const;
    /// The highest speed in km/h at which it can take a bend of this radius.
    float speedForRadius(float radius) const;
    /// The steering, -1 to 1, whose arc passes through a point of the world; full lock for one behind.
    float steeringTowards(Vec3 point) const;

protected:
    Chassis& fitChassis(const std::vector<Wheel>& wheels);
    Chassis& fitted() const;

private:
    void onDisable() override;

    Chassis* chassis_ = nullptr;
};

/// A car, or anything else that rolls on three or more wheels. An `AudioSource` in `engine` follows the revs.
class CarController final : public Vehicle {
public:
    std::vector<Wheel> wheels;  ///< The front left one first.
    float topSpeed = 120;       ///< km/h.
    float acceleration = 6;     ///< Metres a second squared, from rest.
    float steeringLock = 34;    ///< Degrees at walking pace; it eases with speed.
    Object engine;
    bool playerDriven = false;  ///< Takes its inputs from the on-screen controls.
    bool canControl = true;     ///< Off, it takes no input and brakes to a stop.

    float throttle = 0;  ///< 0 to 1.
    float brake = 0;     ///< 0 to 1. In reverse the pedals change places: this one backs up.
    float steer = 0;     ///< -1 left to 1 right.
    /// 1 forward, -1 reverse. The player's car changes by itself, when the pedal that stopped it stays down.
    int direction = 1;

    bool changingGear() const { return gearbox_.changing(); }

private:
    void onCreate() override;
    void onPhysicsStep() override;
    void onFrame() override;
    void readControls();

    Gearbox gearbox_;
    ReverseSelector selector_;
};

/// Unpowered wheels under a cart that a `Joint` ties to whatever tows it. One axle is enough.
class Trailer final : public Vehicle {
public:
    std::vector<Wheel> wheels;

private:
    void onCreate() override;
};

/// What the on-screen driving controls tell the player's car.
struct DrivingControls {
    float throttle = 0;
    float brake = 0;
    float steer = 0;  ///< Where the player wants it; the vehicle takes a moment to get there.
    bool useSteeringWheel = false;
};

DrivingControls& drivingControls();

/// Makes the `TouchArea` on its object a pedal or a steering button.
class DrivingButton final : public Component {
public:
    enum class Role { Throttle, Brake, Left, Right };

    explicit DrivingButton(Role role) : role(role) {}

    Role role;

private:
    void onPress(Vec2) override { hold(true); }
    void onRelease(Vec2) override { hold(false); }
    void onDisable() override { hold(false); }
    void hold(bool held);

    bool held_ = false;
};

/// The on-screen steering wheel. Needs a `TouchArea`; a finger to one side of its centre steers that way.
class SteeringWheel final : public Component {
public:
    Object rim;  ///< Turned to show the steering.

private:
    void onPress(Vec2 finger) override { onDrag(finger); }
    void onDrag(Vec2 finger) override;
    void onRelease(Vec2) override { letGo(); }
    void onDisable() override { letGo(); }
    void onFrame() override;
    void letGo();

    bool held_ = false;
    float shown_ = 0;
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
