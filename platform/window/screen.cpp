/*
 * Records the wished mode and size; the window takes them up at its next follow.
 */
#include "platform/window/screen.h"

#include "platform/runtime/service.h"

namespace platform {

void Screen::setWindowed(int windowWidth, int windowHeight) {
    fullScreen = false;
    // At least one pixel, so that aspect() cannot divide by zero.
    width = std::max(windowWidth, 1);
    height = std::max(windowHeight, 1);
}

void Screen::setFullScreen() {
    fullScreen = true;
    width = displayWidth;
    height = displayHeight;
}

Screen& screen() {
    return service<Screen>();
}

}  // namespace platform
