/*
 * Feeds touches, text and keys into the input, runs frames and checks what the widgets make of
 * them.
 */
#include "platform/ui/canvas.h"
#include "tests/support/near.h"
#include "tests/support/overlay_test.h"

namespace platform {
namespace {

namespace feed = input::feed;
using Widgets = OverlayTest;

TEST_F(Widgets, ASliderFollowsItsFingerBeyondItsEnds) {
    auto& slider = area({3, 1, 0}).add<Slider>();
    slider.vertical = true;
    slider.length = 2;
    slider.handle = slider.self().addChild();
    slider.changed = {receiver, "up"};
    // The slider spans y from 0 to 2, so 1.5 is three quarters of the way. Three frames under an
    // unmoved finger may send just one message.
    feed::touchDown(0, pixel(3, 1.5f));
    frames(3);
    EXPECT_NEAR(slider.value(), 0.75f, 1e-3f);
    EXPECT_EQ(heard().size(), 1U);

    // Off the slider on both axes: the finger that pressed it keeps its hold, and the value stops
    // at the end.
    feed::touchMove(0, pixel(0, -4));
    frames();
    EXPECT_EQ(slider.value(), 0);
    EXPECT_TRUE(isNear(slider.handle.localPosition(), {0, -1, 0}));
}

TEST_F(Widgets, ATouchPadReportsItsAxesWhileHeld) {
    auto& pad = area({0, 0, 0}).add<TouchPad>();
    pad.horizontalAxis = "Across";
    pad.verticalAxis = "Along";
    feed::touchDown(0, pixel(0.5f, 0));
    frames();
    EXPECT_NEAR(touchAxis("Across"), 0.5f, 1e-3f);
    feed::touchMove(0, pixel(0, -3));
    frames();
    EXPECT_NEAR(touchAxis("Along"), -1, 1e-3f);
    feed::touchUp(0);
    frames();
    EXPECT_EQ(touchAxis("Along"), 0);
}

TEST_F(Widgets, AnInputFieldCountsAndErasesWholeCharacters) {
    auto& field = area({0, 0, 0}).add<InputField>();
    field.longest = 3;
    // The line break is dropped and the y is one character too many. The ë takes two bytes but
    // counts once, and one Backspace removes both.
    feed::text("Z\noëy");
    frames();
    EXPECT_EQ(field.text, "Zoë");
    feed::key(Key::Backspace, true);
    frames();
    EXPECT_EQ(field.text, "Zo");
}

TEST_F(Widgets, AnAnchorFollowsTheScreensShape) {
    const Object corner = root.addChild().add<Anchor>(Vec2{1, -1}).self();
    // The view is 10 units high, so it becomes 20 wide, with its lower right corner at (10, -5).
    screen().width = screen().height * 2;
    frames();
    EXPECT_TRUE(isNear(corner.position(), {10, -5, 0}));
}

}  // namespace
}  // namespace platform
