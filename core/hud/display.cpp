/*
 * Measures and draws the frame rate, and applies the screen and cursor settings. The counter works
 * in two steps: one callback counts frames and renews the figure once per interval, the other
 * draws the latest figure.
 */
#include "core/hud/display.h"

#include "platform/input/input.h"
#include "platform/ui/overlay.h"
#include "platform/window/screen.h"

namespace roadshow {

void FpsDisplay::onAfterFrame() {
    const double dt = time::now() - startTime;
    ++flameCnt;
    // The second test prevents a division by zero when `interval` is 0 and no time has passed.
    // Otherwise 13 frames in 0.25 seconds give 52.
    if (dt < interval || dt <= 0) return;
    fps = static_cast<int>(flameCnt / dt);
    flameCnt = 0;
    startTime = time::now();
}

void FpsDisplay::onOverlay() {
    const int fontSize = screen().height / 10;
    const auto height = static_cast<float>(fontSize);
    const Vec2 size = screen().size();
    overlay::drawLabel({0, size.y - height, size.x, height}, formatted("FPS:{0}", fps), fontSize,
                       colors::White);
}

void SetFPS::onStart() {
    screen().targetFrameRate = 60;
}

void FullScreenOption::onFrame() {
    if (!input::keyPressed(Key::F5)) return;
    if (screen().fullScreen) {
        screen().setWindowed(1280, 720);
    } else {
        screen().setFullScreen();
    }
}

void CursorLockHide::onFrame() {
    // Set again every frame, so a cursor that another component shows, as OrbitCamera does without
    // a target, is hidden again.
    screen().cursorVisible = false;
    screen().cursorLocked = true;
}

// Without its cursor back, the player could press nothing on the screens that follow.
void CursorLockHide::onDisable() {
    screen().cursorVisible = true;
    screen().cursorLocked = false;
}

}  // namespace roadshow
