/*
 * Runs whole races, or sets the racers down near the moment of interest, and checks the start, the
 * progress bars, the finish, the pause and the rival's driving. Opening a level also loads the
 * curve of its road and the distance of its finish line, and positions are given and measured as a
 * distance along that curve and an offset across it. Some tests let a scripted plan drive to the
 * end and judge the outcome.
 */
#include "missions/race.h"

#include <gtest/gtest.h>

#include "core/level/outcome.h"
#include "missions/racing_driver.h"
#include "platform/physics/body.h"
#include "platform/preferences/preferences.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "scenes/levels/races/route.h"
#include "tests/playthrough/plans.h"

namespace roadshow {

using platform::Renderer;
using platform::Slider;

namespace {

class Race : public testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(driver.world.dropReports(), std::vector<std::string>{}); }

    void start(int level) {
        driver.openLevel(CarMode, level);
        driver.begin();
        // Both belong to the level just opened; with those of another level, the distances below
        // would point to the wrong places.
        route = race::routeOf(level);
        finish = race::finishLine(route, level);
    }

    /// Sets a racer down, rolling along the road.
    void put(Object racer, float distance, float offset, float kmh = 60) {
        racer.place(route.spot(distance, offset));
        // Turns km/h into metres per second: the usual 60 becomes about 16.7 along the road.
        racer.get<Body>().setVelocity(route.direction(distance) * kmh / KmhPerMetreSecond);
    }

    // Looked up on every call, because opening another level brings another rival.
    static Object rival() { return findTagged("Enemy")[0]; }
    static float bar(const char* name) { return find(name).get<Slider>().value(); }

    Driver driver;
    Curve route = race::routeOf(1);
    float finish = 0;
};

TEST_F(Race, StartsAfterFourShotsAndTenSeconds) {
    driver.openLevel(CarMode, 1);
    const Vec3 grid = rival().position();
    Objects shots;
    while (!game().b_IsTimeEnable && time::now() < 20) {
        // Notes a camera only when it differs from the last one, so the list holds the shots in
        // order and not one entry per frame.
        if (shots.empty() || shots.back() != Camera::main().self()) shots.push_back(Camera::main().self());
        ASSERT_FALSE(driver.hasControl());
        driver.step();
    }
    EXPECT_NEAR(time::now(), 10, 0.3);
    ASSERT_EQ(shots.size(), 4u);
    EXPECT_EQ(shots.back(), game().go_MainCamera);
    EXPECT_LT(glm::distance(rival().position(), grid), 0.3f);
    EXPECT_TRUE(rival().get<AiCarDriver>().enabled());
}

TEST_F(Race, EachBarShowsItsRacersShareOfTheWay) {
    start(11);
    driver.step();
    // Halfway between start line and finish must read one half. The rival, 50 behind the start
    // line, must read 0 and not less.
    put(driver.vehicle(), (race::StartLine + finish) / 2, 3, 0);
    put(rival(), race::StartLine - 50, -3, 0);
    driver.step();
    EXPECT_NEAR(bar("PlayerBar"), 0.5f, 0.05f);
    EXPECT_EQ(bar("RivalBar"), 0);
}

TEST_F(Race, ARacerThatStartsOnTheFinishHasAFullBar) {
    driver.openLevel(CarMode, 11);
    RaceStatus& status = find("GamePlay").get<RaceStatus>();
    // Start and finish now coincide, so the way to cover has no length and a share of it would
    // divide by zero. The bar must read full.
    status.endingpoint = driver.vehicle();
    driver.begin();
    driver.wait(0.2f);
    EXPECT_EQ(bar("PlayerBar"), 1);
}

TEST_F(Race, TheFirstOverTheLineWinsThoughTheOtherFollowsAtOnce) {
    start(11);
    // At 60 km/h the player needs about 0.4 seconds to the line and the rival about 0.7, so both
    // are across well before the check.
    put(driver.vehicle(), finish - 6, 3);
    put(rival(), finish - 12, -3);
    driver.wait(1.5f);
    EXPECT_TRUE(game().gamewin);
    EXPECT_FALSE(game().gameover);
    EXPECT_TRUE(driver.vehicle().get<Body>().frozen());
    EXPECT_TRUE(Camera::main().self().isWithin(find("WinnerCamera")));
    EXPECT_FALSE(driver.canTouch("Forward"));
    // The win is settled at the line, but the level reports it only after the winner's scene.
    EXPECT_EQ(driver.outcome(), Outcome::Open);
    EXPECT_EQ(driver.play(plans::idle, 4.5f), Outcome::Won);
}

