// What every vehicle must be able to do. A test program includes this once and instantiates it with its
// vehicles.
#pragma once

#include "platform/vehicles/bike.h"
#include "platform/vehicles/follow_camera.h"
#include "tests/support/solid_ground.h"

namespace platform {

// One vehicle to be tested. The top speed is in km/h, and each test builds a vehicle of its own.
struct TestVehicle {
    std::string name;
    float topSpeed;
    std::function<Object()> build;

    // GoogleTest finds this by its name and prints the parameter with it, so it also supplies the
    // test names where a suite is instantiated with PrintToStringParamName.
    friend void PrintTo(const TestVehicle& vehicle, std::ostream* out) { *out << vehicle.name; }
};

/// Drives a vehicle as a player does: with buttons that are on or off, at the game's own pace.
class Handling : public WorldTest, public testing::WithParamInterface<TestVehicle> {
protected:
    void SetUp() override {
        time::setScale(1.3f);
        // 200 cells of 8 m reach 800 m each way, so a start at z = -700 leaves 1500 m of ground
        // ahead.
        ground = addGround(200);
        vehicle = GetParam().build().place({{0, 0, -700}});
        if (auto* car = vehicle.tryGet<CarController>()) car->playerDriven = true;
        run(0.5f);
    }

    // Sets all three controls at once, so press(1) also lets go of the brake and centres the
    // steering. A bike has inputs of its own, where the brake counts downwards: press(0, 1) gives
    // it a backInput of -1.
    void press(float throttle, float brake = 0, float steer = 0) {
        drivingControls() = {throttle, brake, steer};
        if (auto* bike = vehicle.tryGet<BikeController>()) {
            bike->forwardInput = throttle;
            bike->backInput = -brake;
            bike->steerInput = steer;
        }
    }

    void runWatching(float gameSeconds, const std::function<void()>& eachFrame) {
        // Checks before each frame and stops at the first failure, so one fault is not reported
        // hundreds of times. After a failure, later calls in the same test return at once.
        for (const double end = time::now() + gameSeconds; time::now() < end && !HasFailure(); frames())
            eachFrame();
    }

    void flyingStart(float kmh) {
        // Uses the way the vehicle faces now, so place it first. Spin is left as it was.
        body().setVelocity(vehicle.forward() * kmh / KmhPerMetreSecond);
        press(1);
    }

    /// Follows a line by where it seemed, a moment ago, to be heading. Returns how far it strayed.
    float follow(float gameSeconds, const std::function<float(Vec3)>& metresToTheRight) {
        constexpr int ReactionFrames = 3;
        constexpr float Foresight = 0.7f;
        // Looks further ahead the faster the vehicle is: 18.5 m at 90 km/h.
        const float sight = 1 + Foresight * top() / KmhPerMetreSecond;
        // Starts with three idle frames, so each decision is pressed three frames after it was
        // made: the first frame presses entry 0, the fourth the first real decision.
        std::vector<float> buttons(ReactionFrames);
        float worst = 0;
        runWatching(gameSeconds, [&] {
            // Adds half the turn expected within the foresight: at 20 degrees a second, 7 degrees.
            const float course = vehicle.yaw() + glm::degrees(body().angularVelocity().y) * Foresight / 2;
            const float error = metresToTheRight(vehicle.position() + heading(course) * sight);
            // Within 0.3 m no button is held. Beyond that it is full lock towards the line, so 2 m
            // too far right gives -1.
            buttons.push_back(std::abs(error) < 0.3f ? 0 : std::copysign(1.0f, -error));
            press(1, 0, buttons[buttons.size() - 1 - ReactionFrames]);
            // Measured at the vehicle itself, not at the point it looks to.
            worst = std::max(worst, std::abs(metresToTheRight(vehicle.position())));
        });
        return worst;
    }

    Vehicle& drive() const { return vehicle.get<Vehicle>(); }
    Body& body() const { return vehicle.get<Body>(); }
    float top() const { return GetParam().topSpeed; }

