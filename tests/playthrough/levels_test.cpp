#include <gtest/gtest.h>

#include "scenes/levels/levels.h"
#include "tests/playthrough/entries.h"
#include "tests/playthrough/plans.h"
#include "tests/playthrough/sightline.h"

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

// Rays from the camera's eye to the vehicle, in every frame of play: the camera keeps out of what is drawn
// and keeps the vehicle in view, but for a moment where a gantry or a passing car comes between.
TEST_P(Level, KeepsTheVehicleInSight) {
    Driver driver{1};
    Sightline sightline{driver};
    driver.afterFrame = [&] { sightline.look(); };
    driver.openLevel(GetParam().mode, GetParam().level);
    driver.begin();
    driver.play(plans::forLevel(GetParam().mode, GetParam().level));
    const float inSight = 100 * (1 - sightline.hiddenShare());
    RecordProperty("in_sight_pct", formatted("{:.1f}", inSight));
    EXPECT_GE(inSight, 95) << "longest out of sight from " << sightline.longestHiddenAt();
    EXPECT_LE(sightline.longestHidden(), 1.5f) << "from " << sightline.longestHiddenAt();
    EXPECT_LE(sightline.framesInside(), 2) << "first at " << sightline.firstInside();
}

/// The kinds of level that somebody else ends for a player who only waits: a rival who finishes, enemies who
/// wreck the vehicle, a bridge that falls. The others wait as long as the player does, since the clock counts
/// up.
bool lostByWaiting(const LevelEntry& entry) {
    using Builder = void (*)(Stage&);
    static constexpr std::array<Builder, 6> Lost{buildRace,  buildArena,  buildDerby,
                                                 buildChase, buildCanyon, buildBridgeRun};
    return std::ranges::count(Lost, levelKind(entry.mode, entry.level)->build) > 0;
}

TEST_P(Level, IsNotWonByStandingStill) {
    EXPECT_STREQ(nameOf(play(1, plans::idle)), lostByWaiting(GetParam()) ? "lost" : "open");
}

INSTANTIATE_TEST_SUITE_P(All, Level, testing::ValuesIn(allLevels()), levelName);

}  // namespace
}  // namespace roadshow
