#pragma once

#include <cstdint>

namespace platform {
class Object;
}

/// Game time runs at `scale()` times real time and drives physics, tweens, delays and waits.
///
/// The scene can be held, as a game's pause holds it. Its game time then stands still: no physics step runs,
/// and none of its per-frame calls, delayed calls, routines, tweens or timed destructions moves on, until it
/// is let go, and then each goes on from where it stood. The objects that run through a hold
/// (`Object::runThroughHolds`, and all that is kept across scenes) keep a game time of their own, which does
/// not stop. Drawing and sound go on for all.
namespace platform::time {

inline constexpr float Step = 0.02f;         ///< Game time of one physics step.
inline constexpr float LongestFrame = 0.1f;  ///< Real time beyond this is dropped, so a stall causes no leap.

/// Game time of this frame; `Step` during a physics step. Both read the clock of the component whose
/// callback runs, and otherwise the scene's.
float frame();
double now();
/// Game time on the clock that no hold stops: all the game time that has passed.
double nowThroughHolds();
float realFrame();  ///< Real time of this frame.
double realNow();
std::uint64_t frameCount();

float scale();
void setScale(float scale);

/// Whether this frame is held.
bool held();
/// Holds or lets go from the next frame on, so that each frame of the scene runs whole or not at all.
/// Loading a scene lets go.
void setHeld(bool held);
/// Whether the hold stops this object now.
bool holds(Object object);
/// Game time of this frame on the object's clock: 0 while the hold stops it.
float frameOf(Object object);

}  // namespace platform::time
