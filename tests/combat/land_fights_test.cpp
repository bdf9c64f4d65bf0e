/*
 * Plays the fighting levels on land through a scripted Driver and checks how losing, charging,
 * chasing and beating rivals turn out. A test opens a level with begin, lets frames pass, then
 * reads the shared state in game() or objects looked up by type or name. Where a blow has to land
 * at an exact moment, the test skips the collision and sends onTrigger to the component with
 * notify. The slot test at the end of the ramming rules needs no world and checks the table alone.
 */
#include <gtest/gtest.h>

#include "combat/hazards.h"
#include "combat/hunter.h"
#include "combat/ramming.h"
#include "core/state/game_manager.h"
#include "platform/navigation/path_mover.h"
#include "platform/physics/body.h"
#include "platform/ui/sprite.h"
#include "platform/vehicles/simple_car.h"
#include "tests/playthrough/plans.h"

namespace roadshow {
namespace {

class LandFight : public testing::Test {
protected:
    void begin(int level) {
        driver.openLevel(TukTukMode, level);
        driver.begin();
    }
    // Comparing the whole list with an empty one makes a failure print the reports themselves,
    // even when the test's own checks passed.
    void TearDown() override { EXPECT_EQ(driver.world.dropReports(), std::vector<std::string>{}); }

