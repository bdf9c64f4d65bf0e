#pragma once

#include "core/level/fade.h"

namespace roadshow {

/// On the player's vehicle: at each checkpoint it halts the vehicle, and then fades to the level's next stage
/// or ends the level.
class GameWin final : public FadingMission {
public:
    /// Slots of `controls`, after the four driving buttons. A hand-over shows one of the last three.
    enum Control { Wheel = 4, Tools, Extras, MachineSet, LifterSet, SecondSet, ControlCount };
    /// Slots of `camers`.
    enum View { MachineView, LifterView, ApproachView, SecondView, ClosingView, ViewCount };
    /// Slots of `chart`: what takes the vehicle's place, and a second map icon.
    enum Successor { Machine, Lifter, SecondVehicle, MapMarker = 7, SuccessorCount };
    static constexpr int StopCount = 28;

    /// A place in the space of an object's parent.
    struct Pose {
        Vec3 position, euler;
    };
    /// Where the hand-over of level 5 or 14 puts the machine.
    static Pose machinePose(int level);
    /// The height in its parent's space at which the vehicle is handed back.
    static constexpr float HandBackHeight = -4.24f;

    Objects controls;
    Objects stops;  ///< Markers, props and scenes; which is which depends on the level.
    Objects anima;  ///< The first is hidden with the controls.
    Objects chart;
    Objects camers;
    Object map;
    Object timer;        ///< Carries the sound of a hand-back.
    Object man;          ///< Appears at the hand-back of levels 3 and 7.
    Object carcamer;     ///< The vehicle's camera.
    Object liftcontrol;  ///< The buttons that `hide1` shows.

    // Which checkpoints have been passed.
    bool check = false, check1 = false, check2 = false, check3 = false, check4 = false;

    /// The player has been handed on: to the next vehicle at a hand-over, or back to their own at a
    /// hand-back. A level's story gives the controls that go with it from then on.
    bool handedOn() const { return handedOn_; }

    void hide();       ///< The controls and the HUD.
    void lifterun();   ///< The hand-over, at black.
    void hide1();      ///< Stands the vehicle on the stage's lifting spot.
    void animation();  ///< Takes the vehicle out of sight while the stage's scene plays.
    void unhide1();    ///< Hands the vehicle back.
    void wait2();      ///< Halts it beyond the finish line.
    void ok() { after(1, &GameWin::wait); }
    void wait();
    void liftin() {}

    const Operations& operations() const override;

private:
    struct Checkpoint;
    static const Checkpoint Checkpoints[];

    void onStart() override {
        check = check1 = check2 = check3 = check4 = false;
        handedOn_ = false;
    }
    void onTrigger(const Contact& contact) override;

    void pass(const Checkpoint& checkpoint);
    void halt(const Checkpoint& checkpoint);
    void crossFinishLine();
    Routine fade();
    void changeSceneAtBlack();
    void revealSuccessor();

    bool driving_ = true;  ///< The player has controls of some kind.
    bool handedOn_ = false;
};

}  // namespace roadshow
