// The ways in which a level ends. Whatever detects the end does its own work first (freezes the vehicle,
// hides its controls, sets `gamewin` or `gameover`) and runs one of these steps a moment later.
#pragma once

#include "core/level/game_controller.h"

namespace roadshow {

/// The level controller on "GamePlay".
GameController& levelController();

/// Sets `gamewin`, and puts on the clock the five seconds that some missions add to a win.
void markWonWithExtraTime();

/// The usual way to the level-complete dialog. If the level stands failed, the win is held back until the
/// player continues. `timedOut` is what it opens instead when the level was marked as timed out.
void endStep(FailDialog timedOut = FailDialog::TimeOver);
/// Wins the level unless it is failed, timed out or paused.
void guardedEndStep();
/// An end step that also sets `gamewin`, or `time` when it opens the time-over dialog.
void completingEndStep();

/// Whether a failure counts now: the level is neither won, paused nor timed out.
bool canFail();
/// Opens a fail dialog if the level can fail. A level that is already lost but paused gets it on resuming.
void failStep(FailDialog dialog = FailDialog::GameOver);
/// A fail step that first sets `gameover` and `popcheck`, if the level can fail.
void latchingFailStep();

/// Whether a mission may begin its fade: the level is neither failed, timed out nor paused.
bool canFade();

}  // namespace roadshow
