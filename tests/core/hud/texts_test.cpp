/*
 * Checks two timed HUD effects, a tag shown on the first level and a blinking text, by running the
 * clock to just before and just after each change. Both tests go through their cases in one world,
 * so each pass clears away its objects before the next.
 */
#include "core/hud/texts.h"

#include "tests/support/world_test.h"

namespace roadshow {
namespace {

using HudTexts = WorldTest;

TEST_F(HudTexts, TheFirstLevelsTagShowsForASecondAndGoesSevenSecondsLater) {
    for (const int level : {1, 2}) {
        SCOPED_TRACE(level);
        game().i_CurrentLevel = level;
        game().firsttimetag = true;
        const Object tag = Object::create("tag1").setLocalScale(0);
        const Object holder = Object::create();
        holder.add<tagScrript>();
        const bool shows = level == 1;

        run(1.05f);
        EXPECT_EQ(tag.localScale(), Vec3{shows ? 1.0f : 0.0f});
        EXPECT_EQ(game().firsttimetag, !shows);
        // The tag is still up at 7.95 seconds and gone at 9.05.
        run(6.9f);
        EXPECT_EQ(tag.localScale(), Vec3{shows ? 1.0f : 0.0f}) << "it waits seven seconds";
        run(1.1f);
        EXPECT_EQ(tag.localScale(), Vec3{0});
        game().firsttimetag = false;
        holder.destroy();
        tag.destroy();
        // Lets the old tag go, so that the next pass finds its own under the same name.
        frames();
    }
}

TEST_F(HudTexts, ALowTimeTextBlinksOnlyIfTheClockWarnsWhenItFirstShows) {
    for (const bool warning : {true, false}) {
        SCOPED_TRACE(warning);
        game().blink = warning;
        const Object label = Object::create();
        auto& text = label.add<Text>();
        label.add<Blinktext>();
        frames();
        EXPECT_EQ(text.color, warning ? colors::Red : colors::White);
        run(2.1f);
        EXPECT_EQ(text.color, colors::White);
        // The flag goes up only after the first check, so a text that started without a warning
        // must stay white.
        game().blink = true;
        run(2);
        EXPECT_EQ(text.color, warning ? colors::Red : colors::White) << "a loop that ended stays ended";
        // Lowering the flag ends a running blink, and it has to end on white.
        game().blink = false;
        run(4);
        EXPECT_EQ(text.color, colors::White);
        label.destroy();
        frames();
    }
}

}  // namespace
}  // namespace roadshow
