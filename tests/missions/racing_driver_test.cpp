/*
 * Drives a computer-steered car round a closed test road and judges it from outside, by laps,
 * contacts, speed and distance along the road. The fixture lays the waypoints and navigation mesh
 * first; startAt then puts a car with a driver on the road, and frames run until a goal or a time
 * limit is reached. Brake zones depend on the top speed, so the lap test adds them itself before
 * it places the car.
 */
#include "missions/racing_driver.h"

#include "platform/physics/collider.h"
#include "scenes/kit/road.h"
#include "scenes/vehicles/vehicles.h"
#include "tests/support/world_test.h"

namespace roadshow {

using platform::redirectLog;

namespace {

class BarrierHits final : public Component {
public:
    int count = 0;

private:
    // The tag test adds 1 or 0, so touching something without the road tag leaves the count alone.
    void onCollision(const Contact& contact) override { count += contact.other.hasTag("road"); }
};

class RacingDriver : public WorldTest {
protected:
    RacingDriver() {
        road.addWaypoints();
        road.addNavigationMesh();
    }

    /// Three kilometres that wind both ways, uphill and down, through bends as tight as 100 m.
    static Curve circuit() {
        std::vector<Vec3> points;
        // Gives 36 points, 10 degrees apart. 360 is left out because the closed curve joins the
        // last point to the first. At 0 degrees the radius is 440 + 0 + 15 = 455 m.
        for (float angle = 0; angle < 360; angle += 10) {
            const float turn = glm::radians(angle);
            points.push_back(heading(angle) * (440 + 90 * std::sin(3 * turn) + 15 * std::cos(7 * turn)) +
                             AxisY * 8.0f * std::sin(4 * turn));
        }
        return Curve{points, Curve::Ends::Closed};
    }

    AiCarDriver& startAt(const Spot& spot, float topSpeed) {
        car = buildVehicle(VehicleKind::RallyRival, {}, spot).setTag("Enemy");
        car.get<CarController>().topSpeed = topSpeed;
        AiCarDriver& driver = car.add<AiCarDriver>();
        // Clearing the ground bit keeps the ground itself from counting as an obstacle.
        driver.obstacleLayers = ~maskOf(Layer::Ground);
        driver.nextWaypointPassRadius = 25;
        return driver;
    }

    float speed() const { return car.get<CarController>().speed(); }
    // The road is closed, so a car just behind the start reads as almost a full lap, not as a
    // small negative distance.
    float progress() const { return road.curve().nearest(car.position()).distance; }

    Road road{Object::create(), circuit(), {.width = 14}};
    Object car;
};

class RacingDriverAtSpeed : public RacingDriver, public testing::WithParamInterface<float> {};

TEST_P(RacingDriverAtSpeed, LapsAWindingRoadWithoutTouchingABarrier) {
    const float topSpeed = GetParam();
    road.addBrakeZones(topSpeed);
    const AiCarDriver& driver = startAt(road.curve().spot(0), topSpeed);
    const BarrierHits& hits = car.add<BarrierHits>();

    float fastest = 0;
    // On a time-out the lap is still 0 and the check below fails. At a top speed of 70 the average
    // must beat 42 km/h, and 3 km at that pace take about 257 s, within the limit.
    while (driver.lap == 0 && time::now() < 300) {
        frames();
        fastest = std::max(fastest, speed());
    }
    EXPECT_EQ(driver.lap, 1);
    EXPECT_EQ(hits.count, 0);
    EXPECT_GT(fastest, 0.8f * topSpeed);
    EXPECT_GT(road.curve().length() / time::now() * KmhPerMetreSecond, 0.6f * topSpeed);
}

INSTANTIATE_TEST_SUITE_P(Slow, RacingDriverAtSpeed, testing::Values(70));
INSTANTIATE_TEST_SUITE_P(Fast, RacingDriverAtSpeed, testing::Values(170));

TEST_F(RacingDriver, GetsFreeWhenPutNoseToAWall) {
    Spot spot = road.curve().spot(0, road.halfWidth() - 2.4f);
    spot.yaw += 90;
    startAt(spot, 70);
    run(20);
    EXPECT_GT(progress(), 100);
    // At 70 km/h, or 19.4 m/s, 20 s cover about 389 m at most, so a reading above 400 means the
    // car went back over the start.
    EXPECT_LT(progress(), 400);
}

TEST_F(RacingDriver, KeepsToASpeedLimitAndStopsForOneOfZero) {
    AiCarDriver& driver = startAt(road.curve().spot(0), 120);
    driver.limitSpeed = true;
    driver.maximumSpeed = 50;
    run(12);
    EXPECT_NEAR(speed(), 47, 4);

    driver.maximumSpeed = 0;
    frames();
    EXPECT_EQ(car.get<CarController>().throttle, 0);
}

TEST_F(RacingDriver, BrakesFullyInAZoneOfZero) {
    const Object zone = Object::create().place(road.curve().spot(150));
    // The box is 100 m long about the 150 m mark, so it begins at 100 m. The lower bound of 95
    // allows for the nose entering before the car's centre.
    zone.add<BoxCollider>(Vec3{60, 20, 100}).setTrigger(true);
    zone.add<platform::BrakeZone>().targetSpeed = 0;
    startAt(road.curve().spot(0), 70);
    run(30);
    EXPECT_GT(progress(), 95);
    EXPECT_LT(progress(), 150);
}

TEST_F(RacingDriver, ChasesATargetAndGivesUpWithoutOne) {
    std::string error;
    // The callback refers to a local string, so the redirection has to be lifted before the test
    // returns.
    redirectLog([&](platform::Severity, const std::string& line) { error = line; });
    AiCarDriver& driver = startAt(road.curve().spot(0), 60);
    driver._AIType = AiCarDriver::AIType::ChasePlayer;
    driver.targetChase = Object::create().place(road.curve().spot(300));
    while (car.distanceTo(driver.targetChase) > 5 && time::now() < 40) frames();
    EXPECT_LE(car.distanceTo(driver.targetChase), 5);

    driver.targetChase.destroy();
    frames(3);
    EXPECT_FALSE(driver.enabled());
    EXPECT_EQ(error, "Target Chase Couldn't Found!");
    redirectLog({});
}

}  // namespace
}  // namespace roadshow
