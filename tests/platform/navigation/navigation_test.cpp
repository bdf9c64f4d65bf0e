/*
 * Sends agents over small navigation meshes and movers along lists of points, then compares where
 * they end with distances that can be worked out by hand. The mesh tests lay their ground in
 * rectangles before they add an agent and set its destination. The path tests need no mesh: a
 * PathMover takes its object from point to point and calls a named operation at one of them, which
 * Gate counts.
 */
#include "platform/navigation/navigation.h"

#include "platform/navigation/path_mover.h"
#include "tests/support/world_test.h"

namespace platform {
namespace {

class Navigation : public WorldTest {
protected:
    /// A rectangle of ground that rises by `slope` along z.
    void addGround(Vec2 low, Vec2 high, float slope = 0) {
        const auto at = [&](float x, float z) { return Vec3{x, z * slope, z}; };
        const Vec3 a = at(low.x, low.y), b = at(low.x, high.y), c = at(high.x, high.y), d = at(high.x, low.y);
        // Both triangles share the diagonal from a to c and are wound alike, with their normals
        // upwards.
        mesh.triangles.insert(mesh.triangles.end(), {a, b, c, a, c, d});
    }

    NavigationAgent& addAgent(Vec3 position) {
        NavigationAgent& agent = Object::create().setPosition(position).add<NavigationAgent>();
        agent.speed = 10;
        frames();
        return agent;
    }

    NavigationMesh& mesh = Object::create().add<NavigationMesh>();
};

TEST_F(Navigation, AnAgentGoesRoundAGapThroughTilesThatWereNotBakedYet) {
    addGround({0, 0}, {8, 100}, 0.1f);
    addGround({8, 92}, {40, 100}, 0.1f);
    addGround({40, 0}, {48, 100}, 0.1f);
    NavigationAgent& agent = addAgent({4, 0.4f, 4});
    const Vec3 destination{44, 0.4f, 4};

    for (int frame = 0; frame < 25 * 30; ++frame) {
        // The shortest way round is about 88 + 32 + 88 units, some 21 seconds at speed 10 out of
        // the 25 allowed, so setting the same destination again in each frame must not cost the
        // agent its progress.
        agent.setDestination(destination);
        frames();
        const Vec3 position = agent.self().position();
        ASSERT_FALSE(position.x > 8 && position.x < 40 && position.z < 92) << "in the gap";
        ASSERT_NEAR(position.y, position.z * 0.1f, 0.3f);
    }
    EXPECT_LT(glm::distance(agent.self().position(), destination), 0.4f);
    EXPECT_EQ(agent.desiredVelocity(), Vec3{0});
}

TEST_F(Navigation, AnAgentStopsShortOfItsDestinationOrAtTheEdgeOfTheGround) {
    addGround({-20, -20}, {20, 20});
    NavigationAgent& follower = addAgent({-10, 0, 0});
    follower.stoppingDistance = 5;
    follower.setDestination({-10, 0, 15});
    NavigationAgent& strayer = addAgent({10, 0, 0});
    strayer.setDestination({10, 0, 500});
    // The follower's goal is z 15 less the 5 it stops short, so 10. The strayer's goal lies far
    // beyond the ground, which ends at z 20, and it halts about one unit inside that edge.
    run(5);
    EXPECT_NEAR(follower.self().position().z, 10, 0.4f);
    EXPECT_NEAR(strayer.self().position().z, 19, 0.6f);
}

TEST_F(Navigation, AnAdvisingAgentPointsTheWayAndStaysPut) {
    addGround({-50, -50}, {50, 50});
    NavigationAgent& agent = addAgent({0, 0.3f, 0});
    agent.movesObject = false;
    agent.setDestination({30, 0, 40});
    run(1);
    // The way to (30, 40) is 50 long, so speed 10 gives 6 along x and 8 along z.
    EXPECT_LT(glm::distance(agent.desiredVelocity(), Vec3{6, 0, 8}), 0.01f);
    EXPECT_EQ(agent.self().position(), Vec3(0, 0.3f, 0));
    EXPECT_TRUE(agent.onMesh());

    agent.self().setPosition({80, 0, 0});
    EXPECT_FALSE(agent.onMesh());
}

class Gate final : public Component {
public:
    int passes = 0;

    void count() { ++passes; }
    const Operations& operations() const override {
        static const Operations table{{"count", &Gate::count}};
        return table;
    }
};

using PathMoving = WorldTest;

TEST_F(PathMoving, ItKeepsItsPaceRoundALoopAndReportsItsPoints) {
    const Object object = Object::create();
    const Gate& gate = object.add<Gate>();
    PathMover& mover = object.add<PathMover>();
    mover.points = {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {10, 0, 0}};
    mover.speed = 5;
    mover.loops = true;
    mover.events = {{1, {object, "count"}}};
    // At speed 5, 11 seconds cover 55 units: one lap of 40 and 15 more, which ends halfway along
    // the second side, heading along x. Point 1 is passed at 10 and at 50 units, hence two counts.
    run(11);
    EXPECT_LT(glm::distance(object.position(), Vec3{5, 0, 10}), 0.2f);
    EXPECT_NEAR(object.yaw(), 90, 0.1f);
    EXPECT_EQ(gate.passes, 2);
}

TEST_F(PathMoving, ItPausesForATimeOrUntilResumedAndStopsAtTheEnd) {
    const Object object = Object::create();
    PathMover& mover = object.add<PathMover>();
    mover.points = {{0, 0, 0}, {0, 0, 10}};
    mover.speed = 1;
    mover.pause(2);
    // Two of the three seconds go to the pause, which leaves one unit of way at speed 1.
    run(3);
    EXPECT_NEAR(object.position().z, 1, 0.1f);

    mover.pause();
    run(30);
    EXPECT_NEAR(object.position().z, 1, 0.1f);

    mover.resume();
    run(30);
    EXPECT_EQ(object.position(), Vec3(0, 0, 10));
    EXPECT_FALSE(mover.moving());
}

}  // namespace
}  // namespace platform
