// Hiding and showing the HUD, for everything that interrupts play.
#pragma once

#include <initializer_list>

#include "core/state/game_manager.h"

namespace roadshow::hud {

void showClock(bool shown);
/// Its picture and its touch.
void showPauseButton(bool shown);
/// Its touch only.
void enablePauseButton(bool enabled);
void showClockAndPause(bool shown);
/// The same, and the clock runs only while it is shown.
void runClock(bool running);
void stopClockTicking();

// Controls are hidden in two ways: by scaling them to zero, and by deactivating them.
void scaleItems(const Objects& list, std::initializer_list<int> slots, float scale);
void showItems(const Objects& list, std::initializer_list<int> slots, bool shown);

/// The first four slots of every list of driving controls.
enum DrivingSlot { Forward, Backward, SteerLeft, SteerRight };

/// Scales all four driving buttons.
void scaleDrivingButtons(const Objects& list, float scale);
/// Scales the steering of the live control set: the pair of buttons in set 1, otherwise the wheel.
void scaleSteering(const Objects& list, int wheelSlot, float scale);

/// One frame of a wait that cannot be paused: shows the bar, and fills it at so much a second. True once
/// full.
bool fillWaitBar(Object bar, Object fill, float& progress, float speed);
/// Empties and hides it.
void clearWaitBar(Object bar, Object fill, float& progress);

/// Fills the tank, and the gauge that is a sprite on `gauge`.
void refuel(Object gauge);

}  // namespace roadshow::hud
