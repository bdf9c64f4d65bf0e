/*
 * Builds a fenced yard round an empty middle, with warehouses at the back, stores along both sides
 * and a road leading off from the gate. addWorksite works out the layout in the root's space,
 * where the clear middle is the origin and the gate lies towards -z, and the helpers place things
 * from those measurements. The Worksite it returns holds world positions for the caller, including
 * docks gathered while the warehouses go up. Land and plants come last, kept off the yard and the
 * road.
 */
#include "scenes/places/worksite.h"

#include "scenes/kit/buildings.h"
#include "scenes/kit/nature.h"
#include "scenes/kit/people.h"
#include "scenes/kit/props.h"

namespace roadshow {
namespace {

using namespace palette;

constexpr float Margin = 13;      ///< Between the clear middle and the fence.
constexpr float BackMargin = 28;  ///< The same behind it, where the warehouses stand.
constexpr float WarehousePitch = 29;
constexpr float TurningRadius = 14;
constexpr std::array Liveries{Red, Blue, Orange, Teal, Green, Yellow};

/// The fence's extent about the clear middle.
struct Fence {
    // Distances from the origin: `side` is half the width, `front` is negative and `back`
    // positive. A clear middle of 60 by 60 gives 43, -43 and 58.
    float side, front, back;
};

void addFence(Object root, const Fence& fence, const std::string& name) {
    constexpr float Gatepost = Worksite::RoadWidth / 2 + 1.5f;
    for (float side : {-1.0f, 1.0f}) {
        // Each half runs from the gatepost to the front corner, the back corner and the middle of
        // the back, where the two halves meet.
        const Vec3 corners[] = {{side * Gatepost, 0, fence.front},
                                {side * fence.side, 0, fence.front},
                                {side * fence.side, 0, fence.back},
                                {0, 0, fence.back}};
        // Panels are set 0.2 m closer than their length, so that they overlap and leave no gaps.
        for (int i = 1; i < 4; ++i)
            putRow(root, props::hoarding(), corners[i - 1], corners[i], props::FenceLength - 0.2f);
        put(root, props::floodlight(), {corners[1] + Vec3{-side * 5, 0, 5}, -side * 45});
        // BackMargin cancels out here: the light stands 4 m behind the clear middle, in front of
        // the warehouses.
        put(root, props::floodlight(),
            {{side * (fence.side - 2), 0, fence.back - BackMargin + 4}, -side * 120});
        props::addFlag(root, {side * (Gatepost + 3), 0, fence.front - 2}, Yellow);
    }
    put(root, props::gantry(name, Worksite::RoadWidth + 1, Navy), {{0, 0, fence.front}});
}

void addContainers(Object root, const Spot& spot, Dice& dice) {
    // Three stacks side by side. The level counts down from a draw of 0 to 2, so a stack is one to
    // three containers high.
    for (float x : {-2.9f, 0.0f, 2.9f})
        for (int level = dice.below(3); level >= 0; --level)
            put(root, props::container(dice.pick(Liveries)),
                beside(spot, {x, level * props::ContainerSize.y, 0}));
}

void addGoods(Object root, const Spot& spot, Dice& dice) {
    for (float x : {-3.0f, -1.0f}) {
        put(root, props::pallet(), beside(spot, {x, 0, 2}), 1.3f);
        put(root, props::crate(), beside(spot, {x, 0.2f, 2}), 1.5f);
    }
    // Sits on top of the two crates, halfway between them and slightly turned.
    put(root, props::crate(), beside(spot, {-2, 1.7f, 2}, 20), 1.2f);
    const Color color = dice.pick(Liveries);
    for (Vec3 offset : {Vec3{2, 0, 2}, Vec3{3, 0, 2.2f}, Vec3{2.4f, 0, 3}})
        put(root, props::barrel(color), beside(spot, offset));
    put(root, props::container(dice.pick(Liveries)), beside(spot, {0, 0, -2}, 90));
}

// The running number picks the contents. On a building site six stores in turn give a rock heap,
// goods, pipes, a sand heap, goods and pipes. Elsewhere goods alternate with two lots of
// containers.
void addStore(Object root, const Spot& spot, int number, bool buildingSite, Dice& dice) {
    if (number % 3 == 1) return addGoods(root, spot, dice);
    if (!buildingSite) return addContainers(root, spot, dice);
    put(root, number % 3 ? props::pipes() : props::heap(number % 2 ? Sand : Rock), spot);
    for (float x : {-3.0f, 3.0f}) put(root, props::cone(), beside(spot, {x, 0, 4.5f}));
}

// Expects gate and end at x = 0, where the centre line is painted. The paint lies one DecalLift
// above the asphalt, so that the two do not flicker.
void addApproach(Object root, Vec3 gate, Vec3 end) {
    MeshBuilder road = surfaceBuilder(Surface::Asphalt);
    addStrip(road, {end, gate}, Worksite::RoadWidth, DecalLift);
    addSurface(root, Surface::Asphalt, road.disc(end + AxisY * DecalLift, AxisY, TurningRadius, 20).build());
    MeshBuilder paint;
    paint.color(RoadPaint, 0.15f);
    // Dashes are 3 m long with 3 m gaps. They start at the rim of the turning circle and stay out
    // of the gateway.
    for (float z = end.z + TurningRadius; z < gate.z - 2; z += 6)
        paint.panel({0, 2 * DecalLift, z}, AxisY, {0.24f, 3});
    addScenery(root, paint.build(), {}, {.castsShadow = false});
    for (float z = end.z + TurningRadius + 4; z < gate.z - 8; z += 26)
        put(root, props::lamp(), {{Worksite::RoadWidth / 2 + 1.5f, 0, z}, -90});
}

void addBoundaryPaint(Object root, Vec2 half) {
    MeshBuilder paint;
    paint.color(Yellow, 0.2f);
    // Each pass paints one edge and turns by 90 degrees, so odd sides swap width and depth. With a
    // half of 30, dashes are centred from -28 to 28 at 4 m steps.
    for (int side = 0; side < 4; ++side)
        for (float along = 2 - half[side % 2]; along < half[side % 2] - 1; along += 4)
            paint.at({}, {0, 90 * side, 0})
                .panel({along, 2 * DecalLift, half[1 - side % 2]}, AxisY, {2.4f, 0.3f});
    addScenery(root, paint.build(), {}, {.castsShadow = false});
}

}  // namespace

Worksite addWorksite(Object parent, const WorksitePlan& plan) {
    const Object root = parent.addChild("Worksite", plan.origin);
    Dice dice(static_cast<std::uint64_t>(plan.seed));
    const Vec2 half = plan.clear / 2.0f;
    const Fence fence{half.x + Margin, -half.y - Margin, half.y + BackMargin};
    const Vec2 size{2 * fence.side, fence.back - fence.front};
    const Vec3 middle{0, 0, (fence.front + fence.back) / 2}, gate{0, 0, fence.front};
    // The road leaves straight out of the gate, towards -z.
    const Vec3 roadEnd = gate - AxisZ * plan.approach;
    // This choice swaps containers for heaps and pipes in addStore, and leaves out the boundary
    // paint.
    const bool buildingSite = plan.surface == Surface::Dirt || plan.surface == Surface::Sand;

    addPatch(root, plan.surface, {middle}, size);
    if (!buildingSite) addBoundaryPaint(root, half);
    addFence(root, fence, plan.name);
    addApproach(root, gate, roadEnd);

    // Results are converted with root.toWorld, since the layout is relative to the root. On the
    // minimap the yard is a single stroke from front to back, as wide as the site.
    Worksite site{.root = root,
                  .centre = root.position(),
                  .size = size,
                  .gate = {root.toWorld(gate + AxisZ * 7.0f)},
                  .roadEnd = {root.toWorld(roadEnd)},
                  .strokes = {{{root.toWorld(gate), root.toWorld({0, 0, fence.back})}, size.x, Concrete},
                              {{root.toWorld(roadEnd), root.toWorld(gate)}, Worksite::RoadWidth}}};

    // At least one warehouse, even on a narrow site. A width of 86 gives two, centred on x = -14.5
    // and 14.5.
    const int warehouses = std::max(1, static_cast<int>(size.x / WarehousePitch));
    for (int i = 0; i < warehouses; ++i) {
        const Spot spot{{(i - (warehouses - 1) / 2.0f) * WarehousePitch, 0, fence.back - 10}, 180};
        put(root, buildings::warehouse(plan.seed + i), spot);
        put(root, bystander({i, Outfit::Worker}), beside(spot, {4.2f, 0, 9}));
        // 13 m before the warehouse and 23 m from the back fence, which leaves the dock 5 m behind
        // the clear middle.
        site.docks.push_back({root.toWorld(beside(spot, {0, 0, 13}).position)});
    }
    // Counts on across both sides, so the second side continues the sequence instead of starting
    // it again.
    int store = 0;
    for (float side : {-1.0f, 1.0f})
        for (float z = 5 - half.y; z < half.y - 3; z += 11)
            addStore(root, {{side * (fence.side - 5.5f), 0, z}, -side * 90}, store++, buildingSite, dice);

    if (plan.landscape) {
        // The land is centred on the yard, so its depth is twice the reach to 8 m beyond the
        // turning circle. The defaults give 2 * 142.5 = 285 m.
        const Vec2 land{size.x + 50, 2 * (middle.z - roadEnd.z + TurningRadius + 8)};
        addTerrain(root, {.size = land, .origin = middle, .covered = size, .seed = plan.seed});
        // Keeps plants 4 m off the side fences and 6 m off the front and back.
        const auto outside = [&](Vec3 point) {
            return std::abs(point.x) > fence.side + 4 || std::abs(point.z - middle.z) > size.y / 2 + 6;
        };
        // Trees stay 17 m from the whole road. Meadow plants may come within 7.5 m of it, but keep
        // the full 17 m round the turning circle.
        const Clearing road{{roadEnd, gate}, TurningRadius + 3},
            verge{{roadEnd, gate}, Worksite::RoadWidth / 2 + 2};
        scatter(root, {nature::woodland(), 70, {0, middle.z}, land, {road}, outside, plan.seed});
        scatter(root, {nature::meadow(),
                       90,
                       {0, middle.z},
                       land,
                       {verge, {{roadEnd}, road.radius}},
                       outside,
                       plan.seed + 1});
    }
    return site;
}

}  // namespace roadshow
