#pragma once

#include <string>

#include "platform/math/math.h"

namespace platform {

/// The screen as the simulation sees it, and what it wishes of the window, which follows where there is one.
/// Screen points are pixels from the bottom left corner.
struct Screen {
    int width = 1280;
    int height = 720;
    int displayWidth = 1920;
    int displayHeight = 1080;

    int targetFrameRate = 30;
    bool verticalSync = false;
    bool landscapeOnly = false;
    bool fullScreen = false;
    bool cursorVisible = true;
    bool cursorLocked = false;
    bool quitRequested = false;

    Vec2 size() const { return {width, height}; }
    float aspect() const { return static_cast<float>(width) / static_cast<float>(height); }
    /// Leaves full screen for a window of this size, and enters it at the display's resolution.
    void setWindowed(int windowWidth, int windowHeight);
    void setFullScreen();
};

Screen& screen();

}  // namespace platform
