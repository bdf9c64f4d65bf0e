#include "core/controls/driving.h"
#include "platform/input/input.h"
#include "platform/input/touch_area.h"
#include "platform/physics/body.h"
#include "platform/vehicles/car.h"
#include "tests/playthrough/proving_ground.h"

namespace roadshow {
namespace {

constexpr float Lane = 3.5f;

/// A vehicle on the proving ground, held flat out along the z axis.
class OnTheProvingGround : public ProvingGround {
protected:
    void drive(VehicleKind kind) {
        playerKind = kind;
        start(isBike(kind) ? 1 : 11);
    }

    Object vehicle() const { return driver.vehicle(); }
    Body& body() const { return vehicle().get<Body>(); }
    float speed() const { return vehicle().get<platform::Vehicle>().speed(); }
    float top() const { return vehicleInfo(*playerKind).topSpeed; }
    float yawRate() const { return glm::degrees(body().angularVelocity().y); }

    /// Settles it at this speed, going straight, with the throttle held down or left alone.
    void flyingStart(float kmh, bool flatOut = true) {
        vehicle().place({{0, 0, -450}});
        body().setAngularVelocity(Vec3{0});
        input::feed::key(Key::Up, flatOut);
        const auto goAtSpeed = [&] { body().setVelocity(vehicle().forward() * kmh / KmhPerMetreSecond); };
        goAtSpeed();
        driver.wait(1.5f);
        goAtSpeed();
    }

    /// The game runs faster than the player's clock; these are the player's seconds.
    void runFor(float seconds, const std::function<void(float)>& eachFrame = {}) {
        for (float since = 0; since < seconds; since += driver.frameTime) {
            driver.step();
            if (eachFrame) eachFrame(since);
        }
    }
};

struct Steering {
    VehicleKind kind;
    bool wheel = false;  ///< A finger on the steering wheel, in place of the buttons' keys.

    friend void PrintTo(const Steering& steering, std::ostream* out) {
        *out << vehicleInfo(steering.kind).name << (steering.wheel ? " by the wheel" : " by the buttons");
    }
};

/// Every bike and car that the player drives, steered in short touches as a new player does.
class Forgiving : public OnTheProvingGround, public testing::WithParamInterface<Steering> {
protected:
    void SetUp() override {
        drive(GetParam().kind);
        if (GetParam().wheel) driver.tap("UseWheel");
    }

    /// Steers right for so many seconds of a player's time, and lets go: by the right key, or by a finger
    /// at full lock on the wheel.
    void steerRight(float seconds) {
        if (!GetParam().wheel) {
            input::feed::key(Key::Right, true);
            runFor(seconds);
            return input::feed::key(Key::Right, false);
        }
        // Full lock lies short of the grip for the keys, so that the finger is on the wheel alone.
        const Object wheel = find("SteeringSwitch").get<controlsawitch>().controls[controlsawitch::Wheel];
        const Vec2 middle = *wheel.get<TouchArea>().reachablePoint();
        const Vec2 grip = *wheel.children().back().get<TouchArea>().reachablePoint();
        input::feed::touchDown(1, middle + (grip - middle) * 0.8f);
        runFor(seconds);
        input::feed::touchUp(1);
    }
};

TEST_P(Forgiving, ATapAtTopSpeedMovesItLessThanALaneAndLettingGoStopsTheTurn) {
    flyingStart(top());
    const float startX = vehicle().position().x;
    steerRight(0.2f);
    float turningFor = 0;
    runFor(1, [&](float since) {
        if (std::abs(yawRate()) > 1) turningFor = since;
    });
    EXPECT_GT(vehicle().position().x - startX, 0.1f) << "the tap did nothing";
    EXPECT_LT(vehicle().position().x - startX, Lane);
    EXPECT_LT(turningFor, 0.3f);
}

TEST_P(Forgiving, SteeringIsGentlerAsSpeedRises) {
    float previous = 1000;
    for (const float share : {0.3f, 0.6f, 1.0f}) {
        flyingStart(share * top(), false);
        const float yaw = vehicle().yaw();
        const Vec3 start = vehicle().position();
        steerRight(0.3f);
        runFor(0.4f);
        const float perMetre =
            signedAngle(vehicle().yaw() - yaw) / glm::distance(vehicle().position(), start);
        EXPECT_GT(perMetre, 0) << share;
        EXPECT_LT(perMetre, previous) << share;
        previous = perMetre;
    }
}

std::vector<Steering> everyWayOfSteering() {
    std::vector<Steering> all;
    for (int bike = 0; bike < BikeCount; ++bike) all.push_back({bikeKind(bike)});
    std::vector<VehicleKind> cars{VehicleKind::Quad, VehicleKind::TukTuk, VehicleKind::Pickup};
    for (int car = 0; car < CarCount; ++car) cars.push_back(carKind(car));
    for (const VehicleKind kind : cars)
        for (const bool wheel : {false, true}) all.push_back({kind, wheel});
    return all;
}

INSTANTIATE_TEST_SUITE_P(EveryKind, Forgiving, testing::ValuesIn(everyWayOfSteering()));

/// A barrier along the right of the way, which every bike and car runs into, flat out, at a shallow angle.
class Scraping : public OnTheProvingGround, public testing::WithParamInterface<VehicleKind> {
protected:
    static constexpr float Face = 3.8f;  ///< The barrier's side towards the vehicle.

