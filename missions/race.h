// A race against one computer-driven car: its opening shots, its progress bars and its finish.
#pragma once

#include "core/state/engine.h"

namespace roadshow {

/// Cuts through four shots of the grid, then starts the race.
class Racecam final : public Component {
public:
    static constexpr float ShotTime = 3;
    static constexpr float LastShotTime = 1;
    static constexpr float IntroTime = 3 * ShotTime + LastShotTime;

    Objects cams;    ///< The first is showing as the scene begins, and the fourth stays on.
    Object gamplay;  ///< Carries the level controller and the `RaceStatus`.

    void next();
    void next1();
    void next2();
    void next3();

private:
    void onStart() override;
    void cutTo(int shot);
};

/// Shows on two bars how much of the way to the finish, as the crow flies, each racer has covered.
class RaceStatus final : public Component {
public:
    Objects Player;  ///< The cars, then the bikes.
    Objects Enemy;   ///< By `GameController::Opponent`.
    Object player;   ///< Picked from the list at the start, like the next.
    Object enemy;
    Object endingpoint;
    Object slider1;  ///< The player's bar.
    Object slider2;  ///< The opponent's.

private:
    void onStart() override;
    void onFrame() override;

    // Distances to the finish: the player's and the opponent's, now and at the start.
    float zDist = 0;
    float zDist1 = 0;
    float zDistst = 0;
    float zDistst1 = 0;
};

/// On both racers, which are tagged "Player" and "Enemy": the first into the trigger tagged "Point" has won.
class RaceComplete final : public Component {
public:
    /// Slots of `controls`. Those before `FirstReadout`, and `LevelButtons`, are hidden by scaling.
    enum Control { Wheel = 4, Tools, FirstReadout, LevelButtons = 12 };

    Objects controls;
    Object fireworks;
    Object cam;  ///< Carries the `camermove` that circles the winner.

    void off();     ///< Hides the controls and the HUD.
    void false1();  ///< Stops the winner where it is.
    void wait();    ///< Ends the race as won.
    void wait1();   ///< Ends it as lost.

private:
    void onStart() override;
    void onTrigger(const Contact& contact) override;
    void win();
    void lose();
};

}  // namespace roadshow
