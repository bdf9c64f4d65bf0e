/*
 * Passes SDL events through the display's event pump and checks that they reach touch areas, keys
 * and the screen's state. One fixture pushes the events itself and draws offscreen; the other has
 * xdotool move and click a real window. Both share two pads and a step that pumps events and then
 * runs a frame.
 */
#include <SDL2/SDL.h>

#include "platform/input/touch_area.h"
#include "platform/ui/overlay.h"
#include "platform/window/display.h"
#include "platform/window/screen.h"
#include "tests/support/world_test.h"

using namespace platform;

namespace {

struct Pad final : Component {
    void onPress(Vec2) override { held = true; }
    void onRelease(Vec2) override { held = false; }

    bool held = false;
};

Pad& addPad(Vec3 position) {
    const Object pad = overlay::create("Pad").setPosition(position);
    pad.add<TouchArea>(Vec3{2, 2, 1});
    return pad.add<Pad>();
}

/// Two pads, in the lower left and the upper right.
class Pads : public WorldTest {
protected:
    explicit Pads(Display::Kind kind) : display(kind, "Pads") {}

    // Events come first, so the frame of the same step already sees them.
    void step() {
        display.pumpEvents();
        frames();
    }

    Display display;
    Pad& lowerLeft = addPad({-4.4f, -2.5f, 0});
    Pad& upperRight = addPad({4.4f, 2.5f, 0});
};

class Events : public Pads {
protected:
    Events() : Pads(Display::Kind::Offscreen) { step(); }

    void send(SDL_Event event) {
        SDL_PushEvent(&event);
        step();
    }

    // The position is a share of the window with y pointing down, so (0.25, 0.75) is the middle of
    // the lower left quarter, where a pad lies.
    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        send({.tfinger = {.type = type, .fingerId = id, .x = x, .y = y}});
    }
};

TEST_F(Events, TwoFingersHoldTwoPadsUntilEachIsLiftedOrTheFocusGoes) {
    // Both have the same lower 32 bits, so they stay apart only if the whole identifier is kept.
    constexpr SDL_FingerID First = 1LL << 40, Second = 1LL << 41;
    finger(SDL_FINGERDOWN, First, 0.25f, 0.75f);
    finger(SDL_FINGERDOWN, Second, 0.75f, 0.25f);
    EXPECT_TRUE(lowerLeft.held && upperRight.held);

    finger(SDL_FINGERUP, First, 0.25f, 0.75f);
    EXPECT_FALSE(lowerLeft.held);
    EXPECT_TRUE(upperRight.held);
    // No finger is lifted here, so the loss of focus has to release the pad by itself.
    send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    EXPECT_FALSE(upperRight.held);
}

TEST_F(Events, EscapeIsTheBackKeyAndClosingAsksToQuit) {
    send({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.scancode = SDL_SCANCODE_ESCAPE}}});
    EXPECT_TRUE(input::keyPressed(Key::Back));
    EXPECT_FALSE(screen().quitRequested);
    send({.type = SDL_QUIT});
    EXPECT_TRUE(screen().quitRequested);
}

/// These need an X server to themselves, so they are disabled until CTest runs them apart, under `xvfb-run`.
class RealWindow : public Pads {
protected:
    RealWindow() : Pads(Display::Kind::Window) { step(); }

    // The window changes in its own time, so this steps and draws until the condition holds, for
    // up to 500 rounds of at least 10 ms, or five seconds. A condition that already holds costs no
    // wait.
    bool soon(const std::function<bool()>& condition) {
        for (int tries = 0; tries < 500 && !condition(); ++tries) {
            SDL_Delay(10);
            step();
            display.draw();
        }
        return condition();
    }

    static int xdotool(const std::string& commands) { return std::system(("xdotool " + commands).c_str()); }
};

TEST_F(RealWindow, DISABLED_FollowsAResizeAndTakesAClick) {
    // In the corner of the screen, pointer positions are window positions too: (200, 337) in 800
    // by 450 is about (0.25, 0.75), on the lower left pad.
    ASSERT_EQ(xdotool("search --sync --name Pads windowmove 0 0 windowsize 800 450"), 0);
    EXPECT_TRUE(soon([] { return screen().size() == Vec2{800, 450}; }));

    ASSERT_EQ(xdotool("mousemove 200 337 mousedown 1"), 0);
    EXPECT_TRUE(soon([&] { return lowerLeft.held; }));
    EXPECT_FALSE(upperRight.held);
    ASSERT_EQ(xdotool("mouseup 1"), 0);
    EXPECT_TRUE(soon([&] { return !lowerLeft.held; }));

    screen().setWindowed(640, 400);
    step();
    EXPECT_TRUE(soon([] { return screen().size() == Vec2{640, 400}; }));
}

}  // namespace
