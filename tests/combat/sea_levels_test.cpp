/*
 * Sails and fights the sea levels through a scripted Driver, from the throttle and the two posts
 * to mines, shells and raiders. A test starts a level, moves between helm and cannon with ToCannon
 * and ToHelm, and reads the result from game() or from the controls that can be touched. Shells
 * are either fired by the ship's gun or dropped straight on a target by hit. Time runs only while
 * the driver waits, plays or steps, so the order of waits and taps decides what is still in
 * flight.
 */
#include <gtest/gtest.h>

#include "combat/naval_guns.h"
#include "combat/ship_battle.h"
#include "core/hud/texts.h"
#include "missions/voyage.h"
#include "platform/physics/body.h"
#include "platform/ui/canvas.h"
#include "platform/vehicles/boat.h"
#include "tests/playthrough/seamanship.h"

namespace roadshow {

using platform::Slider;

namespace {

using namespace plans;

class AtSea : public testing::Test {
protected:
    static constexpr int Smuggler = 2, Homecoming = 6, Battle = 7;

    void start(int level) {
        driver.openLevel(TukTukMode, level);
        driver.begin();
        driver.step();
    }

    Outcome outcomeWithin(float seconds) {
        // An empty plan leaves the ship alone while the level runs on, so the outcome comes from
        // what was set up before.
        return driver.play([](Driver&) {}, seconds);
    }

    /// Drops one of the player's shells on to something.
    void hit(Object target) {
        const Template& shell = driver.vehicle().allBelow<DeckGun>().front()->shell;
        // Dropped from 8 above at a speed of 30, the shell needs at most about 0.27 seconds to
        // reach the target's position, within the wait of 0.3.
        shell.spawn(target.position() + AxisY * 8.0f).get<Body>().setVelocity(-AxisY * 30.0f);
        driver.wait(0.3f);
    }

    void wasteShells(int count) {
        for (int shot = 0; shot < count; ++shot) {
            // The wait comes before the shot, so the gun has time between shots and the last shell
            // is still in the air on return. Tests of the final shell rely on that.
            driver.wait(2.5f);
            driver.tap("Fire");
        }
    }

    void TearDown() override { EXPECT_EQ(driver.world.dropReports(), std::vector<std::string>{}); }

