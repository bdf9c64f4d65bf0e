// The hold buttons of the working machines. Each press sends one part toward a limit, and its release halts
// it.
#pragma once

#include "core/state/game_manager.h"
#include "platform/tween/tween.h"

namespace roadshow {

/// Sets a part turning steadily toward local angles, also if its last turn was paused.
void workJoint(Object part, Tween turn);
/// Tells the missions how the tool stands.
void signalTool(bool up, bool down);

/// The excavator: its cab swings, and its boom, dipper and bucket bend.
class excavatorMove final : public Component {
public:
    Object fingers;         ///< The bucket, about x.
    Object turn;            ///< The cab, about z.
    Object hand;            ///< The dipper, about x.
    Object arm;             ///< The boom, about x.
    Object colliderFinger;  ///< The bucket's collider, there only while a bucket button is held.
    Object map;             ///< Kept hidden.

    void fingersUp();
    void fingersDown();
    void pauseFingers();
    void rightTurn();
    void leftTurn();
    void pauseTurn() { tween::stop(turn); }
    void armDown();
    void armUp();
    void pauseArm() { tween::stop(arm); }
    void handUp();
    void handDown();
    void pauseHand() { tween::stop(hand); }
    void disableControls() {}

    const Operations& operations() const override;

private:
    void onStart() override { map.hide(); }
    void onFrame() override { map.hide(); }
};

/// The crane, whose winch runs on once it has been started.
class cranecontroller final : public Component {
public:
    Objects controls;  ///< The first is the winch, which turns about x.

    void up();

    const Operations& operations() const override;

private:
    void nothing() {}
};

/// The lifter's arm of three joints.
class liftercontro final : public Component {
public:
    /// Slots of `controls`, which turn about y, z and x.
    enum Part { Boom, Column, Jib };

    Objects controls;

    void up();
    void down();
    void stop() { tween::pause(controls[Boom]); }
    void right();
    void left();
    void stop1() { tween::pause(controls[Column]); }
    void up1();
    void down1();
    void stop2() { tween::pause(controls[Jib]); }

    const Operations& operations() const override;
};

/// The forklift's fork.
class liftercontroller final : public Component {
public:
    // In the space of the fork's parent.
    static constexpr float Lowered = 0.1f;
    static constexpr float Raised = 0.2f;
    static constexpr float Speed = 0.05f;

    Object up1;  ///< The fork.

    void up();
    void down();
    void up2();   ///< Either button is let go.
    void wait();  ///< The fork counts as lowered, a moment after the press.

    const Operations& operations() const override;

private:
    void slideTo(float height);
};

}  // namespace roadshow
