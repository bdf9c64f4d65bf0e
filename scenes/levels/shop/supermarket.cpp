/*
 * Builds the shop, its stock, its people and the car park under one parent, and returns the
 * strokes that draw them on the map. The Gondolas table drives the shelves, their signs, their map
 * strokes and the walkways, so a change there reaches all four. Checkouts and the cash machine are
 * placed from the standing spots in the header, while most other furniture has coordinates of its
 * own. The strokes are gathered in the order car park, floor, gondolas.
 */
#include "scenes/levels/shop/supermarket.h"

#include "core/hud/street_map.h"
#include "missions/shop_stops.h"
#include "platform/physics/collider.h"
#include "scenes/kit/buildings.h"
#include "scenes/kit/facade.h"
#include "scenes/kit/nature.h"
#include "scenes/kit/parade.h"
#include "scenes/kit/people.h"
#include "scenes/kit/props.h"
#include "scenes/levels/shop/furniture.h"
#include "scenes/vehicles/vehicles.h"

namespace roadshow::supermarket {

namespace {

using namespace palette;
using Strokes = std::vector<Minimap::Stroke>;

constexpr float Height = 7.5f, WallThickness = 0.6f;
constexpr Vec2 Doorway{9, 5};
constexpr float Depth = Front - Back, Middle = (Front + Back) / 2;
constexpr float SignHeight = 5.2f;

/// Shelves back to back along z.
struct Gondola {
    // The line where the two rows meet back to back, and the -z end of the run. Shelves reach out
    // from x by ShelfSize.z on both sides.
    float x{}, fromZ{};
    int lengths{};
    const char* sign{};
    Color color;
};

// Within each half of the shop the entries must run from low to high x, because addWalkways
// measures each aisle from the entry before it. A fromZ below MiddleGangway puts a gondola in the
// back half.
constexpr Gondola Gondolas[] = {{-13.3f, -18, 4, "PASTA", Red},     {-6.7f, -18, 4, "BREAD", Orange},
                                {0.15f, -18, 4, "TINS", Teal},      {7.05f, -18, 4, "DAIRY", Blue},
                                {13.9f, -18, 4, "CEREAL", Pink},    {-11.4f, 6.5f, 5, "SWEETS", Purple},
                                {-4.5f, 6.5f, 5, "DRINKS", Orange}, {3.6f, 6.5f, 5, "SPREADS", Green},
                                {11.4f, 6.5f, 5, "DELI", Red}};

void addFloorAndCeiling(Object parent) {
    constexpr int Columns = 14, Rows = 23;
    // 42 / 14 = 3 wide and 69.5 / 23 = 3.02 deep, so whole tiles reach from wall to wall.
    constexpr Vec2 Tile{2 * HalfWidth / Columns, Depth / Rows};
    MeshBuilder floor, ceiling;
    for (int row = 0; row < Rows; ++row)
        for (int column = 0; column < Columns; ++column) {
            const Vec3 centre{-HalfWidth + Tile.x * (column + 0.5f), DecalLift, Back + Tile.y * (row + 0.5f)};
            floor.color((row + column) % 2 == 0 ? rgb(0xbdb39a) : rgb(0x93b5a5)).panel(centre, AxisY, Tile);
            // Light panels hang 0.15 under the ceiling, in columns 1, 4, 7, 10 and 13 of every
            // third row.
            if (row % 3 == 0 && column % 3 == 1)
                ceiling.color(colors::White).panel(centre + AxisY * (Height - 0.15f), -AxisY, {0.9f, 4.5f});
        }
    ceiling.color(rgb(0xcfd9e2)).panel({0, Height, Middle}, -AxisY, {2 * HalfWidth, Depth});
    addScenery(parent, floor.build(), {}, {.castsShadow = false});
    addScenery(parent, ceiling.build(), {}, {.castsShadow = false, .material = materials::unlit()});
}

/// The shell casts no shadow, so that it is as bright inside as out.
void addWalls(Object parent) {
    // The front wall on each side of the doorway: 21 - 4.5 = 16.5 wide, from x 4.5 to 21. The
    // lintel below fills the gap from y 5 up to 7.5.
    constexpr float Pier = HalfWidth - Doorway.x / 2;
    Model walls{.castsShadow = false};
    for (const float side : {-1.0f, 1.0f}) {
        walls.boxes.push_back({{side * HalfWidth, Height / 2, Middle}, {WallThickness, Height, Depth}});
        walls.boxes.push_back(
            {{side * (HalfWidth - Pier / 2), Height / 2, Front}, {Pier, Height, WallThickness}});
    }
    walls.boxes.push_back({{0, Height / 2, Back}, {2 * HalfWidth, Height, WallThickness}});
    walls.boxes.push_back(
        {{0, (Height + Doorway.y) / 2, Front}, {Doorway.x, Height - Doorway.y, WallThickness}});

    MeshBuilder mesh;
    for (const Bounds& wall : walls.boxes) {
        const auto stripe = [&](Color color, float y, float height) {
            // The extra 0.1 makes a stripe stand 0.05 proud of the wall on each side. Flush faces
            // would flicker.
            mesh.color(color).box({wall.centre.x, y, wall.centre.z},
                                  {wall.size.x + 0.1f, height, wall.size.z + 0.1f});
        };
        mesh.color(Cream).box(wall.centre, wall.size);
        stripe(Green, Height - 0.3f, 1.4f);
        stripe(Yellow, Height - 1.25f, 0.5f);
        // Full-height walls only. The lintel is 2.5 high, and a stripe at the floor under it would
        // lie across the doorway. The exact comparison works because those walls take Height
        // unchanged.
        if (wall.size.y == Height) stripe(Green, 0.25f, 0.5f);
    }
    for (const float x : {-17.5f, -12.8f, -8.1f, 13.0f, 17.5f})
        for (const float yaw : {0.0f, 180.0f})
            facade::window(mesh.at({{x, 0, Front}, yaw}), {0, 2.3f, WallThickness / 2}, {3.6f, 2.6f}, false);
    mesh.at();
    // Each awning spans the windows on its side: 14 wide about -12.8 covers x -19.8 to -5.8, and
    // the windows there reach from -19.3 to -6.3.
    for (const float x : {-12.8f, 15.2f})
        facade::awning(mesh, {x, 4.9f, Front + WallThickness / 2}, {x < 0 ? 14 : 9, 1.6f}, Red);
    mesh.color(Red).bevelledBox({0, 7.2f, Front + 0.8f}, {19, 3, 0.6f}, 0.2f);
    mesh.color(Yellow).cylinder({-7.6f, 7.2f, Front + 1}, {-7.6f, 7.2f, Front + 1.2f}, 1.1f, 12);

    walls.mesh = mesh.build();
    const float inside = HalfWidth - WallThickness;
    // The name is centred at x 1.3 to leave room for the yellow disc on its left, and stands 0.05
    // in front of the board, whose face is at Front + 1.1.
    walls.lettering = {{Name, {{1.3f, 7.2f, Front + 1.15f}}, {14.5f, 2.2f}},
                       {"FROZEN FOOD", {{0, 4.2f, Back + WallThickness}}, {16, 2.4f}, Blue},
                       {"FRESH EVERY DAY", {{inside, 4.2f, 4}, -90}, {22, 2.4f}, Green},
                       {"LOW PRICES", {{-inside, 4.2f, 4}, 90}, {22, 2.4f}, Red},
                       {"COME AGAIN!", {{0, 5.5f, Front - WallThickness}, 180}, {8, 0.9f}, Red}};
    put(parent, walls);
}

/// A run of shelves from a point along z, facing the way that `side` says in x.
void addShelving(Object parent, Vec3 from, int lengths, float side, Color trim, Dice& dice) {
    constexpr Vec3 Size = fittings::ShelfSize;
    for (int length = 0; length < lengths; ++length)
        put(parent, fittings::shelves(trim, dice.below(8)),
            {from + AxisZ * (Size.x * (length + 0.5f)), side * 90});
    // Turned by 90 degrees, the shelves have their length along z and their depth along x, hence
    // the swap. One box covers the whole run, so there are no joints between lengths to catch on.
    // Its centre is half the depth from the spine, towards `side`.
    const Vec3 whole{Size.z, Size.y, Size.x * lengths};
    parent.addChild("Shelving", from).add<BoxCollider>(whole, whole * Vec3{side, 1, 1} / 2.0f).friction = 0;
}

void addAisles(Object parent, Strokes& map) {
    // One Dice serves all the shelves in turn, so adding or moving an entry changes the goods of
    // those after it.
    Dice dice(5);
    for (const Gondola& gondola : Gondolas) {
        const Vec3 from{gondola.x, 0, gondola.fromZ},
            to = from + AxisZ * (fittings::ShelfSize.x * gondola.lengths);
        for (const float side : {-1.0f, 1.0f})
            addShelving(parent, from, gondola.lengths, side, gondola.color, dice);
        for (const Vec3 end : {from, to})
            put(parent, fittings::hangingSign(gondola.sign, gondola.color, 3.2f, Height - SignHeight),
                {end + AxisY * SignHeight});
        put(parent, fittings::shelfEnd(10 + dice.below(4) * 5), {from, 180});
        put(parent, fittings::shelfEnd(10 + dice.below(4) * 5), {to});
        map.push_back({{from, to}, 1.8f, gondola.color});
    }
    // The shelves that face `side` stand against the opposite wall, so both rows look into the
    // shop.
    for (const float side : {-1.0f, 1.0f})
        addShelving(parent, {-side * (HalfWidth - WallThickness / 2), 0, -18}, 13, side, Teal, dice);
    for (const float x : {-17.0f, -12.0f, -7.0f, -2.0f, 14.0f})
        put(parent, fittings::freezerChest(), {{x, 0, Back + 1.6f}});
}

/// The aisles and the gangways that cross them, and the way out through the doors, for the guide arrow to
/// lead along.
void addWalkways(Object parent) {
    constexpr float Inner = HalfWidth - WallThickness / 2 - fittings::ShelfSize.z;
    std::vector<float> backAisles, frontAisles;
    for (std::vector<float>* aisles : {&backAisles, &frontAisles}) {
        const bool back = aisles == &backAisles;
        float edge = -Inner;
        for (const Gondola& gondola : Gondolas) {
            if ((gondola.fromZ < MiddleGangway) != back) continue;
            // Halfway between the last shelf front and the next one. The shelf depth cancels out:
            // gondolas at -13.3 and -6.7 give an aisle at -10. The wall shelves serve as the first
            // and last edges, so five gondolas make six aisles.
            aisles->push_back((edge + gondola.x - fittings::ShelfSize.z) / 2);
            edge = gondola.x + fittings::ShelfSize.z;
        }
        aisles->push_back((edge + Inner) / 2);
    }
    auto& streets = parent.addChild("Walkways").add<StreetMap>();
    const auto run = [&](Vec3 from, Vec3 to) { streets.runs.push_back({from, to}); };
    // Cuts a gangway at every crossing, so that its runs share end points with the aisles. The
    // list is taken by value because it is sorted here, which the middle one needs: it is two
    // sorted lists joined.
    const auto gangway = [&](float z, std::vector<float> crossings) {
        std::ranges::sort(crossings);
        for (std::size_t index = 1; index < crossings.size(); ++index)
            run({crossings[index - 1], 0, z}, {crossings[index], 0, z});
    };
    for (const float x : backAisles) run({x, 0, BackGangway}, {x, 0, MiddleGangway});
    for (const float x : frontAisles) run({x, 0, MiddleGangway}, {x, 0, FrontGangway});
    std::vector<float> middle = backAisles;
    middle.insert(middle.end(), frontAisles.begin(), frontAisles.end());
    std::vector<float> front = frontAisles;
    // No front aisle lies at x 0, so this adds the crossing where the way out begins.
    front.push_back(0);
    gangway(BackGangway, backAisles);
    gangway(MiddleGangway, middle);
    gangway(FrontGangway, front);
    run({0, 0, FrontGangway}, {0, 0, Front + 6});
}

void addFreshFood(Object parent) {
    put(parent, fittings::fruitTable(Red, Lime), {{7, 0, 37.5f}});
    put(parent, fittings::fruitTable(Orange, Purple), {{11.5f, 0, 37.5f}});
    put(parent, fittings::fruitTable(Yellow, Leaf), {{16, 0, 37.5f}});
    put(parent, fittings::fruitTable(Orange, Red), {{8, 0, MiddleGangway}});
    put(parent, fittings::hangingSign("FRUIT & VEG", Green, 6, Height - SignHeight),
        {{11.5f, SignHeight, 37.5f}});
    for (const float z : {26.0f, 29.0f, 32.0f}) put(parent, fittings::bakeryTable(), {{18, 0, z}, 90});
    put(parent, fittings::hangingSign("BAKERY", Pink, 5, Height - SignHeight), {{18, SignHeight, 29}, 90});
    addPerson(parent, {{19.4f, 0, 29}, -90}, {.look = 6, .shirt = White}, Stance::Wave);
}

void addCheckouts(Object parent) {
    for (int lane = 0; lane < 3; ++lane) {
        // Lanes are set off from AtCounter, at x -8.9, -13.7 and -18.5, and move with it. The PAY
        // HERE sign has fixed coordinates and does not.
        const Spot desk = beside(AtCounter, {-1.9f - 4.8f * lane, 0, 0});
        put(parent, fittings::checkout(lane + 1), desk);
        addPerson(parent, beside(desk, {-1.1f, 0, 1}, 90), {.look = 2 + lane, .shirt = Green},
                  lane == 0 ? Stance::Wave : Stance::Idle);
    }
    put(parent, fittings::hangingSign("PAY HERE", Orange, 6, Height - SignHeight), {{-11, SignHeight, 32}});
    for (const float side : {-1.0f, 1.0f})
        put(parent, fittings::balloons(), {{side * (Doorway.x / 2 + 0.4f), 0, Front + 0.9f}});
    for (const float z : {FrontGangway, MiddleGangway, BackGangway})
        props::addBunting(parent, {-HalfWidth, 6.6f, z}, {HalfWidth, 6.6f, z});
}

void addShoppers(Object parent) {
    constexpr Spot Browsing[] = {{{-12.1f, 0, -14}, -90}, {{1.35f, 0, -9}, -90},  {{12.7f, 0, -16}, 90},
                                 {{-10.2f, 0, 19}, -90},  {{-3.3f, 0, 9}, -90},   {{10.2f, 0, 19.5f}, 90},
                                 {{-5.5f, 0, -12}, -90},  {{-7, 0, -24.7f}, 180}, {{9.2f, 0, 37}, -90},
                                 {{16.8f, 0, 26.5f}, 90}, {{-12.5f, 0, 34}, -90}, {{-12.4f, 0, 32.4f}, 0},
                                 {{-17.3f, 0, 34}, -90},  {{9.8f, 0, 0.3f}, -90}};
    // Counts on through both groups, so no number repeats: 11 to 24 for those who browse, 25 to 32
    // for those who walk.
    int look = 10;
    for (const Spot& spot : Browsing)
        put(parent, bystander({.look = ++look}), spot).add<BoxCollider>(Vec3{0.5f, 1.8f, 0.4f}, AxisY * 0.9f);

    const std::vector<Vec3> rounds[] = {{{-18.8f, 0, 24}, {-18.8f, 0, -20}, {-16, 0, -20}, {-16, 0, 24}},
                                        {{18.8f, 0, -20}, {18.8f, 0, 22}, {16.5f, 0, 22}, {16.5f, 0, -20}},
                                        {{-19, 0, 39}, {-5, 0, 39}, {-5, 0, 40.5f}, {-19, 0, 40.5f}},
                                        {{-7, 0, 45}, {-30, 0, 45}, {-30, 0, 47}, {-7, 0, 47}}};
    for (std::vector<Vec3> round : rounds)
        for (int walker = 0; walker < 2; ++walker) {
            goRound(addPerson(parent, {round.front()}, {.look = ++look}, Stance::Walk), round);
            // Starts the second walker at the opposite corner of the same round. This changes the
            // list, which is why the outer loop copies it.
            std::ranges::rotate(round, round.begin() + 2);
        }
}

void addCarPark(Object parent, Strokes& map) {
    constexpr float Kerb = Front + 7, Far = Kerb + 26, Stall = 3.2f;
    constexpr VehicleKind Cars[] = {VehicleKind::Hatchback, VehicleKind::Saloon, VehicleKind::Jeep,
                                    VehicleKind::Pickup};
    addPatch(parent, Surface::Paving, {{0, 0, (Front + Kerb) / 2}}, {64, Kerb - Front});
    addPatch(parent, Surface::Asphalt, {{0, 0, (Kerb + Far) / 2}}, {64, Far - Kerb});
    map.push_back({{{-20, 0, (Front + Far) / 2}, {20, 0, (Front + Far) / 2}}, Far - Front, Asphalt});

    Dice dice(3);
    MeshBuilder paint;
    paint.color(RoadPaint);
    for (float z = Kerb + 1; z < Far; z += 1.6f) paint.panel({0, 2 * DecalLift, z}, AxisY, {3.6f, 0.7f});
    for (const float z : {Kerb + 9, Far - 3})
        for (int stall = -8; stall <= 8; ++stall) {
            const float x = Stall * stall;
            if (std::abs(stall) >= 2) paint.panel({x, 2 * DecalLift, z}, AxisY, {0.14f, 5});
            // A car stands between line `stall` and the next, at x + 1.6. So -2 is skipped and 2
            // is not, which keeps the crossing clear from -6.4 to 6.4, and 8 has no bay after it.
            // Of the bays left, about four in ten get a car.
            if ((stall >= -2 && stall < 2) || stall == 8 || dice.chance(0.6f)) continue;
            put(parent, {vehicleMesh(dice.pick(Cars), dice.pick(Paints)), Solid::Box},
                {{x + Stall / 2, 0, z}, 180});
        }
    addScenery(parent, paint.build(), {}, {.castsShadow = false});

    // Two units ahead of the standing spot, at z 42.8, and turned round to face it.
    put(parent, fittings::cashMachine(), beside(AtCashMachine, {0, 0, 2}, 180));
    for (const float x : {-15.0f, 16.0f}) put(parent, props::bench(), {{x, 0, Front + 1}});
    for (const float x : {-22.0f, 22.0f}) put(parent, props::lamp(), {{x, 0, Kerb - 0.5f}});
    putRow(parent, nature::hedge(), {-32, 0, Far + 1}, {32, 0, Far + 1}, 6);
    for (int home = 0; home < 5; ++home)
        put(parent, buildings::house(home), {{16.0f * (home - 2), 0, Far + 11}, 180});
    // The first two trees on each side, at z 22 and 33, stand beside the shop. The rest are level
    // with the car park, so they move out to 35, past the paving's edge at 32.
    for (const float side : {-1.0f, 1.0f})
        for (int tree = 0; tree < 6; ++tree)
            put(parent, nature::tree(tree), {{side * (tree < 2 ? 28 : 35), 0, 22.0f + 11 * tree}});
}

}  // namespace

Strokes build(Object parent) {
    addTerrain(parent,
               {.size = {84, 130}, .origin = {0, 0, 30}, .hills = 22, .covered = {2 * HalfWidth, 90}});
    Strokes map;
    addCarPark(parent, map);
    // Fourteen strips 3 apart and 3.2 wide, which overlap and leave no gaps. They go in before
    // addAisles adds the gondolas.
    for (float x = 1.5f - HalfWidth; x < HalfWidth; x += 3)
        map.push_back({{{x, 0, Back}, {x, 0, Front}}, 3.2f, Cream});
    addFloorAndCeiling(parent);
    addWalls(parent);
    addAisles(parent, map);
    addWalkways(parent);
    addFreshFood(parent);
    addCheckouts(parent);
    addShoppers(parent);
    return map;
}

// A point p of this space lands at 2 * (p - Origin) in the parent's, so Origin itself falls on the
// parent's zero and a bay at x -349 on 4. The offset is multiplied by Scale because a child's
// position is not affected by its own scale. Whatever is hung here doubles in size unless it
// undoes that, as addShoppingCart does.
Object addBaySpace(Object parent) {
    constexpr float Scale = 2;
    constexpr Vec3 Origin{-351, ShopStop::Floor, -65.1f};
    return parent.addChild("BaySpace", -Origin * Scale).setLocalScale(Scale);
}

}  // namespace roadshow::supermarket
