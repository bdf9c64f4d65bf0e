/*
 * Furnishes one square plot of a town according to its kind. furnishPlot lays the ground, then
 * hands over to a builder that puts buildings, plants and people on it. The builders mostly work
 * by repeating one arrangement for the four sides, with positions from frontage given relative to
 * a side and its edge. Random choices draw on the caller's Dice in sequence, so an added or
 * removed draw changes what is built after it for the same seed.
 */
#include "scenes/places/town_plots.h"

#include "scenes/kit/buildings.h"
#include "scenes/kit/nature.h"
#include "scenes/kit/people.h"
#include "scenes/kit/props.h"

namespace roadshow {
namespace {

constexpr float Half = Town::PlotSize / 2;
// Yaw of each side in degrees. Side 0 is the +z edge, since frontage measures along local z.
constexpr std::array Sides{0.0f, 90.0f, 180.0f, 270.0f};

/// A spot that faces out of one side of the plot, `setBack` from its edge.
Spot frontage(float side, float across, float setBack) {
    // The offset is measured in a frame at the plot's centre turned by `side`, so a smaller
    // `setBack` lies nearer the edge and `across` runs along it.
    return beside({{}, side}, {across, 0, Half - setBack});
}

int anyVariant(Dice& dice) {
    return dice.below(1000);
}

// The variant also sets the scale, in five steps from 0.9 to 1.1: variant 7 leaves a remainder of
// 2 and stands at 1.0. About one tree in five is an autumn one.
void addTree(Object plot, Vec3 foot, Dice& dice) {
    const int variant = anyVariant(dice);
    Model tree = dice.chance(0.2f) ? nature::autumnTree(variant) : nature::tree(variant);
    tree.drawDistance = 190;
    put(plot, tree, {foot, dice.real(0, 360)}, 0.9f + 0.05f * (variant % 5));
}

// Spreads people round the plot's centre in equal sectors with up to 25 degrees of jitter. Six
// people are 60 degrees apart before jitter, so neighbours keep at least 35. Everyone is turned
// within 70 degrees of their own bearing.
void addBystanders(Object plot, int count, float nearest, float farthest, Dice& dice) {
    for (int i = 0; i < count; ++i) {
        const float bearing = 360.0f * i / count + dice.real(0, 25);
        const Spot spot{heading(bearing) * dice.real(nearest, farthest), bearing + dice.real(-70, 70)};
        put(plot, bystander({dice.below(16)}), spot);
    }
}

void addHouses(Object plot, Dice& dice) {
    for (float side : Sides) {
        // The row is off centre on purpose: the +x end of one side is the -x end of its neighbour,
        // whose own house takes that corner. A set-back of 9 lets the garden of addHome end right
        // at the plot's edge.
        for (float across : {-15.5f, 0.0f}) addHome(plot, frontage(side, across, 9), dice);
        addTree(plot, frontage(side, 8, 3).position, dice);
    }
    addTree(plot, {}, dice);
}

void addShops(Object plot, Dice& dice) {
    const Vec2 size = buildings::ShopSize;
    const float setBack = size.y / 2 + 1;
    int variant = anyVariant(dice);
    // Three shops stand wall to wall, from two widths left of the middle to one width right of it,
    // which leaves the other corner to the next side. The running variant gives neighbours
    // different numbers.
    for (float side : Sides)
        for (float place : {-1.5f, -0.5f, 0.5f})
            put(plot, buildings::shop(variant++), frontage(side, place * size.x, setBack));
}

void addFlats(Object plot, Dice& dice) {
    for (float side : Sides) {
        const Spot spot = frontage(side, -10, 10.5f);
        put(plot, buildings::flats(anyVariant(dice)), spot);
        // The path is 4 m long about a point 8.5 m ahead, so it ends 10.5 m ahead, exactly at the
        // plot's edge.
        addPatch(plot, Surface::Paving, beside(spot, {0, 0, 8.5f}), {3.5f, 4});
        for (float x : {-6.0f, 6.0f}) put(plot, nature::hedge(7), beside(spot, {x, 0, 9.3f}));
        addTree(plot, frontage(side, 4, 4).position, dice);
    }
}

void addTowers(Object plot, Dice& dice) {
    const int variant = anyVariant(dice);
    for (int i = 0; i < 3; ++i) put(plot, buildings::tower(variant + i), frontage(Sides[i], -13, 12));
    // The fourth side gets a plaza where its tower would stand, with trees on the corners of a 15
    // m square round the fountain.
    const Spot plaza = frontage(Sides[3], -13, 12);
    put(plot, props::fountain(), plaza);
    for (float side : Sides) addTree(plot, beside({plaza.position, side}, {7.5f, 0, 7.5f}).position, dice);
}

void addPark(Object plot, Dice& dice) {
    // Raised above the ground, because surfaces at one height would flicker through each other.
    addSurface(plot, Surface::Sand,
               surfaceBuilder(Surface::Sand).disc({0, 2 * DecalLift, 0}, AxisY, 9, 16).build());
    put(plot, props::fountain());
    for (float side : Sides) {
        addPatch(plot, Surface::Sand, frontage(side, 0, 8.5f), {4, 17});
        // Benches stand on the diagonals between the paths, 8 m out on the 9 m disc, and are
        // turned to face the fountain.
        put(plot, props::bench(), beside({{}, side + 45}, {0, 0, 8}, 180));
        for (float across : {-13.0f, 13.0f}) put(plot, nature::hedge(19), frontage(side, across, 1));
        for (Vec2 place : {Vec2{8, 6}, Vec2{18, 7}, Vec2{-9, 9}})
            addTree(plot, frontage(side, place.x, place.y).position, dice);
        // Flower beds alternate across the path, the middle one on the left. Comparing with 9 is
        // exact, as a float holds that number without rounding.
        for (float setBack : {4.0f, 9.0f, 14.0f})
            put(plot, nature::flowers(anyVariant(dice)),
                frontage(side, setBack == 9 ? -3.5f : 3.5f, setBack));
    }
    addBystanders(plot, 3, 5, 6.5f, dice);
}

void addMarket(Object plot, Dice& dice) {
    put(plot, props::fountain());
    for (float side : Sides) {
        for (float across : {-9.0f, 9.0f}) {
            const Spot stall = frontage(side, across, 6);
            put(plot, props::marketStall(anyVariant(dice)), stall);
            put(plot, props::fruitCrate(across < 0 ? palette::Red : palette::Orange),
                beside(stall, {2.8f, 0, 1}));
        }
        put(plot, props::parasol(dice.pick(palette::Paints)), frontage(side, 15, 12));
        // `top` is a second Vec3: the bunting hangs 5.5 m above the flag's foot and runs to the
        // opposite end of the same side.
        const Vec3 corner = frontage(side, 22, 3).position, top{0, 5.5f, 0};
        props::addFlag(plot, corner, dice.pick(palette::Paints));
        props::addBunting(plot, corner + top, frontage(side, -22, 3).position + top);
    }
    addBystanders(plot, 6, 6, 14, dice);
}

void addFuelStation(Object plot, Dice& dice) {
    put(plot, buildings::fuelStation(), FuelStationSpot);
    put(plot, props::billboard("FUEL 24h", palette::Red, {4, 2}), {{-21, 0, -2}, 200});
    const int variant = anyVariant(dice);
    // Four shops centred on side 0, at -1.5 to 1.5 widths. The station is turned 180 degrees, so
    // it faces away from them.
    for (int i = 0; i < 4; ++i)
        put(plot, buildings::shop(variant + i), frontage(0, (i - 1.5f) * buildings::ShopSize.x, 6.5f));
    for (float x : {-15.0f, 15.0f}) addTree(plot, {x, 0, 5}, dice);
}

Surface groundOf(Plot kind) {
    if (kind == Plot::Houses || kind == Plot::Flats || kind == Plot::Park || kind == Plot::Lawn)
        return Surface::Grass;
    return kind == Plot::FuelStation || kind == Plot::Paved ? Surface::Concrete : Surface::Paving;
}

}  // namespace

void addHome(Object parent, const Spot& spot, Dice& dice) {
    put(parent, buildings::house(anyVariant(dice)), spot);
    addPatch(parent, Surface::Paving, beside(spot, {0, 0, 6.5f}), {1.8f, 5});
    // One draw settles both sides of the garden, and the bush below changes sides with it.
    const bool hedged = dice.chance(0.5f);
    for (float x : {-3.6f, 3.6f})
        put(parent, hedged ? nature::hedge(4.5f) : ghost(props::fence(palette::White)),
            beside(spot, {x, 0, 8.3f}));
    put(parent, nature::bush(anyVariant(dice)), beside(spot, {hedged ? 3.6f : -3.6f, 0, 5.2f}), 0.8f);
}

void furnishPlot(Object plot, Plot kind, Dice& dice) {
    addPatch(plot, groundOf(kind), {}, Vec2{Town::PlotSize}, 0);
    // There is no default, so a compiler that checks switches can point out a kind that has no
    // case. Paved and Lawn keep bare ground.
    switch (kind) {
        case Plot::Houses: return addHouses(plot, dice);
        case Plot::Shops: return addShops(plot, dice);
        case Plot::Flats: return addFlats(plot, dice);
        case Plot::Towers: return addTowers(plot, dice);
        case Plot::Park: return addPark(plot, dice);
        case Plot::Market: return addMarket(plot, dice);
        case Plot::FuelStation: return addFuelStation(plot, dice);
        case Plot::Paved:
        case Plot::Lawn: return;
    }
}

}  // namespace roadshow
