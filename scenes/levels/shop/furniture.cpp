/*
 * Models the shop's fittings from simple solids and flat panels, in metres, with lettering and
 * collision shapes added to the finished mesh. Models that recur unchanged go through cached,
 * while those that depend on a text, number or choice of goods are mostly built on each call.
 * Shelves draw their stock from dice seeded by the variant, so the same variant gives the same
 * packs. Flat details lie a centimetre or two in front of the surface behind them, since faces in
 * one plane would flicker.
 */
#include "scenes/levels/shop/furniture.h"

namespace roadshow::fittings {

namespace {

using namespace palette;

constexpr Color Ice = rgb(0xcdeefb);

/// There are thousands of these, so each has only the faces that can be seen on a shelf.
void addPack(MeshBuilder& mesh, Vec3 foot, Vec3 size, float neck, Color color, Color label) {
    // x and z are -1 or 1 and y is 0 or 1. The neck narrows the top in width only: a pack 0.4 wide
    // with a neck of 0.45 is 0.18 wide at the top and keeps its full depth.
    const auto corner = [&](float x, float y, float z) {
        return foot + size * Vec3{x * (y > 0 ? neck : 1) / 2, y, z / 2};
    };
    // Front, right, left and top, in that order; the back and the bottom are left out. Corner
    // order decides which way a quad faces, so keep it when changing one.
    mesh.color(color)
        .quad(corner(1, 0, 1), corner(1, 1, 1), corner(-1, 1, 1), corner(-1, 0, 1))
        .quad(corner(1, 0, -1), corner(1, 1, -1), corner(1, 1, 1), corner(1, 0, 1))
        .quad(corner(-1, 0, 1), corner(-1, 1, 1), corner(-1, 1, -1), corner(-1, 0, -1))
        .quad(corner(-1, 1, -1), corner(-1, 1, 1), corner(1, 1, 1), corner(1, 1, -1));
    // The front is at half the depth, so 0.52 lifts the label 0.0072 off a pack 0.36 deep.
    mesh.color(label).panel(foot + size * Vec3{0, 0.42f, 0.52f}, AxisZ, Vec2{size} * Vec2{0.62f, 0.36f});
}

void stockShelf(MeshBuilder& mesh, float height, Dice& dice) {
    constexpr int Facings = 3;
    // The pitch is 3 / 6.4, about 0.469, more than the widest pack at 0.41. The outermost centre
    // lies at 2.55 pitches, about 1.195, so even that pack ends near 1.40, inside the upright at
    // 1.44.
    constexpr float Pitch = ShelfSize.x / (2 * Facings + 0.4f);
    for (const float side : {-1.0f, 1.0f}) {
        // The draws come from one running sequence shared by all the boards of a unit. Adding,
        // dropping or reordering one changes the stock of everything after it.
        const Color color = dice.pick(Paints), label = dice.chance(0.7f) ? White : Cream;
        // The tallest pack, 0.48, just fits: boards are 0.6 apart and the trim of the one above
        // hangs down 0.1, which leaves 0.5.
        const Vec3 size{dice.real(0.3f, 0.41f), dice.real(0.3f, 0.48f), 0.36f};
        const float neck = dice.chance(0.25f) ? 0.45f : 1;
        for (int facing = 0; facing < Facings; ++facing)
            addPack(mesh, {side * (facing + 0.55f) * Pitch, height, 0.46f}, size, neck, color, label);
    }
}

void addHeap(MeshBuilder& mesh, Vec3 centre, Color color) {
    // A darker sheet under the fruit fills the gaps between the pieces, which are laid in five
    // rows of two.
    mesh.color(color.shaded(0.6f)).panel(centre, AxisY, {1.05f, 2.2f});
    for (int row = 0; row < 5; ++row)
        for (const float x : {-0.26f, 0.26f})
            mesh.color(color).blob(centre + Vec3{x, 0.1f, 0.43f * (row - 2)}, {0.26f, 0.22f, 0.24f}, row,
                                   0.05f);
}

}  // namespace

Model shelves(Color trim, int variant) {
    // The key holds both arguments because both shape the mesh; a new parameter would have to join
    // it, or calls that differ in it would share a model.
    return cached(keyOf(trim, variant), [&] {
        const auto [width, height, depth] = std::array{ShelfSize.x, ShelfSize.y, ShelfSize.z};
        Dice dice(variant + 40);
        MeshBuilder mesh;
        // The upright is mirrored before the centred parts are added, as those need no twin.
        mesh.color(trim).block({width / 2 - 0.03f, 0, depth / 2}, {0.06f, height, depth}).mirrorX();
        mesh.block({0, height - 0.1f, 0.05f}, {width - 0.12f, 0.22f, 0.1f});
        mesh.color(Cream).panel({0, height / 2, 0.02f}, AxisZ, {width, height});
        for (const float y : {0.2f, 0.8f, 1.4f}) {
            mesh.color(White).panel({0, y, depth / 2}, AxisY, {width - 0.12f, depth});
            mesh.color(trim.mixed(White, 0.6f)).panel({0, y - 0.05f, depth}, AxisZ, {width - 0.12f, 0.1f});
            stockShelf(mesh, y, dice);
        }
        return Model{.mesh = mesh.build(), .drawDistance = 80, .castsShadow = false};
    });
}

Model shelfEnd(int discount) {
    MeshBuilder mesh;
    mesh.color(White).panel({0, 1.15f, 0.02f}, AxisZ, {1.15f, 1.5f});
    mesh.color(Yellow).disc({0, 1.3f, 0.04f}, AxisZ, 0.5f);
    return {.mesh = mesh.build(),
            .lettering = {{formatted("-{}%", discount), {{0, 1.3f, 0.06f}}, {0.85f, 0.5f}, Red},
                          {"SALE", {{0, 0.6f, 0.06f}}, {0.9f, 0.35f}, Navy}},
            .castsShadow = false};
}

Model offerStand(Grocery goods, Color color) {
    MeshBuilder mesh;
    // The column ends at 1.04, where the 0.06 thick top begins. It is set back so that its front
    // is at z = 0.1, leaving the plinth's front edge for the goods.
    mesh.color(color).block({}, {1, 0.3f, 1}).block({0, 0.3f, -0.15f}, {0.9f, StandHeight - 0.36f, 0.5f});
    mesh.color(White).cylinder({0, StandHeight - 0.06f, 0}, {0, StandHeight, 0}, 0.52f, 12);
    // At 0.68 of their size, goods 0.4 across take up 0.272 and fit the spacing of 0.3.
    for (const float x : {-0.3f, 0.0f, 0.3f})
        mesh.at({x, 0.3f, 0.3f}, {}, Vec3{0.68f}).append(groceryMesh(goods));
    return {.mesh = mesh.build(),
            .solid = Solid::Box,
            .lettering = {{"OFFER", {{0, 0.15f, 0.51f}}, {0.8f, 0.24f}}}};
}

Model freezerChest() {
    return cached([] {
        const Vec3 size = ChestSize;
        MeshBuilder mesh;
        mesh.color(White).block({size.x / 2 - 0.05f, 0, 0}, {0.1f, size.y, size.z}).mirrorX();
        // The long walls are 0.2 shorter than the chest, to fit between two end walls of 0.1 each.
        for (const float side : {-1.0f, 1.0f})
            mesh.color(SkyBlue).block({0, 0, side * (size.z / 2 - 0.05f)}, {size.x - 0.2f, size.y, 0.1f});
        // The ice lies 0.25 below the rim. The tallest packs on it reach 0.88, so they stay under
        // a lid resting at 0.95.
        mesh.color(Ice).panel({0, 0.7f, 0}, AxisY, {size.x - 0.1f, size.z - 0.1f});
        for (const float x : {-0.85f, 0.85f}) {
            mesh.color(x < 0 ? Purple : Orange).block({x, 0.7f, -0.2f}, {0.36f, 0.18f, 0.34f});
            mesh.color(x < 0 ? Lime : Pink).block({x, 0.7f, 0.2f}, {0.36f, 0.14f, 0.34f});
        }
        return Model{.mesh = mesh.build(),
                     .solid = Solid::Box,
                     .lettering = {{"FROZEN", {{0, 0.5f, size.z / 2 + 0.01f}}, {1.6f, 0.4f}}}};
    });
}

MeshRef freezerLid() {
    // The height of the chest is built into the mesh, so a lid given the chest's own origin rests
    // on its rim.
    return MeshBuilder().color(Ice).block({0, ChestSize.y, 0}, {ChestSize.x, 0.05f, ChestSize.z}).build();
}

Model fruitTable(Color left, Color right) {
    MeshBuilder mesh;
    mesh.color(DarkWood).block({}, {2, 0.5f, 2}).color(Wood).box({0, 0.68f, 0}, {2.4f, 0.36f, 2.4f});
    // The table top is at 0.86, and the heaps start 0.01 above it.
    addHeap(mesh, {-0.57f, 0.87f, 0}, left);
    addHeap(mesh, {0.57f, 0.87f, 0}, right);
    return {.mesh = mesh.build(), .solid = Solid::Box, .drawDistance = 50};
}

Model bakeryTable() {
    return cached([] {
        MeshBuilder mesh;
        mesh.color(Pink).block({}, {2.3f, 0.8f, 1.1f}).color(White).box({0, 0.84f, 0}, {2.4f, 0.08f, 1.2f});
        // Places 0 to 3 fall at x = -0.87, -0.29, 0.29 and 0.87, with cakes on the even ones and
        // loaves on the odd.
        for (int place = 0; place < 4; ++place)
            mesh.at({0.58f * (place - 1.5f), 0.88f, 0}, {0, 70, 0}, Vec3{1.25f})
                .append(groceryMesh(place % 2 == 0 ? Grocery::Cake : Grocery::Bread));
        return Model{.mesh = mesh.build(), .solid = Solid::Box, .drawDistance = 50};
    });
}

Model checkout(int number) {
    MeshBuilder mesh;
    mesh.color(Green).block({}, {1, 0.86f, 3.9f}).color(White).box({0, 0.9f, 0}, {1.1f, 0.08f, 4});
    mesh.color(Rubber).panel({0, 0.95f, -0.7f}, AxisY, {0.8f, 2.4f});
    mesh.color(Charcoal).taperedBox({-0.1f, 1.06f, 1.3f}, {0.6f, 0.24f, 0.6f}, {0.6f, 1}, {0.1f, 0});
    mesh.box({0.1f, 1.38f, 1.3f}, {0.08f, 0.34f, 0.5f});
    mesh.color(Lime).panel({0.145f, 1.38f, 1.3f}, AxisX, {0.42f, 0.24f});
    mesh.color(Steel).cylinder({0, 0.9f, 1.9f}, {0, 2.8f, 1.9f}, 0.04f, 5);
    mesh.color(Orange).box({0, 3.1f, 1.9f}, {0.7f, 0.7f, 0.2f});
    const std::string text = std::to_string(number);
    // One box stands in for the counter alone, up to 1 m; the till, the pole and the number above
    // it are not part of it. The second lettering is turned by 180 degrees so that the number
    // reads from behind too.
    return {.mesh = mesh.build(),
            .boxes = {{{0, 0.5f, 0}, {1.1f, 1, 4}}},
            .lettering = {{text, {{0, 3.1f, 2.01f}}, {0.6f, 0.6f}},
                          {text, {{0, 3.1f, 1.79f}, 180}, {0.6f, 0.6f}}}};
}

Model hangingSign(const std::string& text, Color color, float width, float drop) {
    MeshBuilder mesh;
    mesh.color(Steel).beam({width * 0.4f, 0, 0}, {width * 0.4f, drop, 0}, Vec2{0.04f}).mirrorX();
    mesh.color(color).box({}, {width, 1, 0.12f});
    // The words keep 0.25 clear of each end of the board, so a width of 0.5 or less leaves them no
    // room.
    const Vec2 room{width - 0.5f, 0.75f};
    return {.mesh = mesh.build(),
            .lettering = {{text, {{0, 0, 0.08f}}, room}, {text, {{0, 0, -0.08f}, 180}, room}},
            .castsShadow = false};
}

Model cashMachine() {
    MeshBuilder mesh;
    mesh.color(Navy).block({0.85f, 0, 0.1f}, {0.14f, 2.4f, 1.1f}).mirrorX();
    mesh.color(Blue).block({0, 0, -0.1f}, {1.6f, 2.4f, 0.7f}).block({0, 0, 0.4f}, {1.56f, 1, 0.4f});
    mesh.color(Yellow).box({0, 2.75f, 0.1f}, {2.1f, 0.7f, 1.3f});
    mesh.color(SkyBlue).panel({-0.25f, 1.7f, 0.26f}, AxisZ, {0.85f, 0.65f});
    mesh.color(Lime).panel({0.5f, 1.65f, 0.26f}, AxisZ, {0.36f, 0.08f});
    // The closing change to white is for the keys in the loop below.
    mesh.color(Black).panel({0, 0.7f, 0.61f}, AxisZ, {0.8f, 0.1f}).color(White);
    // Keys run left to right, then down: key 5 is in column 2 of row 1, at x = -0.05 and y = 1.18.
    for (int key = 0; key < 9; ++key)
        mesh.panel({-0.45f + 0.2f * (key % 3), 1.28f - 0.1f * (key / 3), 0.26f}, AxisZ, {0.15f, 0.07f});
    return {.mesh = mesh.build(),
            .solid = Solid::Box,
            .lettering = {{"CASH", {{0, 2.75f, 0.76f}}, {1.8f, 0.6f}, Navy}}};
}

Model balloons() {
    return cached([] {
        MeshBuilder mesh;
        for (int balloon = 0; balloon < 4; ++balloon) {
            // Each balloon is turned 100 degrees on from the last and hangs 0.3 higher, from 2.5
            // to 3.4, so they spread round the axis. Their strings all meet at the origin.
            const Vec3 at = heading(100.0f * balloon) * 0.35f + AxisY * (2.5f + 0.3f * balloon);
            // This reads entries 0, 2, 4 and 6, so Paints must hold at least seven colours.
            mesh.color(Paints[balloon * 2]).sphere(at, {0.28f, 0.34f, 0.28f}, 6);
            mesh.color(White).cylinder({}, at, 0.01f, 3);
        }
        return Model{mesh.build()};
    });
}

}  // namespace roadshow::fittings
