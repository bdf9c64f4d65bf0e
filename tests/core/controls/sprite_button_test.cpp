/*
 * Feeds touches to sprite buttons and checks the messages their receiver hears, the picture shown
 * and the scale. The press, slide and lift helpers each run four frames, so the scale has settled
 * by the time it is read. What has been heard is cleared on reading, so each expectation covers
 * the time since the one before.
 */
#include "core/controls/sprite_button.h"

#include "platform/ui/sprite.h"
#include "tests/support/overlay_test.h"

namespace roadshow {
namespace {

namespace feed = input::feed;

class SpriteButtons : public OverlayTest {
protected:
    SpriteButton& make(float x) {
        const Object object = root.addChild("Button", {x, 0, 0});
        // The order matters to the tests, which read the picture by index: 0 at rest, 1 held, 2
        // done.
        object.add<Sprite>().frames = {{"rest"}, {"held"}, {"done"}};
        auto& made = object.add<SpriteButton>();
        made.targetObject = receiver;
        made.ActionDown = "down";
        made.ActionUp = "up";
        made.buttonUpSprite = "rest";
        made.buttonDownSprite = "held";
        made.buttonPressedSprite = "done";
        frames();
        return made;
    }

    // Each gives the button the time to swell or shrink.
    void press(float x = 0, int finger = 0) {
        feed::touchDown(finger, pixel(x, 0));
        frames(4);
    }
    void slide(float x) {
        feed::touchMove(0, pixel(x, 0));
        frames(4);
    }
    void lift(int finger = 0) {
        feed::touchUp(finger);
        frames(4);
    }

    int frame() const { return object.get<Sprite>().frame; }

    // Declared before object, which is taken from it. While make runs for this button the member
    // object does not exist yet, so make works with a local of its own.
    SpriteButton& button = make(0);
    Object object = button.self();
};

TEST_F(SpriteButtons, APressRunsItsCourseWhileTheGameIsPaused) {
    // With game time stopped, the swelling, the shrinking and the wait between taps must all run
    // on real time.
    time::setScale(0);
    button.ActionUp = "item";
    // The number is added to the message, which makes it "item -3".
    button.itemNumber = -3;
    press();
    EXPECT_EQ(heard(), Lines{"down"});
    EXPECT_EQ(frame(), 1);
    EXPECT_FLOAT_EQ(object.localScale().x, 1.1f);

    lift();
    EXPECT_EQ(heard(), Lines{"item -3"});
    EXPECT_EQ(frame(), 2);
    EXPECT_EQ(object.localScale().x, 1);

    press();
    lift();
    frames(4);
    EXPECT_EQ(heard(), Lines{}) << "a second tap so soon is ignored";
    EXPECT_EQ(frame(), 0);
}

TEST_F(SpriteButtons, SlidingOffCancelsAndSlidingBackResumes) {
    press();
    slide(3);
    lift();
    EXPECT_EQ(heard(), Lines{"down"});

    press();
    slide(3);
    slide(0);
    lift();
    EXPECT_EQ(heard(), (Lines{"down", "up"}));
}

TEST_F(SpriteButtons, TwoFingersHoldTwoButtons) {
    auto& other = make(4);
    other.ActionUp = "item";
    other.itemNumber = 2;
    press(0, 5);
    press(4, 6);
    // Finger 6 holds the second button, so the first stays pressed until finger 5 goes.
    lift(6);
    EXPECT_EQ(heard(), (Lines{"down", "down", "item 2"}));
    lift(5);
    EXPECT_EQ(heard(), Lines{"up"});
}

TEST_F(SpriteButtons, ABlockedOrDisabledButtonStartsNoPressButFinishesOne) {
    // Lies in front of the button and takes the touch in its place.
    const Object shield = area({0, 0, -1});
    press();
    lift();
    EXPECT_EQ(heard(), Lines{});

    shield.hide();
    press();
    button.setEnabled(false);
    lift();
    // Outlasts the time in which a second tap is ignored, so the silence that follows is due to
    // the button being disabled.
    frames(12);
    press();
    EXPECT_EQ(heard(), (Lines{"down", "up"}));
}

TEST_F(SpriteButtons, HiddenInMidPressItComesBackAtRest) {
    for (const bool letsGo : {false, true}) {
        button.alwaysLetsGo = letsGo;
        press();
        object.hide();
        // The finger goes up while the button is hidden; alwaysLetsGo decides whether the receiver
        // still hears "up".
        lift();
        object.show();
        EXPECT_EQ(heard(), letsGo ? (Lines{"down", "up"}) : Lines{"down"});
        EXPECT_EQ(object.localScale().x, 1);
        EXPECT_EQ(frame(), 0);
    }
}

TEST_F(SpriteButtons, AReceiverMayHideTheButtonWhichIsUsableAtOnceWhenShown) {
    button.ButtonPressedEvent.emplace_back([](SpriteButton& pressed) { pressed.self().hide(); });
    for (int tap = 0; tap < 2; ++tap) {
        press();
        // The second tap follows straight after the first and still counts, because hiding the
        // button ends the wait between taps.
        lift();
        EXPECT_EQ(heard(), (Lines{"down", "up"}));
        EXPECT_EQ(frame(), 0);
        object.show();
    }
}

TEST_F(SpriteButtons, ScaledAwayInMidPressItStaysAway) {
    press();
    // The end of the press must not set the scale back to 1.
    object.setLocalScale(0);
    lift();
    EXPECT_EQ(heard(), Lines{"down"});
    EXPECT_EQ(object.localScale().x, 0);
}

}  // namespace
}  // namespace roadshow
