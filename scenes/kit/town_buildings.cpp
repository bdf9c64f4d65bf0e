/*
 * Makes models of houses, shops, flats, towers and a filling station in code, and caches them. For
 * the town buildings designOf folds a variant into a design, which alone settles the sizes, the
 * colours and the seed of the Dice for the random choices. The cached lambdas must therefore
 * depend on nothing but the design, as variants that share one share its model. Each puts up walls
 * and a roof, sets windows through eachWall, and ends with solidWalls, which adds the collision
 * boxes to the mesh.
 */
#include "scenes/kit/buildings.h"
#include "scenes/kit/facade.h"

namespace roadshow::buildings {
namespace {

using namespace palette;
using namespace facade;

// Twice the 12 entries in Trades, so each trade gets two shop designs: 1 and 13 both sell books.
constexpr int Designs = 24;
constexpr float Storey = 3.1f;
constexpr float LitShare = 0.6f;

struct Trade {
    const char* name{};
    Color color;
};

constexpr Trade Trades[] = {
    {"BAKERY", Orange}, {"BOOKS", Navy},    {"FLOWERS", Pink}, {"GROCER", Green},
    {"CAFE", Red},      {"TOYS", Purple},   {"CYCLES", Teal},  {"PIZZA", Red},
    {"MUSIC", Blue},    {"CHEMIST", Green}, {"SHOES", Slate},  {"BARBER", Blue},
};

int designOf(int variant) {
    return std::abs(variant) % Designs;
}

/// The middles of equal bays, about `spacing` wide, across a wall.
std::vector<float> bays(float width, float spacing) {
    // Rounding down makes bays at least `spacing` wide, unless the whole wall is narrower: 10 at
    // 3.2 gives 3, with middles at -3.33, 0 and 3.33.
    const int count = std::max(1, static_cast<int>(width / spacing));
    std::vector<float> middles;
    for (int i = 0; i < count; ++i) middles.push_back(width * ((i + 0.5f) / count - 0.5f));
    return middles;
}

/// Solid at its walls; what stands out of them, such as the eaves and awnings, hides what is behind it.
Model solidWalls(const MeshBuilder& mesh, Vec3 walls) {
    const MeshRef built = mesh.build();
    const Bounds solid{AxisY * walls.y / 2.0f, walls};
    return {.mesh = built, .boxes = {solid}, .screens = overhangs(*built, solid)};
}

void addShopFront(MeshBuilder& mesh, float z, Color trim) {
    mesh.color(trim.shaded(0.75f)).panel({0, 1.7f, z + 0.02f}, AxisZ, {ShopSize.x - 0.8f, 3.4f});
    for (float x : {-3.2f, 3.2f}) window(mesh, {x, 1.75f, z + 0.02f}, {3.7f, 1.9f}, true);
    door(mesh, {0, 0, z}, {1.4f, 2.5f}, trim);
    pane(mesh, {0, 1.7f, z + 0.08f}, {0.9f, 1.1f}, true);
    awning(mesh, {0, 3.6f, z}, {ShopSize.x - 1, 1.7f}, trim);
    // Its face is at z + 0.2, just behind the lettering that shop sets at z + 0.26; the two must
    // move together.
    mesh.color(trim, 0.7f).box({0, 4.3f, z + 0.1f}, {8.5f, 1.2f, 0.2f});
}

}  // namespace

Model house(int variant) {
    const int design = designOf(variant);
    return cached(keyOf(design), [&] {
        // The seeds start at 1 here and at 31, 61 and 91 below, farther apart than the 24 designs,
        // so no two kinds of building share one.
        Dice dice(static_cast<std::uint64_t>(design) + 1);
        const int storeys = design % 3 ? 2 : 1;
        const Vec3 walls{10, 0.5f + 2.8f * storeys, 8};
        const Color plaster = Walls[design % Walls.size()], tiles = Roofs[design % Roofs.size()];
        MeshBuilder mesh;
        mesh.color(plaster).block({}, walls);
        // A plinth that reaches from half a metre under the ground to half a metre above it, and
        // stands 5 cm out from the walls so that the two do not flicker.
        mesh.color(plaster.shaded(0.72f)).block({0, -0.5f, 0}, {walls.x + 0.1f, 1, walls.z + 0.1f});
        pitchedRoof(mesh, walls, dice.real(2.3f, 3.3f), plaster, tiles);
        mesh.color(Brick).block({design % 2 ? 3 : -3, walls.y + 1, -1.2f}, {0.9f, 2.9f, 0.9f});
        mesh.color(tiles).roof({0, 3, 4.55f}, {2.8f, 0.7f, 1.1f});
        door(mesh, {0, 0, 4}, {1.2f, 2.3f}, dice.pick(Paints).shaded(0.8f));
        // The front's middle bay, at 0, is left out on the ground floor because the door is there.
        // Each window draws from dice, so a change to the order or number of windows changes which
        // are lit.
        eachWall(mesh, {walls.x, walls.z}, [&](float width, float z, bool front) {
            for (int storey = 0; storey < storeys; ++storey)
                for (float x : bays(width, front ? 3.2f : 4))
                    if (!front || storey > 0 || std::abs(x) > 1)
                        window(mesh, {x, 1.8f + 2.8f * storey, z}, {1.3f, 1.2f}, dice.chance(LitShare));
        });
        return solidWalls(mesh, walls);
    });
}

Model shop(int variant, const std::string& name) {
    const int design = designOf(variant);
    const Trade& trade = Trades[design % std::size(Trades)];
    // The name stays out of the lambda, because the cached model serves shops of any name; the
    // lettering is set afterwards on this function's own copy.
    Model model = cached(keyOf(design), [&] {
        Dice dice(static_cast<std::uint64_t>(design) + 31);
        // design % 5 runs from 0 to 4, which gives 1, 2, 1, 2, 1 upper storeys.
        const int upper = 1 + (design % 5) % 2;
        const Vec3 walls{ShopSize.x, 5.3f + Storey * upper, ShopSize.y};
        const Color plaster = Walls[design * 3 % Walls.size()];
        MeshBuilder mesh;
        mesh.color(plaster).block({}, walls);
        if (design % 3 == 0) {
            pitchedRoof(mesh, {walls.x - 0.02f, walls.y, walls.z}, 2.6f, plaster, dice.pick(Roofs));
        } else {
            flatRoof(mesh, walls, White);
        }
        addShopFront(mesh, walls.z / 2, trade.color);
        // The front skips storey -1, where addShopFront has its glass; the other walls get low
        // panes there, at 6.5 - 3.1 = 3.4.
        eachWall(mesh, ShopSize, [&](float width, float z, bool front) {
            for (int storey = front ? 0 : -1; storey < upper; ++storey)
                for (float x : bays(width, front ? 2.9f : 5))
                    (front ? window : pane)(mesh, {x, 6.5f + Storey * storey, z}, {1.3f, 1.6f},
                                            dice.chance(LitShare));
        });
        return solidWalls(mesh, walls);
    });
    model.lettering = {
        {name.empty() ? trade.name : name, {{0, 4.3f, ShopSize.y / 2 + 0.26f}}, {7.8f, 1.15f}}};
    return model;
}

Model flats(int variant) {
    const int design = designOf(variant);
    return cached(keyOf(design), [&] {
        Dice dice(static_cast<std::uint64_t>(design) + 61);
        const int storeys = 4 + design % 3;
        const Vec3 walls{20, 0.5f + Storey * storeys, 13};
        const Color plaster = design % 4 ? Walls[design % Walls.size()] : Brick;
        const Color trim = dice.pick(Paints).mixed(White, 0.25f);
        MeshBuilder mesh;
        mesh.color(plaster.shaded(0.78f)).block({}, {walls.x, Storey, walls.z});
        mesh.color(plaster).block({0, Storey, 0}, walls - AxisY * Storey);
        flatRoof(mesh, walls, White);
        mesh.color(Concrete).block({4, walls.y, 0}, {4, 2.4f, 4});
        door(mesh, {0, 0, 6.5f}, {2.2f, 2.4f}, Navy);
        mesh.color(trim).box({0, 2.9f, 7.2f}, {4, 0.25f, 1.4f});
        // These boxes keep the trim colour set for the canopy. Each backs onto the wall at 6.5,
        // and the right-hand ones span x from 2.7 to 9.3, under the windows at 4 and 8.
        for (int storey = 1; storey < storeys; ++storey)
            for (float x : {-6.0f, 6.0f}) mesh.box({x, 0.65f + Storey * storey, 7}, {6.6f, 0.9f, 1});
        eachWall(mesh, {walls.x, walls.z}, [&](float width, float z, bool front) {
            for (int storey = 0; storey < storeys; ++storey)
                for (float x : bays(width, 4))
                    if (!front || storey > 0 || std::abs(x) > 1)
                        pane(mesh, {x, 1.95f + Storey * storey, z}, {2, 1.5f}, dice.chance(LitShare));
        });
        return solidWalls(mesh, walls);
    });
}

Model tower(int variant) {
    const int design = designOf(variant);
    return cached(keyOf(design), [&] {
        constexpr std::array Claddings{rgb(0xe8edf2), rgb(0xa9c4dd), rgb(0xe9d6b8), rgb(0x9fcfc8),
                                       rgb(0xd9a58f)};
        Dice dice(static_cast<std::uint64_t>(design) + 91);
        // The multiplication comes first: design 5 gives 15 % 7 = 1 and so 8 storeys. The range is
        // 7 to 13.
        const int storeys = 7 + design * 3 % 7;
        const Vec3 walls{17, 5 + 3.6f * storeys, 17};
        const Color cladding = Claddings[design % Claddings.size()];
        MeshBuilder mesh;
        mesh.color(Slate).block({}, {walls.x, 4.4f, walls.z});
        mesh.color(cladding).block({0, 4.4f, 0}, walls - AxisY * 4.4f);
        mesh.color(White).box({0, 4.4f, 0}, {walls.x + 1.4f, 0.5f, walls.z + 1.4f});
        flatRoof(mesh, walls, cladding.shaded(0.8f));
        mesh.color(cladding).taperedBox({0, walls.y + 2, 0}, {10, 4, 10}, Vec2{design % 2 ? 1 : 0.5f});
        mesh.color(Red, 1).cone({0, walls.y + 4, 0}, {0, walls.y + 11, 0}, 0.3f, 0, 3);
        eachWall(mesh, {walls.x, walls.z}, [&](float width, float z, bool) {
            for (float x : bays(width - 1, 5)) {
                pane(mesh, {x, 2, z}, {4.2f, 3}, true);
                for (int storey = 0; storey < storeys; ++storey)
                    pane(mesh, {x, 6.8f + 3.6f * storey, z}, {design % 2 ? 5.1f : 4.2f, 2.1f},
                         dice.chance(0.5f));
            }
        });
        return solidWalls(mesh, walls);
    });
}

Model fuelPump() {
    return cached([] {
        MeshBuilder mesh;
        mesh.color(Concrete).block({}, {2, 0.2f, 1});
        mesh.color(Red).block({}, {1, 1.2f, 0.6f}).color(White, 0.5f).box({0, 1.55f, 0}, {1.1f, 0.7f, 0.66f});
        for (float side : {-1.0f, 1.0f})
            mesh.color(Navy).panel({0, 1.58f, side * 0.35f}, AxisZ * side, {0.75f, 0.35f});
        mesh.color(Rubber).beam({0.58f, 1.6f, 0}, {0.8f, 0.6f, 0}, {0.07f, 0.07f});
        mesh.beam({0.8f, 0.6f, 0}, {0.52f, 1, 0}, {0.07f, 0.07f});
        return Model{mesh.build(), Solid::Box};
    });
}

Model fuelStation() {
    return cached([] {
        // The canopy gets no box, so only the kiosk and the strip with the posts and pumps are
        // solid, and a car can pass under the rest.
        const Bounds kiosk{{0, 2, -7.5f}, {14, 4, 7}}, island{{0, 2.5f, 2.5f}, {11, 5, 0.9f}};
        MeshBuilder mesh;
        // What comes before mirrorX is built for one side and doubled, so whatever sits in the
        // middle, such as the kiosk and its door, must come after it. The empty at() drops the
        // pump's offset, or the window would be shifted too.
        mesh.color(White)
            .block({4.8f, 0, 2.5f}, {0.5f, 5.2f, 0.5f})
            .at({2, 0, 2.5f})
            .append(fuelPump().mesh)
            .at();
        window(mesh, {4, 1.7f, -4}, {4.4f, 1.9f}, true);
        mesh.mirrorX().color(Cream).box(kiosk.centre, kiosk.size);
        door(mesh, {0, 0, -4}, {1.6f, 2.5f}, Glass);
        mesh.color(Red).box({0, 4, -7.5f}, {14.6f, 0.7f, 7.6f});
        mesh.color(Red, 0.7f).box({0, 5.85f, 4}, {17, 1.1f, 11});
        mesh.color(Cream, 0.45f)
            .box({0, 5.2f, 4}, {16.6f, 0.2f, 10.6f})
            .color(White)
            .block({0, 6.4f, 4}, {16, 0.1f, 10});
        // The signs stand 0.06 outside the canopy's faces, which are at 9.5 in front and 8.5 at
        // the sides; the back, towards the kiosk, has none.
        return Model{.mesh = mesh.build(),
                     .boxes = {kiosk, island},
                     .lettering = {{"FUEL", {{0, 5.85f, 9.56f}}, {8, 1.15f}},
                                   {"FUEL", {{8.56f, 5.85f, 4}, 90}, {8, 1.15f}},
                                   {"FUEL", {{-8.56f, 5.85f, 4}, -90}, {8, 1.15f}}},
                     .nightLight = poolOfLight({0, 0, 4}, 13)};
    });
}

}  // namespace roadshow::buildings
