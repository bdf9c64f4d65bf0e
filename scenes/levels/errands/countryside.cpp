/*
 * Lays out the country that the errands share: a small town at the origin, a working farm to its
 * north and the fenced lane between them. The Countryside constructor puts these together with
 * addWorkingFarm and addLane, which a level can also call by themselves on ground of its own.
 * addFlock supplies the sheep, for the farm or for any other land. Streets, tracks and lane are
 * handed to the stage as ways while they are built.
 */
#include "scenes/levels/errands/countryside.h"

#include "scenes/kit/nature.h"
#include "scenes/kit/parade.h"
#include "scenes/kit/people.h"
#include "scenes/kit/props.h"

namespace roadshow::errands {

namespace {

using namespace palette;

MeshRef sheepMesh() {
    return cached([] {
        MeshBuilder mesh;
        mesh.color(Charcoal).box({0.2f, 0.98f, 0.68f}, {0.2f, 0.06f, 0.1f});
        for (const float z : {-0.35f, 0.35f}) mesh.block({0.2f, 0, z}, {0.11f, 0.45f, 0.11f});
        mesh.mirrorX().taperedBox({0, 0.88f, 0.78f}, {0.26f, 0.32f, 0.4f}, {1, 0.7f});
        mesh.color(White).blob({0, 0.75f, 0}, {0.52f, 0.48f, 0.75f}).blob({0, 1.08f, 0.66f}, Vec3{0.17f});
        return mesh.build();
    });
}

/// Pickers who carry crates up and down between the orchard's rows.
void addPickers(Object farm) {
    for (int row = 0; row < 3; ++row) {
        const float x = 7 + 23.0f * row;
        const Object picker = addPerson(farm, {}, {row, Outfit::Farmer}, Stance::Carry);
        addPart(picker, "Crate", props::fruitCrate().mesh, {0, 0.95f, 0.5f}).setLocalScale(0.7f);
        // The two points make a round trip, so the picker walks to z = 74 and back, in the first
        // row from 56 and in the others from 9.
        goRound(picker, {{x, 0, row ? 9 : 56}, {x, 0, 74}}, 1.3f);
    }
}

}  // namespace

Countryside::Countryside(const Stage& stage)
    : town(stage.place, {.columns = 3,
                         .rows = 3,
                         .plots = {{Market, Plot::Market}, {{2, 2}, Plot::Shops}, {{1, 2}, Plot::Houses}},
                         .landscape = false,
                         .wayOut = 1}),
      farm(addWorkingFarm(stage, Farmyard)) {
    // The town is centred on the origin, so the ground runs from its south edge to the farm's
    // north edge, with its own middle halfway between.
    const float south = -town.size().y / 2, north = Farmyard.z + Farm::Size.y / 2;
    addTerrain(stage.place,
               {.size = {320, north - south}, .origin = AxisZ * (north + south) / 2.0f, .cell = 24});
    const Vec3 laneStart = LaneEnd + AxisZ * (Town::StreetWidth / 2 + Town::PavementWidth);
    addLane(stage, laneStart, Farmyard - AxisZ * (Farm::Size.y / 2));
    town.root().get<StreetMap>().runs.push_back({LaneEnd, Farmyard});
    put(stage.place, props::billboard("FRUIT FARM", Green, {5, 1.6f}), {laneStart + Vec3{8, 0, 3}, 195});
    stage.addWays(town.strokes());

    // A clearance of 10 takes in the lane's fences, which stand 6 from its middle.
    const std::vector<Clearing> lane{{{LaneEnd, Farmyard}, 10}};
    scatter(stage.place, {nature::woodland(), 34, {0, 156}, {310, 24}, lane});
    scatter(stage.place, {nature::meadow(), 60, {0, 156}, {310, 28}, lane});
    scatter(stage.place, {nature::woodland(), 50, {123, Farmyard.z}, {70, Farm::Size.y}});
}

Farm addWorkingFarm(const Stage& stage, Vec3 yard) {
    const Farm farm = addFarm(stage.place, {.origin = yard, .landscape = false});
    addFlock(stage.place, {}, farm.paddock, 20, 8);
    addPickers(farm.root);
    stage.addWays(farm.strokes);
    return farm;
}

void addLane(const Stage& stage, Vec3 from, Vec3 to) {
    addTrail(stage.place, Surface::Dirt, {from, to}, Farm::TrackWidth);
    // The two ends must differ, or there is no direction to follow. For a lane running along z,
    // across is 6 along x.
    const Vec3 along = unit(to - from), across = glm::cross(AxisY, along) * 6.0f;
    for (const float side : {-1.0f, 1.0f})
        putRow(stage.place, ghost(props::fence(White)), from + across * side + along * 6.0f,
               to + across * side, props::FenceLength);
    props::addBunting(stage.place, to - across + AxisY * 6.4f, to + across + AxisY * 6.4f);
    for (const float side : {-1.0f, 1.0f}) props::addFlag(stage.place, to + across * side, Green);
    stage.addWays({{{from - along * 5.0f, to}, Farm::TrackWidth, Sand}});
}

void addFlock(Object parent, const Terrain& land, Vec3 middle, float radius, int count) {
    // Seeded by the count, so flocks of the same size share one layout about their middles.
    Dice dice(static_cast<std::uint64_t>(count));
    for (int sheep = 0; sheep < count; ++sheep) {
        // A patch lies at most 0.8 of the radius out and its round reaches 0.2 further, so the
        // sheep stay within the radius: for 20, that is 16 + 4.
        const Vec3 patch = middle + heading(360.0f * sheep / count) * dice.real(0.3f, 0.8f) * radius;
        std::vector<Vec3> round;
        // Eight steps of 45 degrees close the circle; odd and even sheep go opposite ways round.
        for (float bearing = dice.real(0, 360); round.size() < 8; bearing += sheep % 2 ? 45 : -45) {
            const Vec3 point = patch + heading(bearing) * (0.2f * radius);
            round.push_back(land.at(point.x, point.z));
        }
        goRound(addPart(parent, "Sheep", sheepMesh()), std::move(round), dice.real(0.3f, 0.6f));
    }
}

}  // namespace roadshow::errands
