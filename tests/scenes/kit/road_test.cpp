/*
 * Checks the geometry of road curves against shapes with known answers, then checks by ray casts
 * that the built road and the land around it agree with the heights the curve and the roadside
 * report.
 */
#include "platform/physics/collider.h"
#include "scenes/kit/roadside.h"
#include "tests/support/world_test.h"

namespace roadshow {
namespace {

TEST(Curve, ThroughPointsOfACircleItMeasuresAsThatCircle) {
    std::vector<Vec3> points;
    for (int step = 0; step < 12; ++step) points.push_back(heading(30.0f * step) * 100.0f);
    const Curve curve{points, Curve::Ends::Closed};

    EXPECT_NEAR(curve.length(), 200 * Pi, 0.5f);
    // The loop is about 628 m long, so -20 and 700 test that distances wrap round. An offset of 10
    // points to the inside, which leaves a radius of 90, and 77 m along is 0.77 radians, about 44
    // degrees.
    for (const float distance : {-20.0f, 0.0f, 77.0f, 400.0f, 700.0f}) {
        EXPECT_LT(glm::distance(curve.point(distance, 10), heading(glm::degrees(distance / 100)) * 90.0f),
                  0.3f);
        EXPECT_NEAR(curve.curvature(distance), 0.01f, 0.0005f);
    }
}

TEST(Curve, TheNearestPointIsOnTheRightLegOfAHairpin) {
    const Curve curve{{{0, 0, 0},
                       {0, 2, 80},
                       {0, 4, 160},
                       {0, 5, 200},
                       {30, 5, 230},
                       {60, 5, 200},
                       {60, 4, 160},
                       {60, 0, 0}}};
    for (float distance = 5; distance < curve.length(); distance += 37) {
        // The legs run 60 m apart, and both offsets stay well on their own side of the middle.
        for (const float offset : {-9.0f, 6.0f}) {
            const Curve::Nearest nearest = curve.nearest(curve.point(distance, offset));
            EXPECT_NEAR(nearest.distance, distance, 0.3f);
            EXPECT_NEAR(nearest.offset, offset, 0.05f);
        }
    }
    // A point before the start belongs to distance 0, and the gap holds the 30 m left over. The
    // direction is flattened because the road climbs from its first point.
    const Curve::Nearest beyond = curve.nearest(curve.point(0) - unit(flat(curve.direction(0))) * 30.0f);
    EXPECT_EQ(beyond.distance, 0);
    EXPECT_NEAR(beyond.gap, 30, 0.01f);
}

using RoadKit = WorldTest;

TEST_F(RoadKit, TheGroundNeverCoversAHillyRoadAndThingsBesideItStandOnTheGround) {
    const Road road{Object::create(), Curve{{{0, 0, 0}, {60, 12, 180}, {-40, 2, 330}, {30, 14, 520}}}};
    const Roadside land{road, {.hills = 40}};
    frames();
    const auto heightAt = [](Vec3 point) {
        const auto hit = castRay({point + AxisY * 100.0f, -AxisY}, 200, {.layers = maskOf(Layer::Ground)});
        // Missing ground gives a height far from any on the road, so the comparison fails there as
        // well.
        return hit ? hit->point.y : -1000;
    };

    for (float distance = 3; distance < road.curve().length(); distance += 7) {
        for (const float offset : {-6.5f, 0.0f, 6.5f}) {
            const Vec3 point = road.curve().point(distance, offset);
            ASSERT_NEAR(heightAt(point), point.y, 0.03f) << distance;
        }
        // The roadside reports its own height 45 m out among the hills, and the ground has to
        // match it.
        const Vec3 foot = land.beside(distance, -45).position;
        ASSERT_NEAR(heightAt(foot), foot.y, 0.03f) << distance;
    }
}

}  // namespace
}  // namespace roadshow
