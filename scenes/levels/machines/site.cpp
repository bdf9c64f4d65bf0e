/*
 * Builds the surroundings that the machine levels share: a worksite, optionally with country
 * roads, a village and rolling land, and the marked run home along such a road. addRuralSite()
 * lays the roads first and notes the ground that they take up, and the terrain and the woods are
 * then fitted round those clearings. The curves that it returns can be made into the way for
 * addOwnVehicle() and addRunToFinish(). The run is returned hidden, so the caller decides when it
 * begins.
 */
#include "scenes/levels/machines/site.h"

#include "scenes/kit/buildings.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/markers.h"
#include "scenes/kit/parade.h"
#include "scenes/kit/people.h"
#include "scenes/kit/props.h"
#include "scenes/kit/road.h"

namespace roadshow {

namespace {

constexpr float Approach = 32;
constexpr float RoadLift = 0.07f;
constexpr float CheckpointSpacing = 85;
constexpr float RunOut = 28;  ///< Of road beyond the finish.

// A road's points are relative to the turning circle. The added first point lies on the rim,
// towards the road's own first point: (0, 0, -40) gives (0, 0, -11). This must come before the
// shift, and the first point must not be zero, as it supplies the direction.
Curve curveOf(const CountryRoad& road, Vec3 circle) {
    constexpr float Rim = 11;
    std::vector<Vec3> points = road.points;
    points.insert(points.begin(), unit(points.front()) * Rim);
    for (Vec3& point : points) point += circle + AxisY * RoadLift;
    return Curve{points};
}

// The sign of the offset picks the side, and the yaw turns whatever stands there by 90 degrees
// towards the road.
Spot roadside(const Curve& road, float distance, float offset) {
    return {flat(road.point(distance, offset)), road.yaw(distance) + (offset > 0 ? -90 : 90)};
}

void addVillage(Object parent, const Curve& road) {
    constexpr int Houses = 12;
    for (int house = 0; house < Houses; ++house) {
        // Whole-number division puts the houses in facing pairs, at 8, 25, 42 and so on up to 93
        // back from the road's end.
        const float distance = road.length() - 8 - house / 2 * 17.0f, side = house % 2 ? 1 : -1;
        put(parent, house % 5 == 2 ? buildings::shop(house) : buildings::house(house),
            roadside(road, distance, side * 17));
        put(parent, bystander({house}, house % 3 ? Stance::Wave : Stance::Idle),
            roadside(road, distance - 4, side * 9));
    }
    // The tiny offset keeps the barn's spot on the centre line while still choosing the yaw for a
    // positive side.
    put(parent, buildings::barn(), beside(roadside(road, road.length(), 0.01f), {14, 0, 0}, -90));
}

/// Lamps, signs, fences and crops, between the worksite and the village.
void lineRoad(Object parent, const Curve& road, bool paved) {
    for (int stretch = 1; stretch * 26.0f < road.length() - 20; ++stretch) {
        const float distance = stretch * 26.0f, side = stretch % 2 ? 1 : -1;
        put(parent, paved ? props::lamp() : props::barrel(palette::Orange),
            roadside(road, distance, side * 7.5f));
        // The village reaches back nearly 100 from the end, with houses 17 off the road, where the
        // crops would otherwise run into them.
        if (distance > road.length() - 120) continue;
        putRow(parent, props::fence(), flat(road.point(distance - 8, -side * 10)),
               flat(road.point(distance + 8, -side * 10)), props::FenceLength);
        for (const float offset : {13.0f, 15.5f, 18.0f})
            put(parent, nature::cropRow(static_cast<nature::Crop>(stretch % 4), 14),
                roadside(road, distance, -side * offset));
    }
}

Object addCheckpoint(Object parent, const Spot& spot) {
    const Object gate = addTrigger(parent, "Checkpoint", "", spot, {18, 8, 2});
    markers::ring(gate, {AxisY * 2.2f}, 5);
    return gate;
}

Object addFinishArch(Stage& stage, Object parent, const Spot& spot) {
    put(parent, props::gantry("FINISH", 15), spot);
    const Object line = addFinish(stage, spot, {18, 8, 2});
    markers::beacon(line);
    const Object confetti = effects::confetti(parent, spot.position + AxisY * 5.0f, 3).hide();
    // The following camera would end up in the banner, or facing a wall.
    const Object shot =
        addShot(parent, beside(spot, {-6.5f, 2.6f, 24}).position, spot.position + AxisY * 3.0f).hide();
    whenTouched(line, "Player", [=] {
        for (const Object part : {confetti, shot}) part.show();
    });
    return line;
}

}  // namespace

RuralSite addRuralSite(Stage& stage, WorksitePlan plan, const std::vector<CountryRoad>& roads) {
    plan.approach = Approach;
    // With roads, the land is made below to fit them, so the worksite must not bring its own.
    plan.landscape = roads.empty();
    RuralSite country{addWorksite(stage.place, plan)};
    stage.addWays(country.site.strokes);
    if (roads.empty()) return country;

    const Vec3 circle = country.site.roadEnd.position;
    std::vector<Clearing> built{{{Vec3{0}}, glm::length(country.site.size) / 2 + 10}, {{circle}, 24}};
    Vec2 low = -country.site.size, high = country.site.size;
    for (const CountryRoad& way : roads) {
        // The reference is used within this pass alone, since adding the next road may move the
        // curves.
        const Curve& curve = country.roads.emplace_back(curveOf(way, circle));
        const Road road{stage.place,
                        curve,
                        {.width = 10,
                         .surface = way.paved ? RoadStyle::Surface::Asphalt : RoadStyle::Surface::Track,
                         .barriers = false}};
        stage.addWays({road.mapStroke()});
        lineRoad(stage.place, curve, way.paved);
        if (way.paved) addVillage(stage.place, curve);
        built.push_back({curve.points(15), 23});
        built.push_back({{curve.point(curve.length())}, 32});
        for (const Vec3 point : curve.points(30)) {
            low = glm::min(low, Vec2{point.x, point.z} - 55.0f);
            high = glm::max(high, Vec2{point.x, point.z} + 55.0f);
        }
    }

    // The ground rolls only where nothing is built.
    const Vec3 middle{(low.x + high.x) / 2, 0, (low.y + high.y) / 2};
    // Flattens the swell near each clearing. For a road's radius of 23, the land is level up to
    // 35, has half its height up to 50 and its full height beyond. Points arrive relative to the
    // terrain's middle, which is added back before the test.
    const auto height = [&, swell = rolling(7, Vec2{0}, plan.seed)](Vec2 point) {
        float share = 1;
        for (const Clearing& clearing : built)
            for (const float ease : {0.5f, 0.0f})
                if (Clearing{clearing.points, clearing.radius + 12 + ease * 30}.contains(
                        middle + Vec3{point.x, 0, point.y}))
                    share = std::min(share, ease);
        return swell(point) * share;
    };
    const Terrain land =
        addTerrain(stage.place, {.size = high - low, .origin = middle, .height = height, .seed = plan.seed});
    // Tests the bare radius without that margin, so trees may grow on the level strip beside a
    // road.
    const auto open = [&](Vec3 point) {
        return std::ranges::none_of(
            built, [&](const Clearing& clearing) { return clearing.contains(flat(point) + middle); });
    };
    scatter(
        land,
        {.models = nature::woodland(), .count = 220, .size = high - low, .allowed = open, .seed = plan.seed});
    return country;
}

Object addRoute(Object parent, const Curve& way) {
    const Object route = parent.addChild("Route");
    auto& waypoints = route.add<platform::Waypoints>();
    for (const Vec3 point : way.points(4)) waypoints.points.push_back(route.addChild("Waypoint", point));
    // Stopping 30 before the end leaves room for the coins, which reach 24 past their arrow.
    for (float distance = 14; distance < way.length() - 30; distance += 42) {
        markers::groundArrow(route, way.spot(distance));
        addCoins(route, way.point(distance + 16), way.point(distance + 24), 3);
    }
    return route;
}

Object addRunToFinish(Stage& stage, const Curve& way, const std::string& hint) {
    const Object run = addRoute(stage.root, way).hide();
    run.add<AudioSource>(sounds::ring());
    const float length = way.length() - RunOut;
    const int legs = static_cast<int>(length / CheckpointSpacing);
    Object next = addFinishArch(stage, run, way.spot(length));
    // Built from the finish backwards, because each gate has to know the one after it. A way of
    // 400 leaves 372 before the finish and makes 4 legs, with gates at 279, 186 and 93. With fewer
    // than two legs there is just the finish.
    for (int leg = legs - 1; leg > 0; --leg) {
        const Object gate = markGoal(addCheckpoint(run, way.spot(length * leg / legs)), hint);
        leadOn(gate, "Player", next, run);
        next = gate;
    }
    return run;
}

void addWalker(Object parent, std::vector<Vec3> points, int look) {
    // Reads the first point before the list is moved away below, and needs at least one.
    const Object worker = addPerson(parent, {points.front()}, {look, Outfit::Worker}, Stance::Walk);
    goRound(worker, std::move(points));
}

// Returned hidden at the start of the way, to be brought out at the hand-over.
Object addOwnVehicle(Stage& stage, const Curve& way) {
    const VehicleKind kind = stage.chosenKind();
    return stage.seatPlayer(buildVehicle(kind, stage.place, way.spot(0)).hide(), Seat::of(kind));
}

}  // namespace roadshow
