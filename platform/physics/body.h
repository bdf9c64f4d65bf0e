#pragma once

#include "platform/runtime/component.h"

namespace platform {

namespace physics {
class Actor;
class Link;
}  // namespace physics

/// A rigid body made of the colliders on its object and on the descendants that have no body of their own.
/// Setting the object's pose moves the body there. It is drawn between its last two steps.
class Body final : public Component {
public:
    enum Lock { MoveX = 1, MoveY = 2, MoveZ = 4, TurnX = 8, TurnY = 16, TurnZ = 32 };

    Body();
    explicit Body(float mass);
    ~Body() override;

    float mass() const;
    void setMass(float mass);
    void setCentreOfMass(Vec3 localPoint);
    void setDrag(float drag);
    void setAngularDrag(float drag);
    bool hasGravity() const;
    void setGravity(bool on);
    void setLocks(int locks);  ///< World axes, `Lock` values or-ed together.
    /// Sweeps its way each step so that it cannot pass through things: for shots.
    void setFast(bool fast);

    /// A frozen body is kinematic: it stops dead, and goes only where its object is put.
    void freeze() { setFrozen(true); }
    void release() { setFrozen(false); }
    void setFrozen(bool frozen);
    bool frozen() const;

    Vec3 velocity() const;
    void setVelocity(Vec3 velocity);
    Vec3 angularVelocity() const;  ///< Radians a second.
    void setAngularVelocity(Vec3 velocity);

    // In world axes. Each acts for the next physics step only.
    void addForce(Vec3 force);
    void addForceAt(Vec3 force, Vec3 worldPoint);
    void addTorque(Vec3 torque);

    /// The simulation's side of it, for the vehicles.
    physics::Actor& actor() const { return *actor_; }
    std::shared_ptr<physics::Actor> sharedActor() const { return actor_; }

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onMoved() override;

    std::shared_ptr<physics::Actor> actor_;
};

/// Ties the body on its object to another at a point, and lets it swing within limits. Added where both
/// stand as they should hang together.
class Joint final : public Component {
public:
    Joint();
    ~Joint() override;

    Object other;
    Vec3 anchor{0};          ///< In this object's space.
    Vec3 swing{30, 70, 10};  ///< Degrees either way about this object's x, y and z.

private:
    void onEnable() override;
    void onDisable() override;

    std::unique_ptr<physics::Link> link_;
};

}  // namespace platform
