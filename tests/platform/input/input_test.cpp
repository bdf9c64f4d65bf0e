/*
 * Feeds touches, key strokes and losses of focus into the input layer and checks what buttons, key
 * queries and area picking make of them. The fixture's buttons send their events to one receiver,
 * and heard() returns the lines it took down, so order is checked as well as number. Input is fed
 * first, and frames() runs before buttons or strokes are checked.
 */
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "tests/support/overlay_test.h"

namespace platform {
namespace {

namespace feed = input::feed;

class Input : public OverlayTest {
protected:
    Button& button(Vec3 place, std::vector<Key> keys = {}) {
        auto& made = area(place, std::move(keys)).add<Button>();
        made.pressed = {receiver, "down"};
        made.released = {receiver, "up"};
        made.clicked = {receiver, "item", 1};
        return made;
    }
};

TEST_F(Input, TapsAndKeyStrokesWithinOneFrameAreAllSeen) {
    button({0, 0, 0});
    for (int tap = 0; tap < 2; ++tap) {
        feed::touchDown(0, pixel(0, 0));
        feed::touchUp(0);
        feed::key(Key::Back, true);
        feed::key(Key::Back, false);
    }
    // keyPressed() answers just yes or no for a frame, so two strokes fed before the first frame
    // can count as 2 only if they are handed out over different frames. Six frames leave room for
    // both and would show a stroke counted twice.
    int strokes = 0;
    for (int frame = 0; frame < 6; ++frame) {
        frames();
        strokes += input::keyPressed(Key::Back) ? 1 : 0;
    }
    EXPECT_EQ(heard(), (Lines{"down", "up", "item 1", "down", "up", "item 1"}));
    EXPECT_EQ(strokes, 2);
    EXPECT_TRUE(input::touches().empty());
}

TEST_F(Input, TwoFingersHoldTwoButtons) {
    const Button& left = button({-4, 0, 0});
    const Button& right = button({4, 0, 0});
    feed::touchDown(1, pixel(-4, 0));
    feed::touchDown(2, pixel(4, 0));
    frames(2);
    EXPECT_TRUE(left.held() && right.held());

    feed::touchUp(1);
    frames();
    EXPECT_FALSE(left.held());
    EXPECT_TRUE(right.held());
}

TEST_F(Input, AHeldButtonLetsGoWithoutAClickHoweverItIsLost) {
    const std::vector<std::pair<std::string, std::function<void(Object)>>> losses{
        {"hidden", [](Object object) { object.hide(); }},
        {"scaled away", [](Object object) { object.setLocalScale(0); }},
        {"area disabled", [](Object object) { object.get<TouchArea>().setEnabled(false); }},
        {"destroyed", [](Object object) { object.destroy(); }},
        {"focus lost", [](Object) { feed::focusLost(); }}};
    for (const bool byKey : {false, true}) {
        for (const auto& [name, lose] : losses) {
            const Object object = button({0, 0, 0}, {Key::Up}).self();
            byKey ? feed::key(Key::Up, true) : feed::touchDown(0, pixel(0, 0));
            frames(2);
            lose(object);
            frames(2);
            // A click would add the line "item 1", so these two lines alone show a release without
            // one.
            EXPECT_EQ(heard(), (Lines{"down", "up"})) << name << (byKey ? ", by key" : "");
            // Some losses leave the finger or key down in the feed; this drops it, so that the
            // next round starts with nothing held.
            feed::focusLost();
            if (object) object.destroy();
            frames(2);
        }
    }
}

TEST_F(Input, KeysShareOneFingerAndReachOnlyWhatAFingerCould) {
    const Button& pedal = button({0, 0, 0}, {Key::Up, Key::W});
    feed::key(Key::Up, true);
    feed::key(Key::W, true);
    frames();
    feed::key(Key::Up, false);
    frames(2);
    EXPECT_TRUE(pedal.held());

    // At z -1 the shield lies in front of the pedal and cuts it off from the finger that the keys
    // stand for, although W is still down.
    const Object shield = area({0, 0, -1});
    frames(2);
    EXPECT_FALSE(pedal.held());

    shield.hide();
    frames(2);
    EXPECT_FALSE(pedal.held()) << "an old key stroke presses nothing new";
    pedal.self().get<TouchArea>().takesHeldKeys = true;
    frames();
    EXPECT_TRUE(pedal.held());

    pedal.self().setLocalPosition({0, 20, 0});
    frames(2);
    EXPECT_FALSE(pedal.held()) << "off the screen";
}

TEST_F(Input, TheNearestAreaOfTheTopmostShowingCameraIsPicked) {
    Object::create("Eye").add<Camera>();
    const Object crate = Object::create("Crate").setPosition({0, 0, 10}).setEuler({0, 40, 0});
    crate.add<TouchArea>(Vec3{1});
    frames();
    const auto picked = [](Vec2 point) {
        return TouchArea::at(point) ? TouchArea::at(point)->self() : Object{};
    };
    EXPECT_EQ(picked(pixel(0, 0)), crate);
    EXPECT_EQ(picked(pixel(2, 0)), Object{});

    const Object front = area({0, 0, -1});
    const Object back = area({0, 0, 0});
    frames();
    EXPECT_EQ(picked(pixel(0, 0)), front);
    front.hide();
    EXPECT_EQ(picked(pixel(0, 0)), back);
    back.hide();

    // The upper camera shows the Inset layer alone, while the crate is still there for a lower
    // one. An empty pick therefore shows that the search does not fall through to the cameras
    // beneath.
    auto& closeUp = Object::create("Close-up").add<Camera>();
    closeUp.depth = 1;
    closeUp.layers = maskOf(Layer::Inset);
    frames();
    EXPECT_EQ(picked(pixel(0, 0)), Object{});
}

}  // namespace
}  // namespace platform
