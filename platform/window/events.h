#pragma once

#include <map>

#include "platform/window/window.h"

namespace platform {

/// Turns SDL's events into the world's input.
class EventPump {
public:
    void pump(const Window& window);

private:
    void onMouseButton(const SDL_MouseButtonEvent& event, const Window& window);
    void onFinger(const SDL_TouchFingerEvent& event);

    /// The system's numbers for fingers can be anything; ours are small.
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers_;
    int nextFinger_ = 0;
};

}  // namespace platform
