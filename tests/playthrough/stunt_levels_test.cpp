// What can go wrong for the player in the stunt levels, which a clean run never meets.
#include "core/controls/special_vehicles.h"
#include "core/controls/stunts.h"
#include "core/state/wallet.h"
#include "platform/physics/body.h"
#include "scenes/gameplay/objectives.h"
#include "tests/playthrough/plans.h"
#include "tests/playthrough/proving_ground.h"

namespace roadshow {
namespace {

// Starts a level through the shared driver and hands back the player's vehicle, which the tests
// then move straight to the place under test instead of driving there.
class StuntLevels : public ProvingGround {
protected:
    Object open(int level) {
        driver.openLevel(CycleMode, level);
        driver.begin();
        return driver.vehicle();
    }

    /// Puts the vehicle so far before a thing, facing the way that does.
    void lineUp(Object thing, float metres, float height = 0.35f) {
        // The thing's own height is dropped: for one at z = 50 that faces +z, 8 metres puts the
        // vehicle at z = 42 and at `height`.
        putBack(driver.vehicle(),
                {flat(thing.position() - thing.forward() * metres) + AxisY * height, thing.yaw()});
    }
};

TEST_F(StuntLevels, TheIceCreamCycleOpensTheGateAndIsHeldByTheHedge) {
    const Object cycle = open(9);
    driver.hold("Forward");
    driver.wait(5);
    EXPECT_NEAR(find("Wicket").yaw(), 90, 0.1);
    const Vec3 before = cycle.position();
    driver.wait(2);
    // Four metres in two seconds is a steady 2 m/s, the pace that the hedge check below relies on.
    EXPECT_NEAR(glm::distance(before, cycle.position()), 4, 0.15);

    // "Forward" is still held. Ten seconds at 2 m/s would take the cycle some 20 m further towards
    // -x, so staying above -31.5 shows that something stopped it.
    cycle.place({{-28, 0, -26}, -90});
    driver.wait(10);
    EXPECT_GT(cycle.position().x, -31.5f);
    EXPECT_NEAR(cycle.position().y, 0, 0.05);
    EXPECT_NEAR(find("Bicycle").distanceTo(Object::create().setPosition({0, 0, -4})), 7, 1.5);
}

TEST_F(StuntLevels, TheAmphibianChangesItsPartsAtEachShoreAndIsPaidForEachCoin) {
    const auto& amphibian = open(17).get<floatingcar>();
    const int before = wallet::balance();
    int launches = 0, splashing = 0;
    bool floats = false;
    driver.afterFrame = [&] {
        const float height = driver.vehicle().position().y;
        // The exchange stores this frame's state and returns the last one, so a launch counts only
        // on the frame when the part appears. The checks below need `floats` already updated.
        launches += !std::exchange(floats, amphibian.cartryes[0].shown()) && floats;
        splashing += amphibian.particles[0].shown();
        // The two sets of parts must swap within one frame: both shown or both hidden fails. A
        // failed ASSERT leaves only this callback, not the test.
        ASSERT_NE(floats, amphibian.cartryes[floatingcar::PartCount].shown());
        if (height > 0.7f) {
            ASSERT_FALSE(floats);
        }
    };
    ASSERT_EQ(driver.play(plans::collectCoins), Outcome::Won);
    EXPECT_GE(launches, 4);
    EXPECT_GT(splashing, 300);
    EXPECT_EQ(wallet::balance() - before, 18 * 25);
}

TEST_F(StuntLevels, WhoFallsIntoTheRiverIsPutBackBeforeAMendedBridge) {
    const Object car = open(19);
    const Vec3 trigger = find("Bridge").position();
    // Too slowly over the bridge, and down the bank beside it.
    for (const auto& [x, kmh] : {std::pair{0, 38}, {0, 8}, {14, 5}}) {
        putBack(car, {{x, 0.2f, trigger.z - (x == 0 ? 30 : 13)}});
        // The car starts 30 or 13 m before the trigger and drives towards it, so it can be more
        // than 60 m before it only by being put back. The comma keeps the speed held on each
        // check.
        driver.waitUntil([&] { return driver.holdSpeed(kmh), car.position().z < trigger.z - 60; },
                         "the reset", 20);
        driver.letGo();
        driver.wait(1);
        EXPECT_GT(car.up().y, 0.99f);
        EXPECT_NEAR(signedAngle(car.yaw()), 0, 3);
        EXPECT_LT(glm::length(car.position() - Vec3{0, 0, -445}), 1.5f) << x << " " << kmh;
        // Spans that broke loose must be fixed again, or the next run would start on a broken
        // bridge.
        for (const Object span : find("Bridge").children()) EXPECT_TRUE(span.get<Body>().frozen());
    }
}

TEST_F(StuntLevels, MissingTheDeadlineIsATimeOverAndTheContinueSetsANewOne) {
    open(19);
    // Still open after 98 seconds and lost by 101, so the deadline falls between; after the
    // continue it falls between 40 and 50.
    EXPECT_EQ(outcomeAfter(98), Outcome::Open);
    EXPECT_EQ(outcomeAfter(3), Outcome::Lost);
    driver.tap("ContinueBtn");
    EXPECT_EQ(outcomeAfter(40), Outcome::Open);
    EXPECT_EQ(outcomeAfter(10), Outcome::Lost);
}

TEST_F(StuntLevels, AFireLosesTheBridgeRun) {
    open(19);
    lineUp(find("Fire"), 8);
    driver.hold("Forward");
    // Nine seconds is far inside the 98 for which this level stays open by itself, so the loss
    // cannot come from the deadline.
    EXPECT_EQ(outcomeAfter(9), Outcome::Lost);
}

TEST_F(StuntLevels, EveryRampThrowsASomersaultThatLandsOnTheWheels) {
    const Object quad = open(20);
    for (const Object jump : findTagged("jump")) {
        if (jump.name() != "Jump") continue;
        for (const float kmh : {30, 45, 58}) {
            lineUp(jump, 13);
            // The quad starts at full speed, 30 km/h being about 8.3 m/s, as 13 metres may not be
            // enough to reach it.
            quad.get<Body>().setVelocity(jump.forward() * kmh / KmhPerMetreSecond);
            float leastUpright = 1;
            driver.waitUntil(
                [&] {
                    driver.holdSpeed(kmh);
                    // Having been upside down must be remembered: the height alone is below 0.6
                    // from the start, before the quad has left the ground.
                    leastUpright = std::min(leastUpright, quad.up().y);
                    return leastUpright < 0 && quad.position().y < 0.6f;
                },
                "a somersault", 6);
            EXPECT_GT(quad.up().y, 0.9f) << kmh;
            EXPECT_GT(glm::dot(quad.forward(), jump.forward()), 0.9f) << kmh;
        }
    }
    EXPECT_EQ(quad.get<damager>().barprogress, 1);
}

TEST_F(StuntLevels, EachKindOfTrapCostsAQuarterAndTheFourthWrecksTheQuad) {
    const auto& damage = open(20).get<damager>();
    for (const char* trap : {"Barrels", "Bollards", "Crusher", "Spikes"}) {
        const float before = damage.barprogress;
        // One run may miss the trap, so up to eight are made, each of at most 40 frames and cut
        // short once the bar moves.
        for (int attempt = 0; attempt < 8 && damage.barprogress == before; ++attempt) {
            lineUp(find(trap), 6);
            driver.hold("Forward");
            for (int frame = 0; frame < 40 && damage.barprogress == before; ++frame) driver.step();
            driver.letGo();
            driver.wait(0.6f);
        }
        // Exact comparison works because quarters have no rounding error in binary. A second hit
        // during the pause after the first would fail here.
        EXPECT_EQ(damage.barprogress, before - 0.25f) << trap;
    }
    EXPECT_TRUE(damage.fire.shown());
    EXPECT_FALSE(driver.canTouch("Forward"));
    EXPECT_EQ(outcomeAfter(5), Outcome::Lost);
}

}  // namespace
}  // namespace roadshow
