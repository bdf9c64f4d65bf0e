/*
 * Lays out a level farm around a yard at its origin and reports where things are. addFarm() makes
 * the root object, draws the tracks, furnishes the yard and the quarters between the tracks, then
 * scatters plants over the outskirts and converts the key places to world space. The helpers work
 * in the root's space and share no state but the root and one Dice, which the orchard uses before
 * the paddock. The list of tracks feeds the ground, the clearings, the minimap and the ring, so
 * its order matters.
 */
#include "scenes/places/farm.h"

#include "scenes/kit/buildings.h"
#include "scenes/kit/nature.h"
#include "scenes/kit/people.h"
#include "scenes/kit/props.h"

namespace roadshow {
namespace {

using nature::Crop;

constexpr float Ring = 85;  ///< From the yard to the ring track.
constexpr float YardRadius = 24;
constexpr float GateDistance = 112;
// The yaw of 135 turns the barn from its corner at -x +z towards the middle of the yard.
constexpr Spot Barn{{-26, 0, 26}, 135};

// The layer sets the height in steps of DecalLift, so that surfaces which cross do not lie in one
// plane and flicker. The straight tracks use 1, the ring 2 and the yard's disc 3.
void addTrack(Object root, const std::vector<Vec3>& points, int layer) {
    // The crown keeps the builder's own colour because it is laid before the first call of
    // color().
    MeshBuilder mesh = surfaceBuilder(Surface::Dirt);
    // Side by side rather than stacked: verge, rut, crown, rut, verge.
    constexpr float Rut = 1.1f, Crown = 1.6f, Verge = (Farm::TrackWidth - Crown) / 2 - Rut;
    // The strips add up to the track's width: a crown of 1.6, two ruts of 1.1 and two verges of
    // 2.1 make 8. A rut's middle is 1.35 from the centre line and a verge's 2.95, so their edges
    // meet at 1.9.
    addStrip(mesh, points, Crown, DecalLift * layer);
    for (float side : {-1.0f, 1.0f}) {
        addStrip(mesh.color(palette::Dirt), points, Verge, DecalLift * layer,
                 side * (Farm::TrackWidth - Verge) / 2);
        addStrip(mesh.color(palette::Dirt.shaded(0.9f)), points, Rut, DecalLift * layer,
                 side * (Crown + Rut) / 2);
    }
    addSurface(root, Surface::Dirt, mesh.build());
}

// The field is centred on the given point, and its size follows from the counts: 5 lengths by 10
// rows of wheat cover 60 x 22 m.
void addField(Object root, Crop crop, Vec3 centre, int lengths, int rows) {
    constexpr float RowLength = 12;
    const float spacing = crop == Crop::Wheat ? 2.2f : 3;
    MeshBuilder soil = surfaceBuilder(Surface::Dirt);
    soil.color(crop == Crop::Wheat ? palette::Straw.shaded(0.85f) : palette::Soil);
    // Adding 2 to both sides leaves a margin of 1 m of bare soil around the crop.
    soil.panel(centre + AxisY * DecalLift, AxisY, Vec2{lengths * RowLength, rows * spacing} + 2.0f);
    addSurface(root, Surface::Dirt, soil.build());
    // The halves are taken in floating point, so that even counts stay centred too: 4 lengths
    // stand at -18, -6, 6 and 18.
    for (int row = 0; row < rows; ++row)
        for (int i = 0; i < lengths; ++i)
            put(root, nature::cropRow(crop, RowLength),
                {centre +
                 Vec3{(i - (lengths - 1) / 2.0f) * RowLength, 0, (row - (rows - 1) / 2.0f) * spacing}});
}

void addFarmyard(Object root) {
    // The disc lies above the tracks and hides the place where the two straight ones cross.
    addSurface(root, Surface::Dirt,
               surfaceBuilder(Surface::Dirt).disc({0, 3 * DecalLift, 0}, AxisY, YardRadius + 2, 16).build());
    put(root, buildings::barn(), Barn);
    put(root, buildings::silo(), beside(Barn, {11.5f, 0, 2}));
    put(root, buildings::silo(), beside(Barn, {11.5f, 0, -5}), 0.85f);
    // Two bales lie side by side and the third rests at 1.4 m over the gap between them.
    for (Vec3 offset : {Vec3{-9, 0, 9}, Vec3{-10.6f, 0, 9}, Vec3{-9.8f, 1.4f, 9}})
        put(root, props::hayBale(), beside(Barn, offset, 90));
    put(root, bystander({2, Outfit::Farmer}, Stance::Wave), beside(Barn, {5.5f, 0, 11.5f}));

    const Spot house{{22, 0, -22}, -45};
    put(root, buildings::house(5), house);
    put(root, nature::autumnTree(1), beside(house, {9, 0, 0}));
    put(root, props::bench(), beside(house, {3, 0, 4.8f}));
    for (float x : {-4.0f, -2.2f}) put(root, nature::flowers(x < -3 ? 2 : 1), beside(house, {x, 0, 5}));

    // The store's yaw of 225 faces the middle, so offsets along its x run across the view from the
    // yard.
    const Spot store{{18, 0, 18}, 225};
    for (int i = 0; i < 5; ++i)
        put(root, props::fruitCrate(i % 2 ? palette::Orange : palette::Red),
            beside(store, {1.2f * i - 2.4f, 0, 0}));
    put(root, props::barrel(palette::DarkWood), beside(store, {4, 0, 0}));
    put(root, props::lamp(), beside(store, {-4.5f, 0, 0}));
    put(root, props::lamp(), {{-18, 0, -18}, 45});
}

// A grid of 6 x 6 trees from 13 to 70.5 m on both axes, less the corner nearest the yard.
void addOrchard(Object root, Dice& dice) {
    constexpr std::array Fruits{palette::Red, palette::Orange, palette::Yellow};
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 6; ++column) {
            const Vec3 foot{13 + 11.5f * column, 0, 13 + 11.5f * row};
            // Trees closer than 32 m to the middle are left out: the one at (13, 13) is 18.4 m
            // away, the one at (24.5, 24.5) is kept at 34.6. The test comes before the dice are
            // used, so a change to it also shifts the later trees and the paddock's bales.
            if (glm::length(foot) < YardRadius + 8) continue;
            // Two rows share a fruit, so the grid can have at most six rows with these three
            // colours.
            put(root, nature::fruitTree(Fruits[row / 2]), {foot, dice.real(0, 360)},
                1 + 0.08f * ((row + column) % 3));
        }
}

void addPaddock(Object root, Dice& dice) {
    putRow(root, props::fence(palette::White), {-8, 0, -76}, {-8, 0, -32}, props::FenceLength);
    putRow(root, props::fence(palette::White), {-76, 0, -8}, {-32, 0, -8}, props::FenceLength);
    // Five bales along either fence, between 13 and 19 m from the track's middle, which leaves the
    // 40 x 40 m around (-50, -50) open.
    for (float along = -68; along < -25; along += 10) {
        put(root, props::hayBale(), {{dice.real(-19, -13), 0, along}, 7 * along});
        put(root, props::hayBale(), {{along, 0, dice.real(-19, -13)}, 5 * along});
    }
}

// The fences leave a gap of 14 m under the gantry for the track of 8 m. The stalls and the
// billboard are placed relative to the stall's spot, so they move with it.
void addLane(Object root, const Spot& stall) {
    put(root, props::gantry("SUNNY FARM", 12, palette::Green), {{0, 0, -Ring - 11}});
    for (float side : {-1.0f, 1.0f})
        putRow(root, props::fence(), {side * 7, 0, -Ring - 11}, {side * 67, 0, -Ring - 11},
               props::FenceLength);
    for (int i = 0; i < 2; ++i)
        put(root, props::marketStall(3 * i), beside(stall, {-8.5f, 0, 5.0f * i - 2.5f}, 90));
    put(root, props::billboard("FARM SHOP", palette::Green, {5, 1.6f}), beside(stall, {-9, 0, -10}, 130));
    // addFarm() keeps a clearing of 10 m at this same position, so the two must be changed
    // together.
    buildings::addWindmill(root, {{-Ring - 15, 0, 22}, 120});
}

}  // namespace