    Driver driver;
};

struct Loss {
    int level;
    const char* dialog;
};

class LostFight : public LandFight, public testing::WithParamInterface<Loss> {};

TEST_P(LostFight, OpensItsDialogOnAPlayerWhoStandsStill) {
    begin(GetParam().level);
    EXPECT_EQ(driver.play(plans::idle), Outcome::Lost);
    // The loss comes with no rival counted as beaten.
    EXPECT_EQ(game().enemy, 0);
    // The dialog is judged by where it comes to rest, so it gets time to arrive at a height of 0.
    driver.wait(8);
    EXPECT_NEAR(find(GetParam().dialog).localPosition().y, 0, 0.01f);
    EXPECT_FALSE(driver.canTouch("PauseBtn"));
}

// The lambda names the cases by level, as in Level4. GoogleTest needs these names to be unique, so
// a level can be listed once.
INSTANTIATE_TEST_SUITE_P(Each, LostFight,
                         testing::Values(Loss{4, "GameOverDialog"}, Loss{9, "LevelOverDialog"},
                                         Loss{11, "GameOverDialog"}, Loss{14, "GameOverDialog"}),
                         [](const auto& info) { return formatted("Level{}", info.param.level); });

TEST_F(LandFight, ACarWreckedDuringAPauseLosesTheLevelOnResuming) {
    begin(17);
    driver.tap("PauseBtn");
    // Emptying the bar while paused must not lose the level yet: eight seconds later the outcome
    // is still open, and it changes after the resume.
    find("PlayerFilling").get<Image>().setFill(0);
    driver.wait(8);
    EXPECT_EQ(driver.outcome(), Outcome::Open);
    driver.tap("ResumeBtn");
    driver.wait(3);
    EXPECT_EQ(driver.outcome(), Outcome::Lost);
}

// A charge is read from a rival's top speed, as it rises more than 1% above its roaming pace. That
// pace may fall but never rises: a rival first seen at 30 and later at 20 gets 20 as its pace, so
// 30 then counts as a charge.
TEST_F(LandFight, TheRivalsTakeTurnsToChargeAndNoMoreThanTwoComeAtOnce) {
    begin(12);
    const auto rivals = findAll<Hunter>();
    const auto paceOf = [](const Hunter* rival) { return rival->self().get<platform::SimpleCar>().topSpeed; };
    std::map<const Hunter*, float> roaming;
    for (const Hunter* rival : rivals) roaming[rival] = paceOf(rival);
    std::set<const Hunter*> charged;
    for (const double end = time::now() + 60; time::now() < end && driver.outcome() == Outcome::Open;) {
        driver.step();
        int charging = 0;
        for (const Hunter* rival : rivals)
            if (paceOf(rival) > roaming[rival] * 1.01f) {
                ++charging;
                charged.insert(rival);
            } else {
                roaming[rival] = std::min(roaming[rival], paceOf(rival));
            }
        // Asserted in each frame, so the test stops at the first moment with three chargers.
        ASSERT_LE(charging, 2);
    }
    EXPECT_EQ(charged.size(), rivals.size());
}

TEST_F(LandFight, FourBlowsBeatARivalAndTheLastRivalLowersThePlatform) {
    begin(12);
    const moveup& lift = *findAll<moveup>().front();
    const auto rivals = findAll<Hunter>();
    // With the hunters switched off, the blows sent below are meant to be the ones that count.
    for (Hunter* rival : rivals) rival->setEnabled(false);
    EXPECT_FALSE(driver.hasControl());
    driver.waitForControl();
    EXPECT_FLOAT_EQ(lift.win.localPosition().y, moveup::Raised);

    const Object plough = findAll<enemyhealth>().front()->self();
    for (int beaten = 0; const Hunter* rival : rivals) {
        const Object car = rival->self();
        EXPECT_FALSE(lift.camer.shown());
        for (int blow = 0; blow < 4; ++blow) {
            // Checked before each of the four blows, so the car has to stay free through the third
            // and freeze at the fourth.
            EXPECT_FALSE(car.get<Body>().frozen());
            notify(plough, &Component::onTrigger, Contact{car});
        }
        EXPECT_TRUE(car.get<Body>().frozen());
        // A fifth blow on a beaten car must not count again: after the first rival the total is 1,
        // not 2.
        notify(plough, &Component::onTrigger, Contact{car});
        EXPECT_EQ(game().enemy, ++beaten);
        driver.wait(3.1f);
        EXPECT_FALSE(car.shown());
    }
    EXPECT_TRUE(lift.camer.shown());
    driver.waitForControl();
    driver.wait(0.2f);
    EXPECT_FLOAT_EQ(lift.win.localPosition().y, moveup::Lowered);
    EXPECT_TRUE(driver.canTouch("PauseBtn"));
    EXPECT_EQ(driver.outcome(), Outcome::Open);
}

TEST_F(LandFight, ThePoliceKeepCloseBehindAPlayerWhoFlees) {
    begin(11);
    const auto patrols = findAll<Hunter>();
    int frames = 0, close = 0;
    driver.afterFrame = [&] {
        // Starting from infinity makes a frame with no visible patrol count as not close.
        float nearest = std::numeric_limits<float>::infinity();
        for (const Hunter* patrol : patrols)
            if (patrol->self().shown())
                nearest = std::min(nearest, patrol->self().distanceTo(driver.vehicle()));
        ++frames;
        close += nearest < 45;
    };
    driver.play(plans::forLevel(TukTukMode, 11), 60);
    // The callback refers to locals of this test, so it is cleared before they go out of scope.
    driver.afterFrame = {};
    // Waiting in streets off the way out, they were hardly ever near.
    EXPECT_GT(close, frames * 0.6) << close << " of " << frames;
}

TEST(RammingFields, ShareOutTheSlotsWithNoGapOrOverlap) {
    int next = 0;
    for (int level = 1; level <= LevelCount; ++level)
        if (const RammingField* field = RammingField::of(level)) {
            // A field has to start where the one before it ended: if slots 0 to 2 are taken, the
            // next begins at 3. Levels without a field give null and are passed over.
            EXPECT_EQ(field->firstSlot, next) << level;
            next += field->count;
        }
    EXPECT_EQ(next, RammingField::SlotCount);
}

TEST_F(LandFight, AChaserCostsMoreAtSpeedAndCannotTakeBackAWin) {
    begin(11);
    driver.waitUntil([] { return game().barfilling < 1; }, "the first blow");
    EXPECT_FLOAT_EQ(game().barfilling, 0.875f);

    game().gamewin = true;
    // Less is left than the 0.125 the first blow took, so without the win this blow would empty
    // the bar.
    game().barfilling = 0.01f;
    notify(findAll<PlayerHealth>().front()->self(), &Component::onTrigger, Contact{driver.vehicle()});
    EXPECT_FALSE(game().gameover);
}

TEST_F(LandFight, AChaserCostsMoreInTheEarlyLevels) {
    begin(11);
    for (const auto& [level, cost] : {std::pair{7, 0.1f}, {8, 0.0675f}}) {
        game().i_CurrentLevel = level;
        // Refilled for each case, or the second would end at 0.8325 instead of 0.9325.
        game().barfilling = 1;
        notify(findAll<PlayerHealth>().front()->self(), &Component::onTrigger, Contact{driver.vehicle()});
        EXPECT_FLOAT_EQ(game().barfilling, 1 - cost);
    }
}

TEST_F(LandFight, ARunnerWaitsWhileTheCarIsClose) {
    begin(14);
    const Object runner = find("Runner");
    const Vec3 start = driver.vehicle().position();
    driver.vehicle().setPosition(runner.position() + AxisX * 2.0f);
    driver.wait(0.2f);
    EXPECT_FALSE(runner.get<PathMover>().moving());
    driver.vehicle().setPosition(start + AxisZ * 45.0f);
    driver.wait(0.2f);
    EXPECT_TRUE(runner.get<PathMover>().moving());
}

TEST_F(LandFight, AFallingRockTurnsIntoRubbleWhereItLands) {
    begin(14);
    for (attack* creature : findAll<attack>()) creature->self().hide();
    driver.vehicle().advance(AxisZ * 50.0f);
    driver.wait(1);
    const Object rock = find("FallingRock");
    ASSERT_TRUE(rock);
    // The handle turns false once its object is gone, which is how the landing is noticed.
    driver.waitUntil([&] { return !rock; }, "the rock to land", 3);
    ASSERT_EQ(findAll<misspart>().size(), 0);
    EXPECT_NEAR(find("Rubble").position().y, 0, 0.3f);
}

}  // namespace
}  // namespace roadshow