    Driver driver;
};

TEST_F(AtSea, TheThrottleKeepsItsRangeAndTheShipSailsAgainAfterTheCannon) {
    start(Homecoming);
    const Ref<Slider> throttle = find("Throttle").get<Slider>();
    EXPECT_EQ(throttle->value(), 0.35f);
    // Settings are held between 0.1 and 0.75: 0.05 is raised to 0.1, 0.5 stays, and 0.9 is cut to
    // 0.75.
    for (const auto& [set, kept] : {std::pair{0.05f, 0.1f}, {0.5f, 0.5f}, {0.9f, 0.75f}}) {
        throttle->setValue(set);
        EXPECT_EQ(throttle->value(), kept);
    }
    driver.wait(3);
    EXPECT_GT(driver.speed(), 20);

    driver.tap("ToCannon");
    EXPECT_EQ(driver.speed(), 0);
    // Going to the cannon stops the ship and puts the throttle back to its starting value, not to
    // the 0.75 set last.
    EXPECT_EQ(throttle->value(), 0.35f);
    driver.tap("ToHelm");
    driver.holdUntil("Astern", [&] { return driver.speed() < -10; });
}

TEST_F(AtSea, EachPostGetsItsOwnControlsBackAfterAPause) {
    start(Battle);
    for (const bool atCannon : {true, false}) {
        driver.tap(atCannon ? "ToCannon" : "ToHelm");
        driver.tap("PauseBtn");
        driver.tap("ResumeBtn");
        for (const char* name : {"Fire", "AimLeft", "ToHelm"})
            EXPECT_EQ(driver.canTouch(name), atCannon) << name;
        for (const char* name : {"Throttle", "Left", "ToCannon"})
            EXPECT_EQ(driver.canTouch(name), !atCannon) << name;
        // These two must stay out of reach at both posts, so a resume may not simply bring back
        // every control.
        EXPECT_FALSE(driver.canTouch("Forward") || driver.canTouch("Wheel"));
        // The ship is held still at the cannon and let go at the helm, also after the pause.
        EXPECT_EQ(driver.vehicle().get<Body>().frozen(), atCannon);
    }
}

TEST_F(AtSea, AShipThatRunsIntoAShoreOrTheBoomStaysAfloatAndBacksOff) {
    start(Homecoming);
    const Object ship = driver.vehicle();
    for (const Spot spot : {Spot{{-70, 0, -850}, -90}, Spot{{-70, 0, -1010}, 180}, Spot{{60, 0, -120}, 0}}) {
        ship.place(spot);
        driver.hold("Ahead");
        driver.wait(11);
        driver.letGo();
        const Vec3 aground = ship.position();
        EXPECT_NEAR(aground.y, 0, 0.5f);
        // The dot product measures headway along the starting course and leaves out sideways
        // drift. Less than 70 after eleven seconds of Ahead shows that something stopped the ship.
        EXPECT_LT(glm::dot(aground - spot.position, heading(spot.yaw)), 70);
        driver.holdUntil("Astern",
                         [&] { return glm::distance(ship.position(), aground) > 15 && driver.speed() < 0; });
    }
}

TEST_F(AtSea, TheVoyageEndsFortyFiveMetresFromItsLandfall) {
    start(Homecoming);
    const Vec3 landfall = find("Landfall").position();
    // Placed 46 short of the landfall the voyage stays open, and at 44.9 it is won, so the limit
    // lies between the two.
    driver.vehicle().place({flat(landfall) - AxisZ * 46.0f});
    EXPECT_EQ(outcomeWithin(8), Outcome::Open);
    driver.vehicle().place({flat(landfall) - AxisZ * 44.9f});
    EXPECT_EQ(outcomeWithin(8), Outcome::Won);
}

TEST_F(AtSea, InLevelOneTheFireNeverFadesAndInLevelElevenTheBoatHasACourseOfItsOwn) {
    start(Smuggler);
    auto& voyage = find("GamePlay").get<controlshide>();
    // A hidden object takes the slot, so it can be shown only by the call to fire.
    voyage.fies[0] = Object::create().hide();
    game().i_CurrentLevel = 1;
    voyage.fire();
    driver.wait(2);
    EXPECT_TRUE(voyage.fies[0].shown() && !voyage.fadeImg.shown());

    voyage.arr.resize(6);
    for (Object& icon : voyage.arr) icon = Object::create().hide();
    game().i_CurrentLevel = 11;
    // Paused on purpose, so that the check below proves the ending turns the sound back on.
    listener().paused = true;
    voyage.ending();
    // Of the six icons, slots 3 to 5 are to be shown and 0 to 2 to stay hidden.
    for (int slot = 0; slot < 6; ++slot) EXPECT_EQ(voyage.arr[slot].shown(), slot >= 3) << slot;
    EXPECT_TRUE(voyage.boatship.shown() && !listener().paused);
}

TEST_F(AtSea, AShellClearsAMineAndThreeMinesSinkTheShip) {
    start(Homecoming);
    const Object ship = driver.vehicle();
    const auto mines = findAll<SeaMine>();
    hit(mines.back()->self());
    EXPECT_FALSE(mines.back()->running());
    for (const int mine : {0, 3, 7}) {
        // The ship is set down right on a mine. The first two leave the level open, and the third
        // loses it.
        ship.place({mines[mine]->self().position()});
        EXPECT_EQ(outcomeWithin(4), mine == 7 ? Outcome::Lost : Outcome::Open);
    }
    // The wreck burns, and neither sails nor fires.
    EXPECT_TRUE(ship.findDescendant("Blaze").shown());
    EXPECT_FALSE(ship.get<platform::BoatController>().enabled() || ship.findChild("Cannon").shown());
}

TEST_F(AtSea, RunningOutOfShellsLosesOnceTheLastHasMissed) {
    start(Smuggler);
    driver.tap("ToCannon");
    wasteShells(6);
    // The sixth shell is still flying, so the level may not be lost yet although the counter reads
    // 00.
    EXPECT_FALSE(game().gameover);
    EXPECT_EQ(findAll<remainshoot>().front()->shoot->text, "00");
    EXPECT_EQ(outcomeWithin(6), Outcome::Lost);
}

TEST_F(AtSea, AHitAfterTheLaunchIsLostDoesNotWinIt) {
    start(Smuggler);
    driver.tap("ToCannon");
    wasteShells(6);
    ASSERT_EQ(outcomeWithin(6), Outcome::Lost);
    // The loss is already settled, so this late hit must not set the win as well.
    hit(findTagged(EnemyShipTags[FirstShip])[0]);
    EXPECT_FALSE(game().gamewin);
}

TEST_F(AtSea, TheLastShellCanStillWinTheLaunch) {
    start(Smuggler);
    driver.tap("ToCannon");
    // Five shells are wasted, so the one fired by shootAt is the last.
    wasteShells(5);
    driver.tap("ToHelm");
    ASSERT_TRUE(shootAt(driver, closeIn(driver, 100)));
    // No shells are left, yet the level has to stay open for the next 16 seconds, because the last
    // one hit.
    EXPECT_EQ(game().shoot, 0);
    EXPECT_EQ(outcomeWithin(16), Outcome::Open);
    EXPECT_EQ(driver.vehicle().name(), "Launch");
    EXPECT_TRUE(driver.canTouch("Throttle") && driver.canTouch("PauseBtn"));
    EXPECT_FALSE(driver.canTouch("ToCannon") || driver.canTouch("Fire"));
    EXPECT_FALSE(listener().paused);
}

TEST_F(AtSea, AHitWhileAtTheHelmDoesNoHarmAndLeavesTheControls) {
    start(Battle);
    for (const char* name : EnemyShipNames) {
        hit(find(name));
        // The bar must stay full, since the player is at the helm and not at the cannon.
        EXPECT_EQ(find(name).get<shiphealth>().bar->fill(), 1);
    }
    EXPECT_GT(game().timer, 5);
    EXPECT_TRUE(driver.canTouch("Throttle") && driver.canTouch("ToCannon") && driver.canTouch("PauseBtn"));
}

TEST_F(AtSea, AShipSinksAtTheThirdHitAndCountsOnceWhereverItIsHitAfterwards) {
    start(Battle);
    driver.tap("ToCannon");
    const Object ship = find(EnemyShipNames[FirstShip]);
    // A second collider gives the shells another part of the same ship to strike, so a count taken
    // per collider would go wrong.
    ship.addChild("Funnel").add<SphereCollider>(3.0f);
    // The third hit sinks the ship, and the fourth and fifth leave the count at 1.
    for (const int sunk : {0, 0, 1, 1, 1}) {
        hit(ship);
        EXPECT_EQ(game().enemy, sunk);
    }
    EXPECT_EQ(outcomeWithin(5), Outcome::Open);
}

TEST_F(AtSea, TheRowOfARaiderStillAfloatMovesUpIntoThePlaceOfOneSunk) {
    start(Battle);
    driver.tap("ToCannon");
    const Object first = find("SHARK"), second = find("SQUID");
    // The height is noted before the sinking, as the second row has to end up exactly there.
    const float top = first.position().y;
    ASSERT_GT(top, second.position().y);
    const Object ship = find(EnemyShipNames[FirstShip]);
    ship.addChild("Funnel").add<SphereCollider>(3.0f);
    for (int shot = 0; shot < 3; ++shot) hit(ship);
    driver.wait(1);  // It sinks out of sight first.
    EXPECT_FALSE(first.active());
    EXPECT_TRUE(second.active());
    EXPECT_FLOAT_EQ(second.position().y, top);
}

TEST_F(AtSea, EveryShellFiredWhileTheRingIsGreenMeetsTheRaiderUnderWay) {
    start(Battle);
    const Object raider = closeIn(driver, 105);
    // Sinking takes three hits, so a count of 1 after three shells means that none of them missed.
    for (const int sunk : {0, 0, 1}) {
        ASSERT_TRUE(shootAt(driver, raider));
        waitForTheShell(driver);
        EXPECT_EQ(game().enemy, sunk);
    }
}

TEST_F(AtSea, AShotIsSpentOnWaterRoadAndShipsAndDoesNoHarmOutsideTheSeaFights) {
    start(Homecoming);
    // The tag is a std::string so that the comparison with "floor" below compares text; with plain
    // character pointers it would compare addresses.
    for (const std::string tag : {"water", "road", "Projectile", "Projectile1", "floor"}) {
        const Object shot = Object::create().add<LevelComplete>().self();
        driver.step();
        notify(shot, &Component::onCollision, Contact{Object::create().setTag(tag)});
        driver.step();
        // The handle turns false when the shot is gone, so a shot survives only the floor.
        EXPECT_EQ(static_cast<bool>(shot), tag == "floor") << tag;
    }
    EXPECT_FALSE(game().gamewin);
}

TEST_F(AtSea, TheRaidersSinkAShipThatLiesStillButHoldTheirFireInAPause) {
    start(Battle);
    closeIn(driver, 80);
    driver.wait(10);
    const Ref<Image> health = driver.vehicle().get<ShipHull>().bar;
    driver.tap("PauseBtn");
    // Read after the pause begins, since the raiders may have done damage before it. Sixty seconds
    // later the fill must be exactly the same.
    const float before = health->fill();
    driver.wait(60);
    EXPECT_EQ(health->fill(), before);

    driver.tap("ResumeBtn");
    EXPECT_EQ(outcomeWithin(300), Outcome::Lost);
    EXPECT_FALSE(driver.canTouch("Fire"));
}

}  // namespace
}  // namespace roadshow
