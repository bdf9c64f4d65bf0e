// The Bike mode's courses, beyond their being won.
#include <gtest/gtest.h>

#include "core/state/wallet.h"
#include "missions/jet_ski_ramp.h"
#include "missions/riders.h"
#include "platform/physics/body.h"
#include "platform/render/sky.h"
#include "platform/vehicles/boat.h"
#include "scenes/gameplay/objectives.h"
#include "scenes/kit/model.h"
#include "scenes/levels/courses/long_ride.h"
#include "scenes/levels/courses/stunt_track.h"
#include "tests/playthrough/menus.h"
#include "tests/playthrough/plans.h"

namespace roadshow {

using platform::sky;

namespace {

constexpr int StuntPark = 25, Lagoon = 26, LongRide = 27;

class Course : public testing::Test {
protected:
    // The mode, level, family and number are written to the shared game state before the scene
    // loads, so the load finds them in place. Both vehicle numbers get the same value, which lets
    // one argument serve whichever family is chosen. It returns once the level's clock runs.
    void start(int level, Family family = Bikes, int number = 0) {
        game().mode = BikeMode;
        game().i_CurrentLevel = level;
        game().PlayerSelect = family;
        game().bikeno = game().carsno = number;
        scene::load(GameplayScene);
        driver.step();
        driver.begin();
    }

    // Takes whatever reports the world has gathered, so a test whose own checks all pass still
    // fails if one was left behind.
    void TearDown() override { EXPECT_EQ(driver.world.dropReports(), std::vector<std::string>{}); }

