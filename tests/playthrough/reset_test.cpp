// The reset button, in each kind of level: it puts a wreck back on the level's ways, facing along them.
#include <gtest/gtest.h>

#include "core/hud/guidance.h"
#include "core/level/roadbook.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/vehicles/boat.h"
#include "scenes/levels/courses/stunt_track.h"
#include "scenes/levels/races/route.h"
#include "tests/playthrough/driver.h"

namespace roadshow {

using platform::BoatController;

namespace {

struct BadSpot {
    const char* name;
    int mode, level;
    Vec3 shove;  ///< From where the vehicle starts: to its right, up and ahead.
    float turn;  ///< To the right of where it faced at the start.
    /// The level's own line, where it runs one way; the reset must face along it.
    Curve (*course)() = nullptr;
};

const BadSpot BadSpots[] = {
    {"Race", CarMode, 1, {6, 2, 40}, 90, [] { return race::routeOf(1); }},
    {"StuntPark", BikeMode, 25, {7, 2, 30}, 100, park::track},
    {"StuntParkRamp", BikeMode, 25, {1, 1, 161}, 90, park::track},
    {"Lagoon", BikeMode, 26, {9, 0.5f, 20}, 160},
    {"TownFares", TukTukMode, 1, {5, 2, 10}, -120},
    {"Farm", CycleMode, 1, {9, 2, 5}, 150},
    {"DepotRun", CycleMode, 3, {6, 2, 10}, 90},
    {"Canyon", TukTukMode, 14, {7, 2, 20}, -90},
};

class Reset : public testing::TestWithParam<BadSpot> {
protected:
    void TearDown() override { EXPECT_EQ(driver.world.dropReports(), std::vector<std::string>{}); }

    Driver driver;
};

TEST_P(Reset, PutsTheVehicleUprightOnTheNearestWayFacingAlongIt) {
    const BadSpot& bad = GetParam();
    driver.openLevel(bad.mode, bad.level);
    driver.begin();
    const Object vehicle = driver.vehicle();
    const Spot start{vehicle.position(), vehicle.yaw()};
    // On its roof, off the way and turned across it.
    vehicle.setPosition(start.position + glm::vec3(platform::fromEuler({0, start.yaw, 0}) * bad.shove))
        .setEuler({0, start.yaw + bad.turn, 170});
    driver.wait(1);
    const Roadbook& book = find("GamePlay").get<Roadbook>();
    const auto wayThere = [&] {
        const Object goal = Goal::nearest(vehicle.position());
        return book.nearest(vehicle.position(), vehicle.yaw(),
                            goal ? std::optional{goal.position()} : std::nullopt);
    };
    ASSERT_TRUE(wayThere());
    ASSERT_GT(std::abs(std::remainder(vehicle.yaw() - wayThere()->yaw, 360.0f)), 45)
        << "askew before the reset";

    driver.tap("ResetBtn");
    driver.wait(2);
    EXPECT_GT(vehicle.up().y, 0.95f);

    // On the way, clear of its edges, and facing along it: toward the goal where it runs either way.
    const auto there = wayThere();
    EXPECT_LT(glm::length(flat(vehicle.position() - there->position)), 1);
    EXPECT_LT(std::abs(std::remainder(vehicle.yaw() - there->yaw, 360.0f)), 10);

    if (vehicle.has<BoatController>()) {
        EXPECT_TRUE(vehicle.get<BoatController>().afloat());
    } else {
        const auto ground = castRay({vehicle.position() + AxisY, -AxisY}, 2,
                                    {.layers = maskOf(Layer::World, Layer::Ground), .ignoring = vehicle});
        EXPECT_TRUE(ground) << "it should stand on something";
    }
    // Out in the open, and not inside a ramp.
    const auto fromAbove = castRay({vehicle.position() + AxisY * 8.0f, -AxisY}, 10,
                                   {.layers = maskOf(Layer::World, Layer::Ground, Layer::Vehicle)});
    ASSERT_TRUE(fromAbove);
    EXPECT_TRUE(fromAbove->object.isWithin(vehicle)) << fromAbove->object.name() << " stands over it";
    if (bad.course) {
        const Curve course = bad.course();
        const float along = course.nearest(vehicle.position()).distance;
        EXPECT_GT(glm::dot(heading(vehicle.yaw()), unit(flat(course.direction(along)))),
                  std::cos(glm::radians(10.0f)));
    }
    EXPECT_NE(Hint::current(), "Wrong way!");
}

INSTANTIATE_TEST_SUITE_P(Kinds, Reset, testing::ValuesIn(BadSpots),
                         [](const testing::TestParamInfo<BadSpot>& info) { return info.param.name; });

}  // namespace
}  // namespace roadshow
