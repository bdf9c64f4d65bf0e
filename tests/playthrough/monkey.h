#pragma once

#include "tests/playthrough/referee.h"

namespace roadshow {

/// A player who does anything at all, with several fingers and the keys, at uneven frame times.
class Monkey {
public:
    Monkey(Driver& driver, Referee& referee, std::uint64_t seed)
        : driver_(driver), referee_(referee), dice_(seed) {}

    /// Presses whatever is on the screen, the screen itself and any key. Seconds are real ones.
    void roam(float seconds);
    /// Keeps to the level: drives flat out and anywhere, works its buttons, pauses, resumes and continues.
    void runWild(float seconds);
    /// After each frame of someone else's play: pauses now and then, above all just as something happens.
    void meddle();

private:
    /// Numbered clear of the driver's.
    enum Finger { PauseFinger = 1'000'000, PedalFinger, OtherFinger, SpareFinger };
    /// Changes when a trigger, a cut-scene, a win or a loss does.
    using Situation = std::tuple<bool, bool, bool, bool, Object>;

    void frames(int count);
    void press(int finger, Object control);
    void tap(Object control);
    void pressAnything();
    void driveAnyhow();
    void pressInLevel();
    void sitOutPause();

    Driver& driver_;
    Referee& referee_;
    Dice dice_;
    Situation situation_;
    bool fingerOnPause_ = false;
};

}  // namespace roadshow
