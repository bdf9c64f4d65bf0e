/*
 * Plays from the first screen into a race through a real window, with xdotool as the player's
 * hand. A control's place is asked of the running game, turned into window coordinates and sent to
 * the X server; the events come back through the display's pump after a later frame. The driver
 * must therefore keep running frames after a command, or nothing that was sent would arrive.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/input/touch_area.h"
#include "platform/render/camera.h"
#include "platform/window/display.h"
#include "platform/window/screen.h"
#include "tests/playthrough/driver.h"
#include "tests/support/scratch_folder.h"

namespace roadshow {

using platform::Display;

namespace {

/// The game in a window, worked by the X server's own mouse and keyboard; the driver only runs the frames. It
/// is disabled until CTest runs it apart, under `xvfb-run`.
class RealWindow : public testing::Test {
protected:
    RealWindow() {
        // The size has to be set before the display opens, and display_ is optional so that it can
        // be made after this.
        screen().setWindowed(640, 360);
        display_.emplace(Display::Kind::Window, "Roadshow");
        driver.afterFrame = [this] {
            display_->draw();
            display_->pumpEvents();
        };
        driver.openScreen("menu");
        // With the window at the screen's top left corner, its coordinates are also the ones that
        // mousemove takes.
        xdotool("search --sync --name Roadshow windowmove 0 0 windowfocus");
    }

    void xdotool(const std::string& commands) {
        if (std::system(("xdotool " + commands).c_str()) != 0) throw GaveUp("xdotool failed: " + commands);
        // The events are on their way through the server.
        std::this_thread::sleep_for(std::chrono::milliseconds{50});
        // Frames have to run for the pump to take the events in. A key that a command leaves down
        // is held for at least this long.
        driver.wait(0.4f);
    }

    /// Where a control is in the window, once it has come to rest.
    Vec2 await(const char* control) {
        driver.waitUntil([&] { return driver.canTouch(control); }, control);
        driver.wait(0.3f);
        const Vec2 point = driver.control(control).get<TouchArea>().reachablePoint().value();
        // Touch points count y from the bottom and X counts it from the top: in a window 360 high,
        // 100 becomes 260.
        return {point.x, screen().size().y - point.y};
    }

    void click(const char* control) {
        const Vec2 point = await(control);
        xdotool(formatted("mousemove {:.0f} {:.0f} click 1", point.x, point.y));
    }

    void enter(const char* mainButton) {
        await(mainButton);
        xdotool("key Return");
    }

    ScratchFolder folder;
    Driver driver{1, folder.path};

private:
    std::optional<Display> display_;
};

TEST_F(RealWindow, DISABLED_MouseAndKeysLeadFromTheFirstScreenIntoARace) {
    click("Decline consent");
    enter("Accept privacy");
    driver.wait(2);
    enter("BtnPlay");
    await("BtnGo");
    xdotool("key Escape");
    EXPECT_EQ(scene::current(), MainMenuScene);
    driver.wait(2);
    click("BtnPlay");

    await("BtnGo");
    xdotool("key Right");
    enter("BtnGo");
    xdotool("mousemove 250 150 mousedown 1");
    xdotool("mousemove 350 150");
    xdotool("mouseup 1");
    EXPECT_NEAR(Camera::main().self().yaw(), 30, 1);
    click("BtnSelect");

    click("TukTukMode");
    // The key has to move the choice on from the clicked one, since the mode is expected to be the
    // car's in the end.
    xdotool("key Left");
    enter("BtnMode");
    enter("BtnEnvironment");
    click("LevelCard11");
    enter("BtnStart");
    driver.waitForScene(GameplayScene);
    EXPECT_EQ(game().mode, CarMode);
    EXPECT_EQ(game().i_CurrentLevel, 11);

    driver.waitForControl();
    const Vec3 grid = driver.vehicle().position();
    xdotool("keydown Up");
    driver.waitUntil([&] { return driver.speed() > 40; }, "the car to pull away");
    const float yaw = driver.vehicle().yaw();
    // The key stays down while this command waits its 0.4 s, which has to be enough to turn left
    // by more than 2 degrees.
    xdotool("keydown a");
    xdotool("keyup a keyup Up");
    EXPECT_LT(signedAngle(driver.vehicle().yaw() - yaw), -2);
    EXPECT_GT(glm::distance(driver.vehicle().position(), grid), 10);
    EXPECT_EQ(driver.world.dropReports(), std::vector<std::string>{});
}

}  // namespace
}  // namespace roadshow