Farm addFarm(Object parent, const FarmPlan& plan) {
    const Object root = parent.addChild("Farm", plan.origin);
    Dice dice(static_cast<std::uint64_t>(plan.seed));
    if (plan.landscape) addTerrain(root, {.size = Farm::Size, .cell = 16, .seed = plan.seed});

    // The ring must come first and the lane from the gate second, as later code picks them by
    // position. The ring starts and ends halfway along a side, so that its four corners are inner
    // points which can be rounded.
    const std::vector<std::vector<Vec3>> tracks{roundCorners({{0, 0, -Ring},
                                                              {-Ring, 0, -Ring},
                                                              {-Ring, 0, Ring},
                                                              {Ring, 0, Ring},
                                                              {Ring, 0, -Ring},
                                                              {0, 0, -Ring}},
                                                             24, 6),
                                                {{0, 0, -Farm::Size.y / 2}, {0, 0, Ring}},
                                                {{-Ring, 0, 0}, {Ring, 0, 0}}};
    for (std::size_t i = 0; i < tracks.size(); ++i) addTrack(root, tracks[i], i ? 1 : 2);

    const Spot stall{{Ring, 0, 30}, 180};
    addFarmyard(root);
    addOrchard(root, dice);
    addPaddock(root, dice);
    addLane(root, stall);
    addField(root, Crop::Wheat, {-40, 0, 62}, 5, 10);
    addField(root, Crop::Sunflower, {-61, 0, 20}, 2, 7);
    addField(root, Crop::Cabbage, {34, 0, -62}, 4, 7);
    addField(root, Crop::Pumpkin, {56, 0, -22}, 3, 7);

    std::vector<Clearing> clear{{{{0, 0, 0}}, 42}, {{stall.position}, 17}, {{{-Ring - 15, 0, 22}}, 10}};
    for (const auto& track : tracks) clear.push_back({track, Farm::TrackWidth / 2 + 2});
    // Measures by the larger of |x| and |z|, so the border is a square that matches the ring.
    const auto outside = [](float distance) {
        return [=](Vec3 point) { return std::max(std::abs(point.x), std::abs(point.z)) > distance; };
    };
    scatter(root, {nature::meadow(), 220, {}, Farm::Size, clear, outside(Ring - 11), plan.seed});
    // Trees need more room beside the lane than meadow plants, so this wider clearing is added
    // after the meadow is scattered.
    clear.push_back({tracks[1], 14});
    scatter(root, {nature::woodland(), 50, {}, Farm::Size, clear, outside(Ring + 14), plan.seed + 1});

    // The position is converted but the yaw is passed on unchanged, so a parent is expected not to
    // be turned.
    const auto world = [&](const Spot& spot) { return Spot{root.toWorld(spot.position), spot.yaw}; };
    Farm farm{.root = root,
              .gate = world({{0, 0, -GateDistance}}),
              .yard = world({}),
              .barnDoor = world(beside(Barn, {0, 0, 17}, 180)),
              .stall = world(stall),
              .paddock = root.toWorld({-50, 0, -50}),
              .stops = {world({{0, 0, 52}}), world({{-40, 0, Ring}, 90}), world({{56, 0, 0}, 90}),
                        world({{-Ring, 0, 22}})}};
    for (int i = 0; i < 4; ++i) farm.junctions[i] = root.toWorld(heading(90.0f * i) * Ring);
    // The copy is deliberate: tracks stays in the farm's space while the strokes get world points.
    for (std::vector<Vec3> track : tracks) {
        for (Vec3& point : track) point = root.toWorld(point);
        farm.strokes.push_back({track, Farm::TrackWidth, palette::Sand});
    }
    // Taken from the first stroke, so it has to follow the loop that fills them.
    farm.ring = farm.strokes.front().points;
    return farm;
}

}  // namespace roadshow