    Driver driver;
};

// Runs a test once for each pair of family and vehicle number; its start() hides the wider one, so
// that no test here picks a vehicle by hand.
class AnyVehicle : public Course, public testing::WithParamInterface<std::tuple<Family, int>> {
protected:
    void start(int level) { Course::start(level, std::get<0>(GetParam()), std::get<1>(GetParam())); }
};

/// How a person lines up for a ramp: so many metres right of its middle, heading so many degrees right of
/// straight on.
struct Line {
    float right = 0, askew = 0;
};

enum class Jump { Landed, PutBack };

/// Takes a stunt flat out, from so far before its ramp, and says how it ended.
Jump jump(Driver& driver, int stunt, Line line, float from = 60) {
    const Spot lip = park::lipOf(stunt);
    // The offset is in the ramp's own frame, with z along its heading, so -from lies that many
    // metres before the lip.
    putBack(driver.vehicle(), beside(lip, {line.right, 0.2f, -from}, line.askew));
    // Set after the placing, because forward() must already give the new heading. 90 km/h is 25
    // m/s, so a run-up of 60 m takes less than two and a half seconds.
    driver.vehicle().get<Body>().setVelocity(driver.vehicle().forward() * (90 / KmhPerMetreSecond));
    // Counts game seconds. If twelve pass with neither a notice nor the far side reached, the jump
    // also ends as PutBack.
    for (float waited = 0; waited < 12; waited += time::frame()) {
        driver.holdSpeed(200);
        driver.step();
        if (find("Retry")) break;
        // Past the last pit and the check for the ring.
        if (glm::dot(driver.vehicle().position() - lip.position, heading(lip.yaw)) > 100) {
            driver.letGo();
            return Jump::Landed;
        }
    }
    driver.letGo();
    // The next jump looks for the same notice, so a leftover one would end it on its first frame.
    driver.waitUntil([] { return !find("Retry"); }, "the notice to go");
    return Jump::PutBack;
}

TEST_P(AnyVehicle, LandsEveryStuntAtTheFirstTryAndRollsThreeTimes) {
    start(StuntPark);
    int retries = 0;
    float rolled = 0, leastUpright = 1;
    // Counts frames that show the notice, not notices, which is enough for a check against zero.
    // With gravity on, it keeps the least upright moment; with gravity off, it adds up the turn
    // about the vehicle's nose in radians.
    driver.afterFrame = [&] {
        const Object vehicle = driver.vehicle();
        const Body& body = vehicle.get<Body>();
        retries += static_cast<bool>(find("Retry"));
        if (body.hasGravity()) {
            leastUpright = std::min(leastUpright, vehicle.up().y);
        } else {
            rolled += glm::dot(body.angularVelocity(), vehicle.forward()) * time::frame();
        }
    };
    EXPECT_EQ(driver.play(plans::stuntPark), Outcome::Won);
    EXPECT_EQ(retries, 0);
    // The sum is signed, so turns one way and back would cancel out. Three whole turns are about
    // 18.85 radians.
    EXPECT_NEAR(rolled / (2 * Pi), 3, 0.15f);
    // An up vector with a y of 0.75 leans about 41 degrees from vertical, whether by pitch or by
    // roll.
    EXPECT_GT(leastUpright, 0.75f);
}

TEST_P(AnyVehicle, LandsEveryStuntFlatOutFromALineThatIsALittleOff) {
    // Tries the straight line, the four corners of 2 m and 2 degrees, and 3 degrees to either side
    // from the middle. Every line starts the level afresh, so the ring count begins at zero again.
    for (const Line line : {Line{}, {-2, -2}, {-2, 2}, {2, -2}, {2, 2}, {0, 3}, {0, -3}}) {
        start(StuntPark);
        for (int stunt = 0; stunt < park::Straights; ++stunt) {
            ASSERT_EQ(jump(driver, stunt, line), Jump::Landed)
                << "stunt " << stunt << ", " << line.right << " m right, " << line.askew << " degrees";
            EXPECT_EQ(game().rings_collected, stunt + 1);
        }
    }
}

TEST_P(AnyVehicle, MeetsAChangeOfWeatherOnTheLongRide) {
    start(LongRide);
    // Noted before the ride and compared once after the win, so a sky that changed and changed
    // back in between would not pass.
    const platform::SkyRef atFirst = sky();
    EXPECT_EQ(driver.play(plans::longRide), Outcome::Won);
    EXPECT_NE(sky(), atFirst);
}

// Range leaves out its upper end, so the numbers run from 0 to VehiclesPerFamily - 1 for both
// families.
INSTANTIATE_TEST_SUITE_P(Courses, AnyVehicle,
                         testing::Combine(testing::Values(Bikes, Cars),
                                          testing::Range(0, VehiclesPerFamily)));

TEST_F(Course, AJumpThatFallsShortOrMissesItsRingIsTakenAgain) {
    start(StuntPark);
    const Spot lip = park::lipOf(0);
    // These are the x positions to drive along: 0 for the jump that is too slow, 7 for the one
    // that goes by the ring.
    for (const float beside : {0.0f, 7.0f}) {
        driver.play(
            [&](Driver&) {
                // The target stays 12 m further along z than the vehicle, so it is never reached
                // and the vehicle settles on the chosen x. This relies on the first ramp being
                // approached along +z.
                while (!find("Retry"))
                    driver.driveTowards({beside, 0, driver.vehicle().position().z + 12}, 20);
                driver.letGo();
                // Checked while the notice still shows: the vehicle must be back before the ramp
                // by then, not merely once the notice has gone.
                EXPECT_LT(driver.vehicle().position().z, lip.position.z - 100);
                driver.waitUntil([] { return !find("Retry"); }, "the notice to go");
            },
            60);
        EXPECT_EQ(game().rings_collected, 0);
        EXPECT_LT(driver.vehicle().position().z, lip.position.z - 100);
    }
    EXPECT_EQ(driver.play(plans::stuntPark), Outcome::Won);
}

TEST_F(Course, ARingTakenOnAJumpThatComesDownShortIsGivenBack) {
    start(StuntPark);
    ASSERT_EQ(jump(driver, 0, {}), Jump::Landed);
    // Erasing keeps the order of the children, so index 1 is the second ring, which belongs to the
    // second stunt.
    Objects rings = game().levelRoot(StuntPark).children();
    std::erase_if(rings, [](Object ring) { return ring.name() != "Ring"; });
    const Object ring = rings.at(1);
    ASSERT_TRUE(ring.shown());
    // Past the boost pad, the bus stop's ring is reached but not the far side of the buses.
    EXPECT_EQ(jump(driver, 1, {}, 28), Jump::PutBack);
    // The count falls back to the one ring of the first stunt, and the ring must show again so
    // that the next try can take it.
    EXPECT_EQ(game().rings_collected, 1);
    EXPECT_TRUE(ring.shown());
    EXPECT_EQ(jump(driver, 1, {}), Jump::Landed);
    EXPECT_EQ(game().rings_collected, 2);
}

TEST_F(Course, TheFinishCountsOnlyOnceTheTaskIsDone) {
    for (const int level : {StuntPark, Lagoon, LongRide}) {
        start(level);
        const Object finish = game().levelRoot(level).findChild("Finish");
        // Sets the vehicle down one metre above the finish and facing its way, without any of the
        // task done.
        putBack(driver.vehicle(), {finish.position() + AxisY, finish.yaw()});
        driver.wait(2);
        EXPECT_FALSE(game().gamewin) << level;
    }
}

TEST_F(Course, TheJetSkiDivesInSlowMotionAndComesUpAgain) {
    start(Lagoon);
    float slowest = 1;
    int framesWatched = 0;
    const Vec3 dome = find("Dome").position();
    // Frames without CameraX are skipped, so a slowdown at another time does not count towards the
    // slowest scale. The scale starts at 1, its normal value, and must reach 0.2 while that camera
    // exists.
    driver.afterFrame = [&] {
        if (!find("CameraX")) return;
        ++framesWatched;
        slowest = std::min(slowest, time::scale());
    };
    EXPECT_EQ(driver.play(plans::lagoon), Outcome::Won);
    EXPECT_FLOAT_EQ(slowest, 0.2f);
    EXPECT_GT(framesWatched, 0);
    EXPECT_NE(find("Dome").position(), dome);
    EXPECT_FALSE(find("CameraX"));
    EXPECT_GT(driver.vehicle().position().y, jet_ski_stunt_1::DiveHeight);
}

TEST_F(Course, AJetSkiThatLeavesTheWaterOrTheLagoonIsBroughtBack) {
    start(Lagoon);
    const Vec3 home = driver.vehicle().position();
    // The first place is 14 m above the starting height; the second is at that height but far off
    // to the side. Both must lead back to within 20 m of the start.
    for (const Vec3 astray : {Vec3{-52, home.y + 14, -215}, {330, home.y, -300}}) {
        putBack(driver.vehicle(), {astray});
        driver.wait(8);
        EXPECT_TRUE(driver.vehicle().get<platform::BoatController>().afloat());
        EXPECT_LT(glm::distance(driver.vehicle().position(), home), 20);
    }
}

TEST_F(Course, AJetSkiThatGetsByARampWithoutItsRingIsPutBackBeforeTheRamp) {
    start(Lagoon);
    const Object jetSki = driver.vehicle();
    const float sea = jetSki.position().y;
    Objects rings = game().levelRoot(Lagoon).children();
    std::erase_if(rings, [](Object ring) { return ring.name() != "Ring"; });
    // Collects the first three rings by setting the jet ski down at each in turn, at sea level,
    // and giving it half a second there. The later steps need exactly these three to be counted.
    for (const Object ring : std::span{rings}.first(3)) {
        putBack(jetSki, {{ring.position().x, sea, ring.position().z}, ring.yaw()});
        driver.wait(0.5f);
    }
    ASSERT_EQ(game().rings_collected, 3);
    // The first ring over a ramp.
    const Spot lip{{rings[3].position().x, sea, rings[3].position().z}, rings[3].yaw()};
    // 12 m to the right is wide of the ring, and 30 m before it leaves room to get up to speed.
    putBack(jetSki, beside(lip, {12, 0, -30}));
    for (float waited = 0; waited < 10 && !find("Retry"); waited += time::frame()) {
        driver.holdSpeed(60);
        driver.step();
    }
    driver.letGo();
    ASSERT_TRUE(find("Retry"));
    EXPECT_EQ(game().rings_collected, 3);
    EXPECT_LT(glm::distance(jetSki.position(), beside(lip, AxisZ * -45.0f).position), 2);
    // The remainder takes out whole turns: yaws of 359 and 1 differ by 358, which becomes -2 and
    // passes.
    EXPECT_NEAR(std::remainder(jetSki.yaw() - lip.yaw, 360.0f), 0, 5);
    EXPECT_EQ(driver.play(plans::lagoon), Outcome::Won);
}

TEST_F(Course, TheClubsRidersKeepGoingRound) {
    start(LongRide);
    // The player's own vehicle is hidden and moved to the origin, as the test only watches the
    // riders.
    putBack(driver.vehicle().hide(), {});
    const Curve road = ride::circuit();
    const auto riders = findAll<Rider>();
    ASSERT_FALSE(riders.empty());
    for (int minute = 0; minute < 6; ++minute) {
        std::vector<float> before;
        for (const Rider* rider : riders) before.push_back(road.nearest(rider->self().position()).distance);
        driver.wait(60);
        for (std::size_t rider = 0; rider < riders.size(); ++rider) {
            const Curve::Nearest now = road.nearest(riders[rider]->self().position());
            // Distances start over at the end of the circuit, so the difference is wrapped to the
            // shorter way round. On a loop of 3000 m, going from 2800 to 300 gives -2500, which
            // becomes 500. This holds while a rider covers less than half the circuit in a minute.
            EXPECT_GT(std::remainder(now.distance - before[rider], road.length()), 400) << "rider " << rider;
        }
    }
}

TEST_F(Course, CoinsFromTheStuntParkBuyTheLagoon) {
    driver.openScreen("menu");
    through::firstRunQuestions(driver);
    through::mainMenu(driver, Cars);
    through::showroom(driver);
    through::modes(driver, BikeMode);
    // Stops at a balance of 1000 or after three wins, whichever comes first; the purchase and the
    // level check below then show whether it was enough.
    for (int run = 0; run < 3 && wallet::balance() < 1000; ++run) {
        through::environments(driver, 1);
        ASSERT_EQ(game().i_CurrentLevel, StuntPark);
        driver.begin();
        // The family picked in the main menu has to carry over into the Bike mode.
        ASSERT_TRUE(driver.vehicle().has<CarController>());
        ASSERT_EQ(driver.play(plans::stuntPark), Outcome::Won);
        driver.wait(3);
        if (driver.canTouch("Rate no")) driver.tap("Rate no");
        driver.tap("NextBtn");
        driver.waitForScene(ModeScene);
        driver.wait(1);
        // The environments may not be open on return, in which case the mode is picked again to
        // reach them.
        if (!driver.canTouch("Environment2")) through::modes(driver, BikeMode);
    }
    driver.tap("Environment2");
    driver.tap("BtnBuy");
    through::environments(driver, 2);
    ASSERT_EQ(game().i_CurrentLevel, Lagoon);
    driver.begin();
    EXPECT_EQ(driver.play(plans::lagoon), Outcome::Won);
}

}  // namespace
}  // namespace roadshow
