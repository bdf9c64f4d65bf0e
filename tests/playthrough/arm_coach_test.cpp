/*
 * Plays two levels by their plans and expects each to be won, first after random use of the levers
 * and then with another kind of hand. The seeds are fixed, so a failing run can be repeated.
 */
#include <gtest/gtest.h>

#include "tests/playthrough/plans.h"

namespace roadshow {
namespace {

TEST(ArmCoach, LeadsToAWinFromWhereverAPlayerHasPutTheArm) {
    const std::vector<std::string> levers{"SwingLeft", "SwingRight", "ReachIn",
                                          "ReachOut",  "BoomDown",   "BoomUp"};
    for (const int level : {10, 18})
        for (const std::uint64_t seed : {10, 13, 19, 24}) {
            SCOPED_TRACE(formatted("level {}, seed {}", level, seed));
            Driver driver{seed};
            driver.openLevel(CycleMode, level);
            driver.begin();
            Dice fumbling{seed};
            const auto plan = plans::forLevel(CycleMode, level);
            // Breaks the plan off at a random moment, so the fumbling begins at different stages
            // of the level. The outcome does not matter yet.
            driver.play(plan, fumbling.real(1, 16));
            for (int press = 0; press < 12; ++press) {
                // A step with nothing held separates two presses, even if the same lever is picked
                // twice.
                driver.letGo();
                driver.step();
                driver.hold(fumbling.pick(levers));
                driver.wait(fumbling.real(0.3f, 3));
            }
            driver.letGo();
            // The same plan from its beginning, though the arm is no longer where the level put
            // it.
            EXPECT_EQ(driver.play(plan), Outcome::Won);
            EXPECT_EQ(driver.world.dropReports(), std::vector<std::string>{});
        }
}

TEST(ArmCoach, BringsALateHandToEveryGoalWithoutSwingingToAndFro) {
    for (const int level : {10, 18}) {
        SCOPED_TRACE(formatted("level {}", level));
        Driver driver{1, {}, Hand{}};
        driver.openLevel(CycleMode, level);
        driver.begin();
        EXPECT_EQ(driver.play(plans::forLevel(CycleMode, level), 180), Outcome::Won);
    }
}

}  // namespace
}  // namespace roadshow
