#pragma once

#include "platform/vehicles/suspension.h"

namespace platform {

/// How everything on wheels moves. The tyres act on the body as a whole, at its centre of mass: it goes where
/// it is steered, and no bend can tip it over. It is a component of its own so that it carries the vehicle on
/// when the controller is disabled.
class Chassis final : public Component {
public:
    enum class Kind { Car, Bike, Trailer };

    /// What the driver asks for, until the next change.
    struct Command {
        float drive = 0;  ///< -1 backwards to 1 forwards.
        float brake = 0;
        float steer = 0;
    };

    explicit Chassis(const std::vector<Wheel>& wheels, Object vehicle);

    Kind kind = Kind::Car;
    Command command;
    float topSpeed = 0;  ///< Metres a second, like all speeds here.
    float acceleration = 0;
    float steeringLock = 34;
    bool fallen = false;     ///< A bike that is no longer held up.
    bool forgiving = false;  ///< The player's: a wall that it scrapes lets it go, unless it is left there.
    Object leaning;          ///< A bike's model.
    Object handlebar;

    /// Sets the drive and the brake from two pedals, which change places in reverse.
    void press(float throttle, float brake, int direction);

    /// One step of turning the wheels from `steer` towards what an on-and-off button asks for.
    float easedSteering(float steer, float wanted) const;

    float speed() const;
    float forwardSpeed() const;
    bool onGround() const;
    float turningRadiusAt(float speed) const;

private:
    /// The body's motion while a step works on it.
    struct Motion {
        Vec3 velocity, spin;
        Vec3 right, up, forward;
    };

    void onPhysicsStep() override;
    void onAfterFrame() override;

    void roll(Motion& motion);
    void trail(Motion& motion, Vec3 ahead, Vec3 across) const;
    void rememberWall();
    float rubbedOff(float speed) const;
    float nextSpeed(float speed, float slopePull, float grip) const;
    float wantedYawRate(float speed, float slip, Vec3 ahead, Vec3 across) const;
    void sway(Motion& motion, float forwardPush, float sidePush) const;
    void fly(Motion& motion) const;
    void getUp(Motion& motion);
    void topple(Motion& motion) const;

    std::shared_ptr<physics::Actor> kept_;  ///< In case the `Body` is taken off the object.
    physics::Actor& actor_;
    Suspension suspension_;
    float strandedFor_ = 0;
    float rightingFor_ = 0;
    float lean_ = 0;
    Vec3 wall_{0};  ///< The normal of the wall that it last slid along, for a moment after.
    float sinceWall_ = 0;
    std::optional<Quat> handlebarRest_;
};

}  // namespace platform
