/*
 * A coroutine run by a Story is taken through a wait for a flag, a timed wait and a click, while a
 * second strand runs beside it. Both write into one list of steps that the fixture owns, and the
 * test compares that list after chosen stretches of time. The story starts only once its root
 * object is shown.
 */
#include "core/level/story.h"

#include "platform/ui/canvas.h"
#include "tests/support/overlay_test.h"

namespace roadshow {
namespace {

namespace feed = input::feed;
using Steps = std::vector<std::string>;

/// Waits for a flag, then a second, then a click, and goes on with a strand of its own meanwhile.
Routine tale(Story* story, Steps* steps, const bool* ready, Object button) {
    // Counts the frames spent waiting for the flag. The test runs four frames before setting it,
    // hence "ready after 4".
    int frames = 0;
    co_await until([&] { return *ready; }, [&] { ++frames; });
    steps->push_back("ready after " + std::to_string(frames));
    // The lambda captures nothing and takes the list as a parameter. A coroutine keeps its
    // parameters in its own frame, whereas captures would die with this temporary lambda at the
    // end of the statement.
    story->meanwhile([](Steps* steps) -> Routine {
        co_await seconds(2.5f);
        steps->emplace_back("strand");
    }(steps));
    co_await during(1, [] {});
    steps->emplace_back("a second on");
    co_await clicked(button);
    steps->emplace_back("clicked");
}

class StoryTest : public OverlayTest {
protected:
    Steps steps;
    bool ready = false;
    Object button = area({0, 0, 0}).add<Button>().self();
};

TEST_F(StoryTest, WaitsForEachStepInTurnAndHoldsWhilePaused) {
    const Object root = Object::create("Level").hide();
    root.add<Story>([&](Story* story) { return tale(story, &steps, &ready, button); });
    frames(3);
    EXPECT_TRUE(steps.empty()) << "It begins with play.";

    root.show();
    frames(4);
    ready = true;
    frames();
    EXPECT_EQ(steps, (Steps{"ready after 4"}));

    // Sixty held frames must add nothing to either wait. Afterwards 1.1 seconds complete the
    // one-second wait but not the strand's 2.5, which the next 2 seconds bring to 3.1.
    time::setHeld(true);
    frames(60);
    time::setHeld(false);
    run(1.1f);
    EXPECT_EQ(steps, (Steps{"ready after 4", "a second on"}));

    run(2);
    EXPECT_EQ(steps, (Steps{"ready after 4", "a second on", "strand"}));
    feed::touchDown(0, pixel(0, 0));
    frames();
    feed::touchUp(0);
    frames();
    EXPECT_EQ(steps.back(), "clicked");
}

}  // namespace
}  // namespace roadshow