TEST_F(Race, ComingSecondByALengthLoses) {
    start(1);
    put(rival(), finish - 6, -3);
    put(driver.vehicle(), finish - 12, 3);
    EXPECT_EQ(driver.play(plans::idle, 4), Outcome::Lost);
    EXPECT_FALSE(game().gamewin);
    // The rival has to slow down after its win and not race on.
    EXPECT_LT(rival().get<CarController>().speed(), 5);
}

TEST_F(Race, APauseHoldsTheClockTheRacersAndTheBarsAndTheRaceGoesOnAsItStood) {
    start(1);
    driver.holdUntil("Forward", [&] { return driver.speed() > 40; });
    // The bars are hidden with the rest of the readouts while the pause dialog is up.
    Slider& playerBar = find("PlayerBar").get<Slider>();
    Slider& rivalBar = find("RivalBar").get<Slider>();
    driver.tap("PauseBtn");
    ASSERT_TRUE(game().pause);
    const Objects racers{driver.vehicle(), rival()};
    // Where each racer is, and how fast it goes there.
    const auto standing = [&] {
        std::vector<std::pair<Vec3, Vec3>> now;
        for (const Object racer : racers) now.emplace_back(racer.position(), racer.get<Body>().velocity());
        return now;
    };
    const auto stood = standing();
    const float timer = game().timer;
    const std::string clock = find("TimerText").get<Text>().text;
    const float playerShare = playerBar.value(), rivalShare = rivalBar.value();
    const float rivalSpeed = glm::length(stood[1].second);
    // With a rival at rest, the comparisons below would hold even if the pause did nothing.
    ASSERT_GT(rivalSpeed, 5);

    driver.wait(60);
    // Positions and velocities must match exactly: a body that drifts at all during the minute
    // fails.
    EXPECT_EQ(standing(), stood);
    EXPECT_EQ(game().timer, timer);
    EXPECT_EQ(find("TimerText").get<Text>().text, clock);
    EXPECT_EQ(playerBar.value(), playerShare);
    EXPECT_EQ(rivalBar.value(), rivalShare);
    EXPECT_EQ(driver.outcome(), Outcome::Open);

    driver.tap("ResumeBtn");
    // The rival has to get back the speed it had, not start again from rest.
    EXPECT_NEAR(glm::length(rival().get<Body>().velocity()), rivalSpeed, 1);
    EXPECT_GT(driver.speed(), 35);
    driver.wait(2);
    EXPECT_GT(game().timer, timer + 2);
    EXPECT_GT(rivalBar.value(), rivalShare);
}

TEST_F(Race, ALoserIsToldOfAFasterBikeOnlyIfItWasLeftInTheShowroom) {
    // The same preference serves both runs, so only the bike that is ridden decides whether the
    // dialog names the faster one.
    prefs::setInteger("bikeno", 2);
    for (const int bike : {0, 1}) {
        driver.openLevel(CarMode, 3, bike);
        driver.begin();
        ASSERT_EQ(driver.play(plans::idle), Outcome::Lost);
        driver.wait(3);
        const auto namesIt = [](const Text* words) {
            return words->text.find("Mudlark") != std::string::npos;
        };
        EXPECT_EQ(std::ranges::any_of(find("GameOverDialog").allBelow<Text>(), namesIt), bike == 0);
    }
}

TEST_F(Race, TheFinishLightsUpAsThePlayerNearsIt) {
    start(1);
    const Object effect = find("FXinish");
    // The effect exists from the start with its renderer off; coming near turns it on.
    EXPECT_FALSE(effect.children()[0].get<Renderer>().enabled());
    put(driver.vehicle(), finish - 175, 0);
    driver.wait(2);
    EXPECT_TRUE(effect.children()[0].get<Renderer>().enabled());
    EXPECT_LT(effect.distanceTo(levelController().endingpoint), 0.5f);
}

