#pragma once

#include <chrono>

namespace platform {

/// Holds a loop to a frame rate by sleeping.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and returns the real seconds since the last one. A rate of zero or
    /// less sets no limit.
    float awaitFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point last_ = Clock::now();
    Clock::time_point due_ = last_;
};

}  // namespace platform
