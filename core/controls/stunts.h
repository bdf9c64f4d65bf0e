// What the stunt courses do to the player's vehicle. Their forces are fixed and last one physics step, so the
// vehicle's mass decides how far it flies.
#pragma once

#include "core/state/game_manager.h"

namespace roadshow {

/// Things tagged "force" push the vehicle: a bumper to its right, a boost pad ahead. A "slow" zone slows
/// time.
class force final : public Component {
public:
    static constexpr float Bump = 40'000;
    static constexpr float Boost = 800'000;   ///< Only within ten degrees of north, east, south or west.
    static constexpr float SlowTime = 0.35f;  ///< Game time.

    static bool boostsAt(float yaw);

    void wait();  ///< Ends the slow motion.

private:
    void onCollision(const Contact& contact) override;
    void onTrigger(const Contact& contact) override;
};

/// A weightless roll from a gate tagged "force" to one tagged "force1", and again from "force2" to "force3".
class freez final : public Component {
public:
    static constexpr float LandingMass = 1000;
    static constexpr float Twist = 15'000;  ///< Times the frame time, it is the torque at a gate.
    static constexpr float Drag = 0.05f;

    Object player;
    Object camer;         ///< The stunt camera, shown while the vehicle floats.
    Object coll, coll1;   ///< Of the first section: one that is on during it, and one that is off after it.
    Object coll2, coll3;  ///< The same for the second.
    Objects use;          ///< What is shown during each section.

    void wait() { camer.hide(); }

    const Operations& operations() const override;

private:
    void onTrigger(const Contact& contact) override;
    void takeOff(int section, Object colliders);
    void comeDown(int section, Object colliders, Object gate);
};

/// Flips the vehicle off "jump" ramps, and wrecks it at the fourth hit.
class damager final : public Component {
public:
    static constexpr float JumpForce = 100'000;
    static constexpr float LineAtRest = -9.33f;  ///< The local height of `line`.

    Object bar;                 ///< The damage bar's fill...
    Object bar1;                ///< ...and the whole of it.
    Object man;                 ///< Gone when a trap wrecks the vehicle,
    Object fire;                ///< which then burns.
    Object line, line1, line2;  ///< Rise for two seconds at each jump; which do depends on the level.
    Objects controls;           ///< The four driving buttons.
    float barprogress = 1;      ///< The health that is left.

    void hidecontrols();
    void wait1();  ///< Lowers the lines.
    void wait();

private:
    void onStart() override { barprogress = 1; }
    void onFrame() override;
    void onTrigger(const Contact& contact) override;
    void onCollision(const Contact& contact) override;
    void takeHit(Object by);
    void wreck(float failDelay);
    void moveLines(bool up);

    bool fir = false;     ///< The fire is due.
    bool jump = false;    ///< The lines are due to rise.
    Object lastHitBy;     ///< The trap of the crash under way, if any,
    double lastBump = 0;  ///< and when the vehicle last touched it.
};

}  // namespace roadshow
