/*
 * Builds a terrain, towns, a farm and a worksite, and probes them with rays for what missions rely
 * on: open ground at the spots they hand out, and ways free of obstacles. Two helpers do most of
 * the probing, one looking down at a point and one looking along a line over a given width.
 * Physics gets a frame after building before the first ray is cast. Further tests follow the
 * guidance round the blocks and drive vehicles over a kerb.
 */
#include "core/hud/guidance.h"
#include "core/hud/street_map.h"
#include "platform/physics/collider.h"
#include "platform/vehicles/car.h"
#include "scenes/kit/model.h"
#include "scenes/places/farm.h"
#include "scenes/places/town.h"
#include "scenes/places/worksite.h"
#include "scenes/vehicles/vehicles.h"
#include "tests/support/world_test.h"

namespace roadshow {
namespace {

// Off zero on all three axes, so a place that forgets its origin in some position misses the
// ground there.
constexpr Vec3 Origin{500, 20, -300};

class Places : public WorldTest {
protected:
    /// The first thing under the sky there is the ground, at the point's own height.
    static void expectOpenGround(Vec3 point) {
        const auto hit = castRay({point + AxisY * 80.0f, -AxisY}, 100);
        // Stops this helper alone when nothing is hit, before the hit is used; the calling test
        // carries on with its other points.
        ASSERT_TRUE(hit) << point.x << ", " << point.z;
        EXPECT_EQ(hit->object.layer(), Layer::Ground) << point.x << ", " << point.z;
        EXPECT_NEAR(hit->point.y, point.y, 0.05f) << point.x << ", " << point.z;
    }

    static void expectClearWay(const std::vector<Vec3>& line, float width) {
        // The middle and both edges of the way are followed, so anything that slips between these
        // three lines goes unnoticed.
        for (float offset : {-width / 2, 0.0f, width / 2}) {
            const std::vector<Vec3> side = shifted(line, offset);
            for (std::size_t i = 1; i < side.size(); ++i) {
                expectOpenGround(line[i]);
                // The ray is exactly as long as the leg, so an obstacle past the corner does not
                // count. At 0.4 m above the line it passes over low kerbs.
                const Vec3 leg = side[i] - side[i - 1];
                EXPECT_FALSE(castRay({side[i - 1] + AxisY * 0.4f, unit(leg)}, glm::length(leg)))
                    << side[i].x << ", " << side[i].z;
            }
        }
    }

