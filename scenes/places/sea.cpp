/*
 * Builds a sea closed by a coast on one side and by booms on the other three, and draws the same
 * shapes on the minimap. `addSea` lays the water, then the coast, then the caller's islands, and
 * last the harbour and the booms. An island's land, shallows, unseen wall and chart stroke all
 * come from `ringOf`, whose noise depends on the island alone, so they follow one shoreline.
 * `addFairway` and `addYacht` work on their own and leave the map as it is.
 */
#include "scenes/places/sea.h"

#include "platform/physics/collider.h"
#include "scenery/spinners.h"
#include "scenes/kit/curve.h"
#include "scenes/kit/nature.h"
#include "scenes/vehicles/ships.h"

namespace roadshow {
namespace {

using namespace palette;

constexpr float Horizon = 380;  ///< Water beyond the boom, so that it ends in the haze.

// The nominal circles overlap, so the coast closes the side that has no boom. The boom's corner at
// {300, 0} is about 96 m from the middle of the island at {385, 45}, well within its radius of
// 130, so the boom ends in land.
constexpr Island Coast[] = {{0, 255, 140, 52, Island::Wooded},
                            {-215, 125, 125, 40, Island::Wooded},
                            {215, 125, 125, 34, Island::Wooded},
                            {-385, 45, 130, 46, Island::Wooded},
                            {385, 45, 130, 55, Island::Wooded}};

/// A contour of an island: a share of its radius, and a height in metres and as a share of the summit's.
struct Contour {
    float reach, metres, share;
};

// Ordered from the outside in, as each neighbouring pair makes one band of land. The slope from -1
// m at 1.06 to 0.9 m at 0.93 crosses the water at about 0.99 of the radius.
constexpr Contour Contours[] = {{1.06f, -1, 0},       {0.93f, 0.9f, 0},     {0.82f, 1.5f, 0.03f},
                                {0.62f, 1.5f, 0.36f}, {0.36f, 1.5f, 0.78f}, {0.12f, 1.5f, 1},
                                {0, 1.5f, 1.02f}};

using Ring = std::vector<Vec3>;

// The last point repeats the first, which closes the ring without wrapping an index. The count of
// sides depends on the radius alone (140 gives 9 + 20 = 29), so any two rings of one island match
// point for point.
Ring ringOf(const Island& island, const Contour& contour) {
    const int sides = 9 + static_cast<int>(island.radius / 7), seed = static_cast<int>(island.x + island.z);
    Ring ring;
    for (int side = 0; side <= sides; ++side) {
        const Vec3 out = heading(360.0f * (side % sides) / sides);
        const float bay = 0.86f + 0.26f * noise(Vec2{out.x, out.z} * 1.7f + 5.0f, seed);
        const Vec3 point = out * island.radius * contour.reach * bay;
        // Sampling at a share of the radius gives large and small islands hills of like
        // proportions. At reach 0 every side samples the same place, so the summit is a single
        // point.
        const float knoll = 0.7f + 0.6f * noise(Vec2{point.x, point.z} * (3 / island.radius) + 9.0f, seed);
        ring.push_back(point + AxisY * (contour.metres + contour.share * island.height * knoll));
    }
    return ring;
}

// Both rings must have as many points as each other. Where the inner ring has shrunk to the summit
// its neighbouring points are equal, and the second triangle, which would have no area, is left
// out.
void addBand(MeshBuilder& mesh, const Ring& outer, const Ring& inner, Color color, Dice& dice) {
    for (std::size_t side = 1; side < outer.size(); ++side) {
        mesh.color(color.shaded(dice.real(0.94f, 1.04f))).triangle(outer[side - 1], outer[side], inner[side]);
        if (inner[side] != inner[side - 1]) mesh.triangle(outer[side - 1], inner[side], inner[side - 1]);
    }
}

/// Pale shallows and a line of surf.
void addShallows(Object root, const Island& island, Dice& dice) {
    // Here `out` is in metres: on a radius of 140, 15 gives 0.96 * 140 + 15 = 149.4 m before the
    // bays are applied. The innermost ring, at 0.2 m, lies under the beach, which is about 0.46 m
    // high there, so no gap shows.
    const auto ring = [&](float out) { return ringOf(island, {0.96f + out / island.radius, 0.2f, 0}); };
    MeshBuilder mesh;
    addBand(mesh, ring(2.2f), ring(0), White.withAlpha(0.65f), dice);
    addBand(mesh, ring(8), ring(2.2f), rgb(0x7fe6dc, 0.5f), dice);
    addBand(mesh, ring(15), ring(8), rgb(0x5fd6d8, 0.25f), dice);
    addScenery(root, mesh.build(), {}, {.castsShadow = false, .material = materials::transparent()});
}

void plant(Object root, const Island& island, const Ring& ring, Dice& dice) {
    // Starts at 1 because the ring's two ends are the same place, which could otherwise be planted
    // twice.
    for (std::size_t side = 1; side < ring.size(); ++side) {
        if (dice.chance(0.55f)) continue;
        const int variant = dice.below(nature::Variants);
        Model growth = island.kind == Island::Crag    ? nature::boulder(variant)
                       : island.kind == Island::Palms ? nature::palm(variant)
                       : dice.chance(0.6f)            ? nature::pine(variant)
                                                      : nature::tree(variant);
        growth.drawDistance = 280;
        put(root, ghost(growth), {ring[side] - AxisY * 0.6f, dice.real(0, 360)}, dice.real(1.2f, 1.9f));
    }
}

void addChartedIsland(Object parent, const Island& island, Minimap& map) {
    addIsland(parent, island);
    // A stroke as wide as the radius, drawn along half the radius, fills the whole island: for a
    // radius of 40 it runs at 20 and covers 0 to 40.
    Ring outline = ringOf(island, {0.5f, 0, 0});
    for (Vec3& point : outline) point += Vec3{island.x, 0, island.z};
    map.strokes.push_back({outline, island.radius, island.kind == Island::Crag ? Rock : Grass});
}

/// A chain of floats, and behind it the wall that it stands for.
void addBoom(Object parent, Vec3 from, Vec3 to, Minimap& map) {
    constexpr float Link = 20;
    const Model floats{.mesh = cached([] {
                           MeshBuilder mesh;
                           mesh.color(Orange).cylinder(AxisX * (-Link / 2), AxisX * (Link / 2), 0.55f, 5);
                           return mesh.color(Yellow).cone({}, AxisY * 3.2f, 1.2f, 0.2f, 6).build();
                       }),
                       .drawDistance = 260,
                       .castsShadow = false};
    putRow(parent, floats, from, to, Link);
    const Object wall = parent.addChild("Boom", (from + to) / 2.0f).setLocalEuler({0, yawOf(to - from), 0});
    // The box lies wholly on the local +x side of the line, so the water up to the floats stays
    // open. The extra 16 m is 8 at each end, the box's own thickness, which closes the corners
    // between walls.
    wall.add<BoxCollider>(Vec3{8, 7, glm::distance(from, to) + 16}, AxisX * 4.0f).friction = 0;
    map.strokes.push_back({{from, to}, 5, Orange});
}

/// Nods on the swell.
class Afloat final : public Component {
    // Adding z to the phase puts floats at different z out of step. Each frame overwrites the
    // whole local rotation, yaw included, so anything that must also turn needs a parent to turn
    // it.
    void onFrame() override {
        const float phase = static_cast<float>(time::now()) * 1.6f + self().localPosition().z;
        self().setLocalEuler({6 * std::sin(phase), 0, 6 * std::cos(0.7f * phase)});
    }
};

void addBuoy(Object parent, Vec3 at, Color color) {
    // The key is the colour because the mesh has it baked in; red and green buoys must not share
    // one.
    const auto mesh = cached(keyOf(color), [&] {
        MeshBuilder buoy;
        buoy.color(color).lathe({}, AxisY, {{0.9f, -0.5f}, {1.15f, 0.5f}, {0.55f, 0.8f}, {0.45f, 1.6f}}, 8);
        buoy.color(White).cone(AxisY * 1.6f, AxisY * 2.3f, 0.45f, 0.36f);
        buoy.color(color).cone(AxisY * 2.3f, AxisY * 3.2f, 0.36f, 0.25f);
        return buoy.color(LampLight, 1).sphere(AxisY * 3.45f, 0.3f, 5).build();
    });
    addPart(parent, "Buoy", mesh, at).add<Afloat>();
}

MeshRef gulls() {
    return cached([] {
        MeshBuilder flock;
        for (int bird = 0; bird < 4; ++bird) {
            const float yaw = 75.0f * bird;
            // Each bird is further out and higher than the one before, from 9 m to 15 m and from 0
            // to 4.5 m, and is turned 90 degrees from its bearing so that it flies along the
            // circle.
            flock.at(heading(yaw) * (9.0f + 2 * bird) + AxisY * (1.5f * bird), {0, yaw + 90, -15});
            flock.color(White).sphere({}, Vec3{0.2f, 0.2f, 0.6f}, 5);
            for (const float side : {-1.0f, 1.0f})
                flock.beam({}, {side * 0.8f, 0.35f, 0.1f}, {0.45f, 0.06f})
                    .beam({side * 0.8f, 0.35f, 0.1f}, {side * 1.6f, 0.15f, -0.2f}, {0.3f, 0.06f});
        }
        return flock.build();
    });
}

}  // namespace

void addIsland(Object parent, const Island& island) {
    const Object root = parent.addChild("Island", {island.x, 0, island.z}).setTag("road");
    const bool bare = island.kind == Island::Crag;
    // Seeded by position, so an island looks the same at each build. `std::abs` matters, as
    // converting a negative float to an unsigned type is undefined.
    Dice dice(static_cast<std::uint64_t>(std::abs(island.x * 7 + island.z)));

    MeshBuilder land;
    for (std::size_t band = 1; band < std::size(Contours); ++band) {
        const Color green = Grass.mixed(PineLeaf, 0.8f * Contours[band].share);
        const Ring inner = ringOf(island, Contours[band]);
        addBand(land, ringOf(island, Contours[band - 1]), inner,
                bare        ? Rock
                : band <= 2 ? Sand
                            : green,
                dice);
        // Crags get boulders only near the water, on the ring at 0.93. Others are planted at 0.82,
        // 0.62 and 0.36, which leaves the summit bare.
        if (bare ? band == 1 : band >= 2 && band <= 4) plant(root, island, inner, dice);
    }
    addScenery(root, land.build(), {}, {.solid = Solid::Mesh, .drawDistance = 600}).setTag("road");
    addShallows(root, island, dice);

    // A hull would slide up the beach, so an unseen wall stands at the waterline.
    MeshBuilder::Outline shore;
    for (const Vec3 point : ringOf(island, {1.03f, 0, 0})) shore.emplace_back(point.x, point.z);
    // The ring's closing point goes, so that the outline holds each corner once.
    shore.pop_back();
    root.add<platform::MeshCollider>(MeshBuilder().slab(shore, -3, 3).build()).friction = 0;
}

void addSea(Object parent, float length, std::span<const Island> islands, Minimap& map) {
    map.ground = Water.shaded(0.8f).withAlpha(0.85f);
    map.range = 220;
    addWater(parent, {0, 0, -length / 2}, Vec2{2 * SeaHalfWidth, length} + 2 * Horizon);
    for (const Island& island : Coast) addChartedIsland(parent, island, map);
    for (const Island& island : islands) addChartedIsland(parent, island, map);
    addHarbour(parent, map);

    // Taken in this order, each boom has the outside of the sea on its local +x side, where
    // `addBoom` puts the wall. Side 1 to 2 is skipped, since the coast lies there.
    const Vec3 corners[] = {
        {SeaHalfWidth, 0, -length}, {SeaHalfWidth, 0, 0}, {-SeaHalfWidth, 0, 0}, {-SeaHalfWidth, 0, -length}};
    for (const int from : {0, 2, 3}) addBoom(parent, corners[from], corners[(from + 1) % 4], map);
}

void addFairway(Object parent, const std::vector<Vec3>& course, float width, float spacing) {
    const Curve line{course};
    for (const Vec3 point : line.points(spacing, -width / 2)) addBuoy(parent, point, Red);
    for (const Vec3 point : line.points(spacing, width / 2)) addBuoy(parent, point, Green);
}

void addYacht(Object parent, Vec3 centre, float radius, Color sail) {
    constexpr float Speed = 2.5f;
    // A lap of 2 * Pi * radius metres at 2.5 m/s: 50 m gives about 126 s. The pivot does the
    // turning because `Afloat` resets the yacht's own yaw each frame.
    const Object pivot = keepSpinning(parent.addChild("Regatta", centre), AxisY, 2 * Pi * radius / Speed);
    const Object yacht = addPart(pivot, "Yacht", ships::yacht(sail), AxisX * -radius).setLocalScale(1.3f);
    yacht.add<Afloat>();
    yacht.add<BoxCollider>(Vec3{2.4f, 3, 7});
    // Hung from `parent` and not from the pivot, so the flock stays over the centre while the
    // yacht goes round.
    addPart(parent, "Gulls", gulls(), centre + AxisY * 16.0f).add<yroatation3>();
}

}  // namespace roadshow
