#include "platform/window/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace platform {

float FramePacer::awaitFrame(int framesPerSecond) {
    if (framesPerSecond > 0) {
        // Counting from when the last frame was due keeps the rate true, but lost time is not made up for.
        due_ = std::max(due_ + Clock::duration{std::chrono::seconds{1}} / framesPerSecond, Clock::now());
        std::this_thread::sleep_until(due_);
    }
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(last_, now)).count();
}

}  // namespace platform