TEST_F(Race, TheFastestRivalGetsPastABikeInItsLaneAndLeavesItRideable) {
    start(10);
    // The rival's lane is at -3.3, so the bike stands to one side of it, right in it and to the
    // other side.
    for (const float offset : {-4.5f, -3.3f, -2.0f}) {
        put(rival(), 1500, -3.3f, 160);
        // The route has a waypoint every 6 units, so distance 1500 is number 250. Without this the
        // rival would steer for the waypoint of the place it was taken from.
        rival().get<AiCarDriver>().currentWaypoint = 1500 / 6;
        put(driver.vehicle(), 1650, offset, 0);
        driver.wait(14);
        EXPECT_GT(route.nearest(rival().position()).distance, 1750) << offset;
        EXPECT_LT(route.nearest(driver.vehicle().position()).gap, 8) << offset;
        // An up vector of 0.9 is a lean of about 26 degrees; a bike knocked over would be far
        // below that.
        EXPECT_GT(driver.vehicle().up().y, 0.9f) << offset;
    }
}

TEST_F(Race, ResettingBesideABarrierNeverStrandsTheBikeBehindIt) {
    start(8);
    put(driver.vehicle(), 3750, 7.4f, 0);  // Here the barrier is on the side that a reset moves towards.
    // Several presses in a row, since each one may move the bike further to the side.
    for (int press = 0; press < 3; ++press) {
        driver.tap("ResetBtn");
        driver.wait(2);
    }
    EXPECT_LT(route.nearest(driver.vehicle().position()).gap, 8);
}

class RaceLevel : public Race, public testing::WithParamInterface<int> {};

TEST_P(RaceLevel, WhoNeverSteersSlidesAlongTheBarriersAndLoses) {
    start(GetParam());
    float slowest = 1000;
    // The plan returns nothing because a failing ASSERT leaves by a bare return. Here that ends
    // the plan, not the test.
    const Outcome outcome = driver.play([&](Driver&) {
        for (driver.hold("Forward");; driver.step()) {
            const Vec3 position = driver.vehicle().position();
            const Curve::Nearest nearest = route.nearest(position);
            ASSERT_LT(nearest.gap, 8.1f);
            ASSERT_LT(position.y - route.point(nearest.distance).y, 1.5f);
            // Leaves out the start, where every speed is low, and the time when the player is
            // held.
            if (time::now() > 20 && driver.hasControl()) slowest = std::min(slowest, driver.speed());
        }
    });
    EXPECT_GT(slowest, 30);
    EXPECT_EQ(outcome, Outcome::Lost);
}

TEST_P(RaceLevel, TheRivalStartsAheadAndAGoodDriverCatchesItOnlyWellIntoTheRace) {
    start(GetParam());
    const auto along = [&](Object racer) { return route.nearest(racer.position()).distance; };
    // Only the first three letters, such as 2nd, tell the place.
    const auto place = [] { return find("Standing").get<Text>().text.substr(0, 3); };
    driver.step();
    EXPECT_GT(along(rival()), along(driver.vehicle()));
    EXPECT_EQ(place(), "2nd");
    std::optional<float> passedAt;
    std::string lastPlace;
    driver.afterFrame = [&] {
        // Keeps the first moment at which the player is ahead; later changes of the lead do not
        // move it.
        if (!passedAt && along(driver.vehicle()) > along(rival())) passedAt = along(driver.vehicle());
        // Frozen once control is lost, so the place compared below is the last one held while
        // still driving.
        if (driver.hasControl()) lastPlace = place();
    };
    EXPECT_EQ(driver.play(plans::forLevel(CarMode, GetParam())), Outcome::Won);
    // The callback refers to locals of this test, while the driver belongs to the fixture and
    // outlives them, so it has to be cleared before they go.
    driver.afterFrame = {};
    ASSERT_TRUE(passedAt);
    // On a way of 2000 the lead may not change before 400 past the start line.
    EXPECT_GT(*passedAt, race::StartLine + (finish - race::StartLine) / 5);
    EXPECT_EQ(lastPlace, "1st");
}

INSTANTIATE_TEST_SUITE_P(Some, RaceLevel, testing::Values(1, 8, 17));

}  // namespace
}  // namespace roadshow
