#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/vehicles/car.h"
#include "tests/playthrough/proving_ground.h"

namespace roadshow {
namespace {

constexpr float Lane = 3.5f;

struct Steering {
    VehicleKind kind;
    bool wheel = false;  ///< The keys work the steering wheel, not the buttons.

    friend void PrintTo(const Steering& steering, std::ostream* out) {
        *out << vehicleInfo(steering.kind).name << (steering.wheel ? " by the wheel" : "");
    }
};

/// Every bike and car that the player drives, tapped and steered by keys as a new player does.
class Forgiving : public ProvingGround, public testing::WithParamInterface<Steering> {
protected:
    void SetUp() override {
        playerKind = GetParam().kind;
        start(isBike(GetParam().kind) ? 1 : 11);
        if (GetParam().wheel) driver.tap("UseWheel");
    }

    Object vehicle() const { return driver.vehicle(); }
    Body& body() const { return vehicle().get<Body>(); }
    float speed() const { return vehicle().get<platform::Vehicle>().speed(); }
    float top() const { return vehicleInfo(GetParam().kind).topSpeed; }
    float yawRate() const { return glm::degrees(body().angularVelocity().y); }

    void flyingStart(float kmh) {
        vehicle().place({{0, 0, -450}});
        body().setAngularVelocity(Vec3{0});
        input::feed::key(Key::Up, true);
        body().setVelocity(vehicle().forward() * kmh / KmhPerMetreSecond);
        driver.wait(1.5f);
    }

    /// Holds the right key this long, and lets go.
    void steerRight(float seconds) {
        input::feed::key(Key::Right, true);
        driver.wait(seconds);
        input::feed::key(Key::Right, false);
    }
};

TEST_P(Forgiving, ATapAtTopSpeedMovesItLessThanALaneAndLettingGoStopsTheTurn) {
    flyingStart(top());
    const float startX = vehicle().position().x;
    steerRight(0.2f);
    float turningFor = 0;
    for (float after = 0; after < 1.3f; after += Driver::FrameTime) {
        driver.step();
        if (std::abs(yawRate()) > 1) turningFor = after;
    }
    EXPECT_GT(vehicle().position().x - startX, 0.1f);
    EXPECT_LT(vehicle().position().x - startX, Lane);
    EXPECT_LT(turningFor, 0.3f);
}

TEST_P(Forgiving, SteeringIsGentlerAsSpeedRises) {
    float previous = 1000;
    for (const float share : {0.4f, 1.0f}) {
        flyingStart(share * top());
        const float yaw = vehicle().yaw();
        const Vec3 start = vehicle().position();
        steerRight(0.4f);
        driver.wait(0.5f);
        const float perMetre =
            signedAngle(vehicle().yaw() - yaw) / glm::distance(vehicle().position(), start);
        EXPECT_GT(perMetre, 0) << share;
        EXPECT_LT(perMetre, previous) << share;
        previous = perMetre;
    }
}

TEST_P(Forgiving, AScrapedBarrierCostsAtMostAThirdOfTheSpeedAndLetsGo) {
    if (GetParam().wheel) GTEST_SKIP() << "no steering";
    Object::create("Barrier").setPosition({4, 0.6f, 0}).add<BoxCollider>(Vec3{0.4f, 1.2f, 1000});
    for (const float angle : {10.0f, 20.0f}) {
        SCOPED_TRACE(angle);
        flyingStart(top());
        vehicle().place({{0, 0, -450}, angle});
        body().setVelocity(vehicle().forward() * top() / KmhPerMetreSecond);
        const Vec3 side{vehicleInfo(GetParam().kind).size.x / 2, 0, 0};
        float slowest = speed(), nearest = 10;
        for (float t = 0; t < 5; t += Driver::FrameTime) {
            driver.step();
            slowest = std::min(slowest, speed());
            nearest = std::min(nearest, 3.8f - vehicle().toWorld(side).x);
        }
        EXPECT_LT(nearest, 0.6f) << "never reached the barrier";
        EXPECT_GT(slowest, 2 * top() / 3);
        EXPECT_GT(3.8f - vehicle().toWorld(side).x, 0) << "pressed into the barrier";
        EXPECT_GT(speed(), 0.9f * top());
        EXPECT_LT(std::abs(signedAngle(vehicle().yaw())), 15);
    }
}

std::vector<Steering> everyKind() {
    std::vector<Steering> all;
    for (int bike = 0; bike < BikeCount; ++bike) all.push_back({bikeKind(bike)});
    std::vector<VehicleKind> cars{VehicleKind::Quad, VehicleKind::TukTuk, VehicleKind::Pickup};
    for (int car = 0; car < CarCount; ++car) cars.push_back(carKind(car));
    for (const VehicleKind kind : cars)
        for (const bool wheel : {false, true}) all.push_back({kind, wheel});
    return all;
}

INSTANTIATE_TEST_SUITE_P(EveryKind, Forgiving, testing::ValuesIn(everyKind()));

}  // namespace
}  // namespace roadshow
