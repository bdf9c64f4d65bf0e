// Enemies and dangers that act on their own.
#pragma once

#include "core/state/engine.h"

namespace roadshow {

/// A launcher that sends a homing missile from its child "AiRocket" a while after the player enters its zone.
class aiweaponsystem final : public Component {
public:
    void wait();  ///< Launches.
    void ok();    ///< Lets it be armed again.

private:
    void onFrame() override;
    void onTriggerStay(const Contact& contact) override;

    Object proj1;  ///< The latest missile.
    Object player;
    bool check = false;  ///< Armed, or reloading.
};

/// A falling piece, which turns into `part` where it lands on something tagged "floor".
class misspart final : public Component {
public:
    Template part;

private:
    void onCollision(const Contact& contact) override;
};

/// The trigger of a chasing car: each touch of the player's car, tagged "myCar", costs health.
class PlayerHealth final : public Component {
public:
    /// What a touch costs at the chaser's speed in km/h.
    static constexpr float damage(int level, float speed) {
        const bool fast = speed > 30;
        return level <= 7 ? (fast ? 0.2f : 0.1f) : (fast ? 0.125f : 0.0675f);
    }

    Object bar;    ///< Carries the sprite that shows the player's health.
    Object aicar;  ///< The chaser: a `SimpleCar` with its driver.

private:
    void onFrame() override;
    void onTrigger(const Contact& contact) override;

    float carspeed = 0;
};

/// A creature that walks at its target and fails the level by seizing the player's car.
class attack final : public Component {
public:
    Object Target;

    void wait();  ///< Fails the level, a moment after the seizure.

private:
    void onPhysicsStep() override;
    void onCollision(const Contact& contact) override;

    float speed = 3;
    bool check = false;  ///< Has seized the car.
};

/// Someone who runs along a path, and stands still while the player is close.
class enemystop final : public Component {
public:
    Object ani;       ///< Has the clip "run".
    Objects players;  ///< The player's vehicle in control set 1, and in the others.

    void wait();  ///< Stands it upright.

    const Operations& operations() const override;

private:
    void onStart() override { self().setLocalRotation(platform::NoRotation); }
    void onFrame() override;

    float zDist = 0;  ///< How far off the player is.
};

}  // namespace roadshow
