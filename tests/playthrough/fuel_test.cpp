/*
 * Plays levels of TukTukMode for what becomes of game().fuelamount: it runs out, burns with time
 * rather than frames, and is topped up for money. Each run has a Driver of its own, and the first
 * and last tests go on to a win, to show that the level can still be finished.
 */
#include <gtest/gtest.h>

#include "core/state/wallet.h"
#include "missions/stop_points.h"
#include "scenes/places/town.h"
#include "tests/playthrough/plans.h"
#include "tests/playthrough/streets.h"

namespace roadshow {
namespace {

TEST(Fuel, RunningDryLosesTheLevelAndAContinueGoesOnToAWin) {
    Driver driver;
    driver.openLevel(TukTukMode, 3);
    driver.begin();
    const auto joyride = [](Driver& driver) {
        // Swings between opposite corners, 3 pitches apart in x and 4 in z, so 5 in a straight
        // line, until control is lost.
        for (float side = 1; driver.hasControl(); side = -side)
            driveThroughTown(driver, {side * 1.5f * Town::Pitch, 0, side * 2 * Town::Pitch});
    };
    ASSERT_EQ(driver.play(joyride), Outcome::Lost);
    EXPECT_LE(game().fuelamount, 0);

    driver.tap("ContinueBtn");
    driver.waitForControl();
    driver.waitUntil([&] { return driver.outcome() == Outcome::Open; }, "the panel to go");
    EXPECT_EQ(driver.play(plans::driveFares), Outcome::Won);
    EXPECT_EQ(driver.world.dropReports(), std::vector<std::string>{});
}

TEST(Fuel, DrivingBurnsAsMuchInASpanOfTimeAtAnyFrameRate) {
    std::vector<float> left;
    for (const float framesASecond : {20.0f, 30.0f, 60.0f}) {
        Driver driver;
        driver.frameTime = 1 / framesASecond;
        driver.openLevel(TukTukMode, 3);
        driver.begin();
        const float before = game().fuelamount;
        driver.hold("Forward");
        driver.wait(4);
        left.push_back(before - game().fuelamount);
    }
    EXPECT_GT(left[1], 0);
    // The run at 30 frames a second is the yardstick: if it burns 2, the others must burn between
    // 1.7 and 2.3.
    EXPECT_NEAR(left[0], left[1], left[1] * 0.15f);
    EXPECT_NEAR(left[2], left[1], left[1] * 0.15f);
}

TEST(Fuel, ThePaidStationCanBeDrivenToAndLeft) {
    Driver driver;
    driver.openLevel(TukTukMode, 8);
    driver.begin();
    wallet::earn(checkDistance1::Price);
    const Object station = find("Station");
    parkInTown(driver, {station.position(), station.yaw()});
    // Read after parking, so that nothing gained or spent on the way there blurs the price.
    const int before = wallet::balance();
    driver.waitUntil([&] { return !station.active(); }, "the refuelling");
    EXPECT_EQ(wallet::balance(), before - checkDistance1::Price);
    EXPECT_EQ(driver.play(plans::driveFares), Outcome::Won);
}

}  // namespace
}  // namespace roadshow