    void SetUp() override {
        drive(GetParam());
        Object::create("Barrier")
            .setPosition({Face + 0.2f, 0.6f, 0})
            .add<BoxCollider>(Vec3{0.4f, 1.2f, 1000});
    }

    /// How far the nearer of the vehicle's right-hand corners is from the barrier.
    float gap() const {
        const auto& box = vehicle().get<BoxCollider>();
        float gap = Face;
        for (const float end : {-0.5f, 0.5f})
            gap = std::min(gap, Face - vehicle().toWorld(box.centre + box.size * Vec3{0.5f, 0, end}).x);
        return gap;
    }

    /// Turns it towards the barrier at full speed, a little way off it.
    void headFor(float angle) {
        const float speed = glm::length(body().velocity());
        vehicle().place({{0, 0, vehicle().position().z}, angle});
        body().setVelocity(vehicle().forward() * speed);
    }
};

TEST_P(Scraping, ABarrierCostsAtMostAThirdOfTheSpeedAndLetsGo) {
    for (const float angle : {10.0f, 20.0f, 30.0f}) {
        SCOPED_TRACE(angle);
        flyingStart(top());
        headFor(angle);
        float slowest = speed(), lastTouched = -1;
        runFor(4, [&](float since) {
            slowest = std::min(slowest, speed());
            if (gap() < 0.1f) lastTouched = since;
        });
        ASSERT_GE(lastTouched, 0) << "never reached the barrier";
        EXPECT_GT(slowest, 2 * top() / 3);
        // With no hand on the steering, it has turned along the barrier and drifted off it.
        EXPECT_LT(lastTouched, 3) << "stuck to the barrier";
        EXPECT_GT(speed(), 0.9f * top());
        EXPECT_LT(std::abs(signedAngle(vehicle().yaw())), 15);
    }
}

std::vector<VehicleKind> everyKind() {
    std::vector<VehicleKind> all{VehicleKind::Quad, VehicleKind::TukTuk, VehicleKind::Pickup};
    for (int bike = 0; bike < BikeCount; ++bike) all.push_back(bikeKind(bike));
    for (int car = 0; car < CarCount; ++car) all.push_back(carKind(car));
    return all;
}

INSTANTIATE_TEST_SUITE_P(EveryKind, Scraping, testing::ValuesIn(everyKind()), [](const auto& kind) {
    std::string name{vehicleInfo(kind.param).name};
    std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
    return name;
});

}  // namespace
}  // namespace roadshow
