#pragma once

#include <cstdint>

/// Game time runs at `scale()` times real time and drives physics, tweens, delays and waits.
namespace platform::time {

inline constexpr float Step = 0.02f;         ///< Game time of one physics step.
inline constexpr float LongestFrame = 0.1f;  ///< Real time beyond this is dropped, so a stall causes no leap.

float frame();      ///< Game time of this frame; `Step` during a physics step.
float realFrame();  ///< Real time of this frame.
double now();       ///< Game time since the world began.
double realNow();
std::uint64_t frameCount();

float scale();
void setScale(float scale);

}  // namespace platform::time
