#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/vehicles/bike.h"
#include "tests/playthrough/proving_ground.h"

namespace roadshow {
namespace {

struct Steering {
    VehicleKind kind;
    bool wheel = false;
};

class Forgiving : public ProvingGround, public testing::WithParamInterface<Steering> {
protected:
    void SetUp() override {
        playerKind = GetParam().kind;
        start(isBike(GetParam().kind) ? 1 : 11);
        if (GetParam().wheel) driver.tap("UseWheel");
    }

    Object vehicle() const { return driver.vehicle(); }
    float top() const { return vehicleInfo(GetParam().kind).topSpeed; }

    void flyingStart(float kmh) {
        vehicle().place({{0, 0, -450}});
        input::feed::key(Key::Up, true);
        vehicle().get<Body>().setVelocity(AxisZ * kmh / KmhPerMetreSecond);
        driver.wait(1.5f);
    }
};

TEST_P(Forgiving, Measure) {
    for (const float share : {0.3f, 0.6f, 1.0f}) {
        flyingStart(share * top());
        const float speed = vehicle().get<platform::Vehicle>().speed();
        const Vec3 start = vehicle().position();
        const float yaw = vehicle().yaw();
        input::feed::key(Key::Right, true);
        driver.wait(0.2f);
        input::feed::key(Key::Right, false);
        float turningFor = 0.2f;
        float peak = 0;
        for (float t = 0.2f; t < 1.0f; t += Driver::FrameTime) {
            driver.step();
            const float rate = std::abs(glm::degrees(vehicle().get<Body>().angularVelocity().y));
            peak = std::max(peak, rate);
            if (rate > 1) turningFor = t;
        }
        const float across = vehicle().position().x - start.x;
        std::printf("%-12s wheel=%d speed=%5.1f across@1s=%5.2f yaw=%5.1f settled=%4.2f peak=%5.1f\n",
                    std::string(vehicleInfo(GetParam().kind).name).c_str(), GetParam().wheel, speed, across,
                    signedAngle(vehicle().yaw() - yaw), turningFor - 0.2f, peak);
    }
    vehicle().place({{0, 0, -450}});
    vehicle().get<Body>().setVelocity(Vec3{0});
    vehicle().get<Body>().setAngularVelocity(Vec3{0});
    input::feed::key(Key::Up, false);
    driver.wait(1.5f);
    const float yaw = vehicle().yaw();
    input::feed::key(Key::Up, true);
    input::feed::key(Key::Right, true);
    driver.wait(0.5f);
    input::feed::key(Key::Right, false);
    const float during = signedAngle(vehicle().yaw() - yaw);
    for (int i = 0; i < 45; ++i) {
        driver.step();
        if (i % 3 == 0 && getenv("TRACE"))
            std::printf("  t+%.2f yaw %5.1f rate %5.1f speed %4.1f steer %5.2f\n", i / 30.0f,
                        signedAngle(vehicle().yaw() - yaw),
                        glm::degrees(vehicle().get<Body>().angularVelocity().y),
                        vehicle().get<platform::Vehicle>().speed(),
                        vehicle().tryGet<platform::BikeController>()
                            ? vehicle().get<platform::BikeController>().steering()
                            : vehicle().get<platform::CarController>().steer);
    }
    std::printf("   from rest: yaw after 0.5s %5.1f, after 2s %5.1f speed %4.1f\n", during,
                signedAngle(vehicle().yaw() - yaw), vehicle().get<platform::Vehicle>().speed());
}

TEST_P(Forgiving, Scrape) {
    if (GetParam().wheel) return;
    platform::Object::create("Barrier").setPosition({4, 0.6f, 0}).add<BoxCollider>(Vec3{0.4f, 1.2f, 1000});
    for (const float angle : {10.0f, 20.0f}) {
        flyingStart(top());
        vehicle().place({{0, 0, -450}, angle});
        vehicle().get<Body>().setVelocity(vehicle().forward() * top() / KmhPerMetreSecond);
        float slowest = 1000, touchedAt = -1;
        for (float t = 0; t < 3; t += Driver::FrameTime) {
            driver.step();
            const float speed = vehicle().get<platform::Vehicle>().speed();
            if (t > 0.2f) slowest = std::min(slowest, speed);
            if (touchedAt < 0 && vehicle().position().x > 2) touchedAt = t;
        }
        std::printf("%-12s angle %4.1f slowest %5.2f x %5.2f yaw %5.1f speed %5.1f\n",
                    std::string(vehicleInfo(GetParam().kind).name).c_str(), angle, slowest / top(),
                    vehicle().position().x, signedAngle(vehicle().yaw()), vehicle().get<platform::Vehicle>().speed());
    }
}

std::vector<Steering> everyKind() {
    std::vector<Steering> all;
    for (int bike = 0; bike < BikeCount; ++bike) all.push_back({bikeKind(bike)});
    for (int car = 0; car < CarCount; ++car)
        for (const bool wheel : {false, true}) all.push_back({carKind(car), wheel});
    for (const VehicleKind kind : {VehicleKind::Quad, VehicleKind::TukTuk, VehicleKind::Pickup})
        for (const bool wheel : {false, true}) all.push_back({kind, wheel});
    return all;
}

INSTANTIATE_TEST_SUITE_P(EveryKind, Forgiving, testing::ValuesIn(everyKind()));

}  // namespace
}  // namespace roadshow