    Object level = Object::create("Level");
};

TEST_F(Places, ATerrainsPointsLieOnItsColliderAndItsEdgeIsWalled) {
    const Terrain land = addTerrain(level, {.size = {150, 90}, .origin = Origin, .height = rolling(9)});
    frames();
    Dice dice;
    // The points cover the whole 150 by 90 m. They are local to the terrain's root and need
    // converting before the ray is cast.
    for (int i = 0; i < 50; ++i)
        expectOpenGround(land.root.toWorld(land.at(dice.real(-75, 75), dice.real(-45, 45))));
    // The corners are about 87 m from the middle, so 100 m reaches the edge in all directions.
    // Starting 60 m up also shows that the walls rise above that height.
    for (float yaw = 0; yaw < 360; yaw += 15)
        EXPECT_TRUE(castRay({Origin + AxisY * 60.0f, heading(yaw)}, 100));
}

TEST_F(Places, ATownsLanesPavementsAndEmptyPlotsAreClear) {
    const Town town{level, {.plots = {{{1, 0}, Plot::Paved}, {{2, 0}, Plot::FuelStation}}, .origin = Origin}};
    frames();
    const auto loop = town.route({{0, 0}, {0, 4}, {2, 2}, {4, 0}, {0, 0}});
    // The route begins and ends at the same junction, so it must close exactly for a vehicle to go
    // round again.
    EXPECT_EQ(loop.front(), loop.back());
    expectClearWay(loop, 3);
    for (int z = 0; z < 4; ++z)
        for (int x = 0; x < 4; ++x) {
            expectClearWay(town.footpath({x, z}), 0.5f);
            expectOpenGround(town.kerbside({x, z}, {x + 1, z}).position);
            expectOpenGround(town.pavement({x, z + 1}, {x, z}).position);
        }
    // The lane that leads towards +z has to lie on the +x side of the junction's middle.
    EXPECT_GT(town.lane({1, 1}, {1, 2}).position.x, town.junction({1, 1}).x);
    // A line of 48 m checked over a width of 48 m covers a square in the middle of the plot.
    expectClearWay({town.plot({1, 0}) - AxisZ * 24.0f, town.plot({1, 0}) + AxisZ * 24.0f}, 48);
    const Spot pumps = town.pumps({2, 0});
    expectClearWay({beside(pumps, {0, 0, -20}).position, beside(pumps, {0, 0, 20}).position}, 4);
}

TEST_F(Places, TheGuidanceLeadsAlongATownsStreetsAroundItsBlocks) {
    const Town town{level, {.origin = Origin}};
    frames();
    const struct {
        Spot from;
        Vec3 to;
    } trips[] = {
        {town.lane({0, 0}, {0, 1}, 0.3f), town.kerbside({3, 3}, {4, 3}).position},
        {town.lane({4, 4}, {3, 4}, 0.5f), town.kerbside({0, 1}, {0, 0}, 0.2f).position},
        {town.lane({2, 1}, {2, 2}, 0.8f), town.pavement({1, 0}, {2, 0}).position},
    };
    for (const auto& [from, to] : trips) {
        const Vec3 start = from.position;
        // As the crow flies the goal is behind a block.
        ASSERT_TRUE(castRay({start + AxisY * 0.4f, unit(flat(to - start))}, glm::distance(start, to)));
        std::vector<Vec3> way{start};
        // The map's corners are given the height of the start, because the rays run just above the
        // street.
        for (const Vec3 corner : StreetMap::way(start, to)) way.push_back({corner.x, start.y, corner.z});
        // The last corner gives way to the goal itself, so the final leg to the kerb or pavement
        // is checked too.
        way.back() = to;
        // More than three points means the start, the goal and two or more corners between them,
        // so the way really goes round a block.
        EXPECT_GT(way.size(), 3u);
        expectClearWay(way, 3);

        // So does the point that the arrow heads for, from anywhere along the way.
        const std::vector<Vec3> corners(way.begin() + 1, way.end());
        for (float distance = 0; glm::distance(StreetMap::along(start, corners, distance), to) > 1;
             distance += 9) {
            const Vec3 at = StreetMap::along(start, corners, distance);
            // The aim is worked out afresh from each place, 9 m apart, and the straight line to it
            // must be free, or the arrow would point through a house.
            const Vec3 aim = GuideArrow::ahead(at, to);
            EXPECT_FALSE(castRay({at + AxisY * 0.4f, unit(flat(aim - at))}, glm::length(flat(aim - at))))
                << at.x << ", " << at.z;
        }
    }
}

TEST_F(Places, VehiclesClimbATownsKerbFromRest) {
    const Town town{level, {.columns = 1, .rows = 1, .plots = {{{0, 0}, Plot::Paved}}}};
    for (VehicleKind kind : {VehicleKind::TukTuk, VehicleKind::SportsCar}) {
        // The vehicle stands in the lane but is turned by 90 degrees, so it meets the kerb head on
        // and without a run-up.
        const Object vehicle = buildVehicle(kind, level, beside(town.lane({0, 0}, {0, 1}), {}, 90));
        vehicle.get<CarController>().throttle = 0.5f;
        run(5);
        // The plot is centred on zero here, so half its size to the negative side is the edge the
        // vehicle has to cross. The height then shows that it stands on the plot and has not stuck
        // halfway.
        EXPECT_GT(vehicle.position().x, -Town::PlotSize / 2);
        EXPECT_NEAR(vehicle.position().y, Town::KerbHeight, 0.06f);
        // The next kind starts from the same spot, so this one has to go first.
        vehicle.destroy();
    }
}

TEST_F(Places, AFarmsTracksAndStopsAreClear) {
    const Farm farm = addFarm(level, {.origin = Origin});
    frames();
    for (const auto& track : farm.strokes) expectClearWay(track.points, Farm::TrackWidth);
    expectClearWay({farm.yard.position, farm.barnDoor.position}, 6);
    // Covers a square of 40 m around the middle of the paddock.
    expectClearWay({farm.paddock - AxisZ * 20.0f, farm.paddock + AxisZ * 20.0f}, 40);
    for (const Spot& stop : farm.stops) expectOpenGround(stop.position);
}

TEST_F(Places, AWorksitesMiddleGateAndDocksAreClear) {
    const Worksite site = addWorksite(level, {.clear = {90, 40}, .origin = Origin});
    frames();
    // The 40 m line and the 90 m width match the clear area asked for above.
    expectClearWay({site.centre - AxisZ * 20.0f, site.centre + AxisZ * 20.0f}, 90);
    // This follows a vehicle's way in from the end of the road through the gate to the middle,
    // over the full width of the road.
    expectClearWay({site.roadEnd.position, site.gate.position, site.centre}, Worksite::RoadWidth);
    for (const Spot& dock : site.docks) expectOpenGround(dock.position);
}

}  // namespace
}  // namespace roadshow
