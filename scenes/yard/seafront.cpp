/*
 * Builds the outdoor setting: a terrain shaped by one height function, a closed road, and the
 * traffic, shops, beach and countryside set around them. addSeafront makes the land first, since
 * the beach and the countryside ask it for ground heights, and then the road, whose curve guides
 * the vehicles and marks ground to be kept clear of trees. What stands beside the road uses fixed
 * heights near 0 instead, because the ground there is level. A Vec2 position holds world x and z,
 * so its y is a distance along z.
 */
#include "scenes/yard/seafront.h"

#include "scenes/kit/buildings.h"
#include "scenes/kit/markers.h"
#include "scenes/kit/nature.h"
#include "scenes/kit/parade.h"
#include "scenes/kit/people.h"
#include "scenes/kit/props.h"
#include "scenes/kit/road.h"
#include "scenes/vehicles/vehicles.h"

namespace roadshow {
namespace {

using namespace palette;

constexpr float SeaLevel = -1.7f;
constexpr Vec2 Headland{-56, 58}, MillHill{-38, 132};
// The circuit's points lie clear of the sea's slope and of both mounds, so the ground under them
// is at 0 and this is the road's height above it.
constexpr float RoadHeight = 0.08f;

constexpr Vec2 Circuit[] = {{0, -50},   {0, -22},  {0, 6},     {0, 34},   {9, 57},
                            {32, 66},   {66, 66},  {90, 57},   {100, 32}, {100, -8},
                            {100, -48}, {92, -84}, {64, -100}, {28, -98}, {4, -78}};

// The larger edge comes first in each smoothstep, so the result rises as the input falls: a mound
// is full within a fifth of its radius and gone at the radius. The sea is full at x -36 and gone
// at -11, give or take a waver of 3, and fades out between z 85 and 125. At Headland this gives -4
// + 7 = 3, which is 4.7 above SeaLevel; at MillHill the sea adds nothing and the height is 11.
float heightAt(Vec2 point) {
    const auto mound = [&](Vec2 centre, float radius) {
        return glm::smoothstep(radius, radius * 0.2f, glm::distance(point, centre));
    };
    const float sea = glm::smoothstep(-11.0f, -36.0f, point.x + 3 * std::sin(point.y / 17)) *
                      glm::smoothstep(125.0f, 85.0f, point.y);
    return -4 * sea + 7 * mound(Headland, 24) + 11 * mound(MillHill, 34);
}

void addParade(Object parent, const Curve& circuit) {
    struct Entrant {
        VehicleKind kind;
        float distance, lane;
    };
    // The straight lines between the circuit's points add up to about 465, so each starting
    // distance falls within the first lap. An offset of 2.6 is about the middle of either half of
    // the road, which is 10.5 wide.
    constexpr Entrant Entrants[] = {
        {VehicleKind::SportsCar, 30, -2.6f}, {VehicleKind::TukTuk, 44, -2.6f},
        {VehicleKind::Bus, 75, -2.6f},       {VehicleKind::Jeep, 150, -2.6f},
        {VehicleKind::HotRod, 350, -2.6f},   {VehicleKind::Scooter, 20, 2.6f},
        {VehicleKind::Pickup, 33, 2.6f},     {VehicleKind::Cruiser, 280, 2.6f},
        {VehicleKind::MuscleCar, 380, 2.6f},
    };
    for (const Entrant& entrant : Entrants) {
        const Object vehicle = buildVehicleProp(entrant.kind, parent);
        sendRound(vehicle, circuit, entrant.distance, entrant.lane);
        vehicle.get<MeshRenderer>().drawDistance = 125;
    }
}

void addShops(Object parent) {
    addPatch(parent, Surface::Paving, {{12, 0, -6}}, {12, 76}, 5);
    constexpr int Variants[] = {3, 0, 4, 2, 1};
    for (int i = 0; i < 5; ++i) put(parent, buildings::shop(Variants[i]), {{21, 0, 12.0f * i - 30}, -90});
    for (float z : {-24.0f, 8.0f}) put(parent, props::lamp(), {{7.5f, 0, z + 7}, -90});
    put(parent, props::parasol(Red), {{11.5f, 0.1f, -21}});
    put(parent, props::parasol(Teal), {{12, 0.1f, -14}});
    put(parent, props::hydrant(), {{7.6f, 0.1f, -27}});
    addPerson(parent, {{8.5f, 0.1f, -22.5f}, 215}, {2}, Stance::Wave);
    addPerson(parent, {{9.2f, 0.1f, -23.8f}, 260}, {5});
    addPerson(parent, {{8.4f, 0.1f, -10}, 250}, {8}, Stance::Cheer);
    put(parent, buildings::grandstand(1), {{12, 0, 80}, 190});
}

void addBeach(const Terrain& land) {
    int variant = 0;
    for (Vec2 foot : {Vec2{-17, -21}, Vec2{-15, -7}, Vec2{-9.5f, 20}, Vec2{-11, 52}})
        put(land.root, nature::palm(variant++), {land.at(foot.x, foot.y), 9 * foot.y}, 1.15f);
    for (int i = 0; i < 3; ++i)
        put(land.root, props::parasol(Paints[i * 3 + 1]), {land.at(-19, 12.0f * i - 10)});
    addPerson(land.root, {land.at(-8, -19), 130}, {0}, Stance::Cheer);
    addPerson(land.root, {land.at(-9.6f, -20), 110}, {7}, Stance::Wave);
    put(land.root, buildings::lighthouse(), {land.at(Headland.x, Headland.y), 150});
    for (int i = 0; i < 7; ++i) {
        // The boulders stand 13 from the headland's centre, where heightAt gives about 0.26, so
        // their feet are nearly 2 above the water.
        const Vec3 offset = heading(100 + 28.0f * i) * 13.0f;
        put(land.root, nature::boulder(i),
            {land.at(Headland.x + offset.x, Headland.y + offset.z), 50.0f * i});
    }
}

void addCountryside(const Terrain& land, const Curve& road) {
    buildings::addWindmill(land.root, {land.at(MillHill.x, MillHill.y), 195});
    for (int i = 0; i < 3; ++i) put(land.root, buildings::house(i + 1), {land.at(-72.0f - 16 * i, 128), 160});
    const auto dry = [](Vec3 point) { return point.y > -0.3f; };
    // The lawn's clearing has to hold the whole fair, whose ring of booths reaches 32.5 from
    // ShowLawn before their depth is counted.
    const Clearing circuit{road.points(12), 24}, lawn{{ShowLawn}, 38},
        mill{{land.at(MillHill.x, MillHill.y)}, 14};
    scatter(land, {nature::woodland(), 50, {10, 10}, {220, 250}, {circuit, lawn, mill}, dry});
    scatter(land, {{nature::flowers(0), nature::flowers(2), nature::flowers(3), nature::tuft()},
                   9,
                   {-9.5f, -20},
                   {3, 22}});
}

}  // namespace

Terrain addSeafront(Object parent) {
    const Terrain land = addTerrain(
        parent, {.size = {240, 280}, .height = heightAt, .cell = 10, .hills = 48, .waterLevel = SeaLevel});
    const Road road{parent,
                    Curve{atHeight(Circuit, RoadHeight), Curve::Ends::Closed},
                    {.width = 10.5f, .barriers = false}};
    addParade(parent, road.curve());
    put(parent, props::gantry("ROADSHOW", 13), {{0, 0, -2}});
    for (float z : {14.0f, 26.0f}) props::addBunting(parent, {15, 7.5f, z}, {-8, 6.8f, z});
    for (float z : {14.0f, 26.0f}) props::addFlag(parent, {-8, 0, z}, z < 20 ? Yellow : Blue);
    for (int i = 0; i < 4; ++i) markers::coin(parent, {0, 1.4f, 7.0f * i - 14});
    addShops(parent);
    addBeach(land);
    addCountryside(land, road.curve());
    return land;
}

}  // namespace roadshow
