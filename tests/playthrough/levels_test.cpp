#include <gtest/gtest.h>

#include "tests/playthrough/entries.h"
#include "tests/playthrough/plans.h"

namespace roadshow {

namespace {

class Level : public testing::TestWithParam<LevelEntry> {
protected:
    static Outcome play(std::uint64_t seed, plans::Plan plan, float framesASecond = Driver::FramesASecond) {
        Driver driver{seed};
        driver.frameTime = 1 / framesASecond;
        driver.openLevel(GetParam().mode, GetParam().level);
        driver.begin();
        const Outcome outcome = driver.play(plan);
        EXPECT_EQ(driver.world.dropReports(), std::vector<std::string>{}) << "seed " << seed;
        return outcome;
    }
};

TEST_P(Level, IsWonByTouch) {
    for (const std::uint64_t seed : {1, 2, 3})
        EXPECT_STREQ(nameOf(play(seed, plans::forLevel(GetParam().mode, GetParam().level))), "won")
            << "seed " << seed;
}

// A machine that cannot keep up shows fewer, longer frames; the game plays the same.
TEST_P(Level, IsWonAtTwentyFramesASecond) {
    EXPECT_STREQ(nameOf(play(1, plans::forLevel(GetParam().mode, GetParam().level), 20)), "won");
}

TEST_P(Level, IsNotWonByStandingStill) {
    const Outcome outcome = play(1, plans::idle);
    EXPECT_NE(outcome, Outcome::Won);
    EXPECT_TRUE(GetParam().mode != CarMode || outcome == Outcome::Lost) << "the opponent never finished";
}

INSTANTIATE_TEST_SUITE_P(All, Level, testing::ValuesIn(allLevels()), levelName);

}  // namespace
}  // namespace roadshow
