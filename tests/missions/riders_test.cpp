/*
 * Runs the same two tests on both kinds of rider: following a loop of tagged points, and getting
 * away from a wall. The fixture lays out ground, points and bike; each test adds the rider itself.
 */
#include "missions/riders.h"

#include "platform/physics/collider.h"
#include "scenes/vehicles/vehicles.h"
#include "tests/support/world_test.h"

namespace roadshow {
namespace {

template <class Kind>
class Riders : public WorldTest {
protected:
    /// An L-shaped loop, so that there are turns both ways and one through north.
    Riders() {
        const Object ground = Object::create().setLayer(Layer::Ground);
        // The box is 2 high with its centre at -1, which puts its top at 0, level with the points.
        ground.add<BoxCollider>(Vec3{900, 2, 900}, Vec3{0, -1, 0});
        AIpts& loop = ground.add<AIpts>();
        loop.distanceFindFromPoint = 14;
        loop.time_to_recover_MIN = loop.time_to_recover_MAX = 5;
        const auto add = [&](float x, float z, float yaw, const char* tag) {
            loop.AI_points_give.push_back(Object::create().place({{x, 0, z}, yaw}).setTag(tag));
        };
        // Each yaw is that of the leg leaving the point, and the tag names the turn made there: at
        // (100, 100) the way changes from 180 to 90, a left turn.
        add(0, 200, 90, "turn_right");
        add(100, 200, 180, "turn_right");
        add(100, 100, 90, "turn_left");
        add(200, 100, 180, "turn_right");
        add(200, 0, 270, "turn_right");
        add(0, 0, 0, "turn_right");
        add(0, 170, 0, "turn_straight");
    }

    Object bike = buildVehicle(VehicleKind::DirtBike, {}, {{0, 0, 60}});
};

using Kinds = testing::Types<bikeAI1, bikeAIv2>;
TYPED_TEST_SUITE(Riders, Kinds, );

TYPED_TEST(Riders, GetRoundTheirLoopTwice) {
    const Rider& rider = this->bike.template add<TypeParam>();
    int passed = 0;
    // The loop has 7 points, so 14 changes of index make two rounds.
    while (passed < 14 && time::now() < 300) {
        const int before = rider.index;
        this->frames();
        passed += rider.index != before;
    }
    EXPECT_EQ(passed, 14);
}

TYPED_TEST(Riders, TurnAwayFromAWallThatHoldsThem) {
    Object::create().setPosition({0, 0, 63}).add<BoxCollider>(Vec3{6, 6, 1});
    this->bike.template add<TypeParam>();
    this->run(20);
    EXPECT_GT(glm::distance(this->bike.position(), Vec3{0, 0, 60}), 20);
}

}  // namespace
}  // namespace roadshow
