/*
 * Checks the frame rate read-out, the full screen key and the cursor lock, each added to the
 * overlay's root and judged by its effect on the screen state or its own value.
 */
#include "core/hud/display.h"

#include "tests/support/overlay_test.h"

namespace roadshow {
namespace {

using DisplayUtilities = OverlayTest;

TEST_F(DisplayUtilities, TheReadOutCountsFramesPerSecondOfGameTime) {
    const auto& readOut = root.add<FpsDisplay>();
    time::setScale(1.3f);
    frames(20);
    // Thirty frames a second at time scale 1.3 come to 30 / 1.3, about 23.
    EXPECT_EQ(readOut.rate(), 23);
}

TEST_F(DisplayUtilities, F5SwitchesBetweenFullScreenAndAWindow) {
    root.add<FullScreenOption>();
    for (const bool full : {true, false, true}) {
        input::feed::key(Key::F5, true);
        input::feed::key(Key::F5, false);
        frames(3);
        EXPECT_EQ(screen().fullScreen, full);
        EXPECT_EQ(screen().width, full ? screen().displayWidth : 1280);
    }
}

TEST_F(DisplayUtilities, TheCursorComesBackWhenItsLockIsGone) {
    root.add<CursorLockHide>();
    frames();
    EXPECT_TRUE(screen().cursorLocked && !screen().cursorVisible);
    // Destroying the owner is what has to release the cursor.
    root.destroy();
    frames();
    EXPECT_TRUE(!screen().cursorLocked && screen().cursorVisible);
}

}  // namespace
}  // namespace roadshow
