// What can go wrong on an errand, short of the plain win that every level is played for.
#include <gtest/gtest.h>

#include "tests/playthrough/plans.h"

namespace roadshow {
namespace {

class Errands : public testing::Test {
protected:
    void begin(int level) {
        driver.openLevel(CycleMode, level);
        driver.begin();
    }

    // The driver is a member, so its world is still there after the test body, and a report left
    // in it fails a test whose own checks all passed.
    void TearDown() override { EXPECT_EQ(driver.world.dropReports(), std::vector<std::string>{}); }

    Driver driver;
};

// Has no exit of its own, so play() must end it, by the outcome or by its limit. The cars are
// looked up afresh on each pass, and there must be at least one, since min of an empty range is
// undefined.
void ramTraffic(Driver& driver) {
    for (;;) {
        const Objects cars = findTagged("TrafficCar");
        const auto gap = [&](Object car) { return car.distanceTo(driver.vehicle()); };
        driver.driveTowards(std::ranges::min(cars, {}, gap).position(), 30);
    }
}

class ErrandsInTraffic : public Errands, public testing::WithParamInterface<int> {};

TEST_P(ErrandsInTraffic, AreLostByACrashAndWonAfterTheContinue) {
    begin(GetParam());
    const plans::Plan plan = plans::forLevel(CycleMode, GetParam());
    // Cut off while the level is still open, so that the crash comes partway through the errand.
    ASSERT_EQ(driver.play(plan, 62), Outcome::Open);
    driver.waitForControl();
    ASSERT_EQ(driver.play(ramTraffic, 60), Outcome::Lost);
    driver.tap("ContinueBtn");
    driver.waitForControl();
    driver.wait(0.5f);
    EXPECT_TRUE(driver.canTouch("PauseBtn") && driver.canTouch("Left") && driver.canTouch("ResetBtn"));
    // Reversing reads as a negative speed. The plan then starts from its beginning, on a level
    // that was already partly played.
    driver.holdUntil("Backward", [&] { return driver.speed() < -10; });
    EXPECT_EQ(driver.play(plan), Outcome::Won);
}

INSTANTIATE_TEST_SUITE_P(Levels, ErrandsInTraffic, testing::Values(7, 14));

TEST_F(Errands, TheCartStaysOnItsHookThroughAResetAndAPauseAtSpeed) {
    begin(2);
    const Object cart = find("Cart");
    // An up.y of 0.95 allows a tilt of about 18 degrees, so a cart that is near but tipped over
    // doesn't count.
    const auto inTow = [&] { return cart.distanceTo(driver.vehicle()) < 3.4f && cart.up().y > 0.95f; };
    driver.tap("ResetBtn");
    driver.wait(3);
    EXPECT_TRUE(inTow());
    driver.holdUntil("Forward", [&] { return driver.speed() > 35; });
    driver.tap("PauseBtn");
    driver.tap("ResumeBtn");
    driver.wait(1);
    EXPECT_TRUE(inTow());
    EXPECT_EQ(driver.play(plans::appleRun), Outcome::Won);
}

TEST_F(Errands, TheCartBacksUpInLineEvenOutOfATurn) {
    begin(2);
    driver.hold("Right");
    driver.holdUntil("Forward", [&] { return driver.speed() > 15; });
    driver.brake();
    const Vec3 from = driver.vehicle().position();
    // Measured from where the braking ended, so only the reversing counts towards the 14. A dot
    // product of 0.97 then leaves about 14 degrees between cart and vehicle.
    driver.holdUntil(
        "Backward", [&] { return glm::distance(from, driver.vehicle().position()) > 14; }, 6);
    EXPECT_GT(glm::dot(find("Cart").forward(), driver.vehicle().forward()), 0.97f);
}

TEST_F(Errands, TheHitchButtonIsOutOnlyInTheBay) {
    begin(1);
    EXPECT_FALSE(find("HitchBtn"));
    // Puts the vehicle on one goal after another. Once the goal is the Joint, atCart turns true,
    // yet the vehicle is still placed there and the wait still runs before the loop ends.
    for (bool atCart = false; !atCart; driver.wait(0.3f)) {
        atCart = driver.goal().hasTag("Joint");
        driver.vehicle().place({driver.goal().position(), 90});
    }
    EXPECT_TRUE(driver.canTouch("HitchBtn"));
    driver.holdUntil(
        "Forward", [] { return !find("HitchBtn"); }, 5);
    EXPECT_EQ(game().point, 0);
}

}  // namespace
}  // namespace roadshow