    Object ground;
    Object vehicle;
};

TEST_P(Handling, ReachesItsTopSpeedBrakesAndReverses) {
    press(1);
    run(20);
    EXPECT_NEAR(drive().speed(), top(), 0.05f * top());
    EXPECT_NEAR(vehicle.position().x, 0, 0.5f);

    press(0, 1);
    // Time to shed 45 km/h each second, and a little over: 2.1 s from 90 km/h.
    run(0.1f + top() / 45);
    EXPECT_LT(drive().forwardSpeed(), 1);
    // The brake is still held, and from a standstill it must now drive backwards, at 8 km/h or,
    // for a very slow vehicle, 0.6 of its top speed.
    run(3);
    EXPECT_LT(drive().forwardSpeed(), -std::min(0.6f * top(), 8.0f));
    press(1);
    run(2);
    EXPECT_GT(drive().forwardSpeed(), 3);
}

TEST_P(Handling, StandsStillEvenOnAHill) {
    for (const Vec3 tilt : {Vec3{0}, Vec3{10, 0, 6}}) {
        ground.setEuler(tilt);
        vehicle.setPosition({0, 0.1f, 0}).setEuler(tilt);
        run(3);
        // Taken after 3 s of settling, so the small drop onto the ground does not count as
        // creeping.
        const Vec3 start = vehicle.position(), up = vehicle.up();
        EXPECT_NEAR(ground.toLocal(start).y, 0, 0.03f);
        // The slope alone gives 0.979, so little further lean is allowed.
        EXPECT_GT(up.y, 0.97f);
        runWatching(10, [&] {
            EXPECT_LT(glm::distance(vehicle.position(), start), 0.01f);
            EXPECT_LT(glm::distance(vehicle.up(), up), 0.002f);
        });
    }
}

TEST_P(Handling, HoldsALaneAndTakesABendAtTopSpeed) {
    // Starts half a metre and one degree off the line, so that there is something to correct.
    vehicle.place({{0.5f, 0, -700}, 1});
    flyingStart(top());
    EXPECT_LT(follow(12, [](Vec3 point) { return point.x; }), 1.5f);

    // The bend widens with the square of the speed: 60.6 m at 90 km/h. Its centre lies straight to
    // the right, so the circle begins along the present heading.
    const float radius = 10 + top() * top() / 160;
    const Vec3 centre = vehicle.position() + vehicle.right() * radius;
    // A point nearer the centre than the radius is too far right, hence positive.
    EXPECT_LT(follow(10, [&](Vec3 point) { return radius - glm::distance(point, centre); }), 3.0f);
    EXPECT_GT(drive().speed(), 0.93f * top());
}

TEST_P(Handling, FullLockTurnsAsStatedAndOverturnsNothing) {
    vehicle.place({});
    flyingStart(top());
    for (const float steer : {1.0f, -1.0f, 1.0f}) {
        press(1, 0, steer);
        runWatching(2.5f, [&] { EXPECT_GT(vehicle.up().y, 0.99f); });
        // Radius is speed over turning rate: 20 m/s at 0.5 rad/s gives 40 m. It is negative in a
        // left turn, which the factor steer undoes below.
        const float radius = drive().speed() / KmhPerMetreSecond / body().angularVelocity().y;
        EXPECT_NEAR(radius * steer / drive().turningRadiusAt(drive().speed()), 1, 0.15f);
        if (const auto* bike = vehicle.tryGet<BikeController>()) {
            // The vehicle itself stays upright while its chassis leans. This is the sideways part
            // of the chassis's up, towards the turn; 0.3 is about 17 degrees.
            EXPECT_GT(bike->chassis.up().x * vehicle.right().x * steer +
                          bike->chassis.up().z * vehicle.right().z * steer,
                      0.3f);
        }
    }
}

TEST_P(Handling, ABarrierAtTopSpeedStopsItOrTurnsItAndNeverLaunchesIt) {
    addBlock({0, 0.45f, 0}, {1200, 0.9f, 0.3f});
    for (const float yaw : {0.0f, 25.0f, 50.0f, 75.0f, -84.0f}) {
        SCOPED_TRACE(yaw);
        // Sets off 0.36 s of travel before a point 7 m short of the barrier, whatever the top
        // speed.
        vehicle.place({heading(yaw) * -0.1f * top() - AxisZ * 7.0f, yaw});
        // Spin left from the previous angle would otherwise turn this run off its course.
        body().setAngularVelocity(Vec3{0});
        flyingStart(top());
        runWatching(5, [&] {
            EXPECT_LT(vehicle.position().z, 0);
            EXPECT_LT(vehicle.position().y, 0.25f);
            EXPECT_GT(vehicle.up().y, 0.95f);
        });
        // Only the two glancing runs, at 75 and -84 degrees, must keep most of their speed.
        if (std::abs(yaw) > 70) {
            EXPECT_GT(drive().forwardSpeed(), 0.8f * top());
        }
    }
}

TEST_P(Handling, LandsAJumpOnItsWheelsWithTheCameraSmoothlyBehind) {
    addBlock({0, 0.6f, -670}, {10, 1, 12}).setEuler({-12, 0, 0});
    const Object camera = Object::create();
    camera.add<FollowCamera>().target = vehicle;
    flyingStart(std::min(top(), 90.0f));
    run(0.2f);

    std::vector<Vec3> views;
    float highest = 0;
    // Slower vehicles get longer: 5.6 s at 90 km/h, 9 s at 28.
    runWatching(4 + 140 / std::min(top(), 90.0f), [&] {
        highest = std::max(highest, vehicle.position().y);
        EXPECT_GT(vehicle.up().y, 0.5f);
        views.push_back(camera.position() - vehicle.position());
        if (const std::size_t last = views.size() - 1; last > 1) {
            // The change between two successive steps of the camera, seen from the vehicle. Even
            // motion gives 0 and a jerk stands out; it takes three views to work out.
            EXPECT_LT(glm::length(views[last] - 2.0f * views[last - 1] + views[last - 2]), 0.45f);
        }
    });
    EXPECT_GT(highest, 2);
    EXPECT_TRUE(drive().onGround());
    EXPECT_GT(drive().forwardSpeed(), 0.75f * std::min(top(), 90.0f));
    EXPECT_NEAR(signedAngle(vehicle.yaw()), 0, 5);
}

TEST_P(Handling, GetsBackOnItsWheelsWhenOverturned) {
    for (const float roll : {180.0f, 90.0f}) {
        // Dropped from 3.5 m, first on its roof and then on its side, with no button pressed to
        // help it.
        vehicle.setPosition({0, 3.5f, 0}).setEuler({0, 0, roll});
        run(6);
        EXPECT_GT(vehicle.up().y, 0.99f) << roll;
    }
}

}  // namespace platform
