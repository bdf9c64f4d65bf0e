/*
 * Runs the shared handling tests on every kind of vehicle in the game, and adds one on a winding,
 * hilly road. The catalogue turns each kind into a test parameter that carries its name, its top
 * speed and a way to build it.
 */
#include "tests/support/handling.h"

#include "scenes/kit/road.h"
#include "scenes/vehicles/vehicles.h"

namespace platform {
namespace {

std::vector<TestVehicle> catalogue() {
    std::vector<TestVehicle> vehicles;
    for (int index = 0; index < roadshow::VehicleKindCount; ++index) {
        const auto kind = static_cast<roadshow::VehicleKind>(index);
        const roadshow::VehicleInfo& info = roadshow::vehicleInfo(kind);
        std::string name;
        // GoogleTest allows no spaces or hyphens in the name of a parameter, and this name becomes
        // part of the test's own.
        std::ranges::copy_if(info.name, std::back_inserter(name),
                             [](char letter) { return std::isalnum(letter); });
        vehicles.push_back({name, info.topSpeed, [kind] { return roadshow::buildVehicle(kind, {}, {}); }});
    }
    return vehicles;
}

TEST_P(Handling, StaysOnAHillyRoadHoweverBadlyItIsDriven) {
    std::vector<Vec3> points;
    // Points lie 140 m apart along z, swing up to 45 m to either side and range from 13 to 27 m in
    // height.
    for (int bend = 0; bend < 24; ++bend)
        points.push_back({45 * std::sin(1.3f * bend), 20 + 7 * std::sin(1.9f * bend), 140.0f * bend});
    const roadshow::Road road{Object::create(), roadshow::Curve{points}};
    vehicle.place(road.curve().spot(20));
    flyingStart(top());
    const auto expectOnRoad = [&] {
        const auto nearest = road.curve().nearest(vehicle.position());
        EXPECT_LT(nearest.gap, road.halfWidth());
        EXPECT_NEAR(vehicle.position().y, road.curve().point(nearest.distance).y, 0.5f);
        // Allows a tilt of about 21 degrees, slope included.
        EXPECT_GT(vehicle.up().y, 0.93f);
    };

    // Only the barriers steer. Scraping along them is meant to cost speed, but they must not stop the
    // vehicle.
    runWatching(25, expectOnRoad);
    // At least half the way that top speed would cover in 25 s: for 90 km/h, 312.5 m of 625.
    EXPECT_GT(road.curve().nearest(vehicle.position()).distance, 0.5f * 25 * top() / KmhPerMetreSecond);
    for (const float steer : {1.0f, -1.0f, 0.0f, -1.0f, 1.0f}) {
        press(1, 0, steer);
        runWatching(2.5f, expectOnRoad);
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, Handling, testing::ValuesIn(catalogue()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace platform
