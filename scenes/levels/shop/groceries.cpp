/*
 * Gives each grocery a name and a small mesh, both looked up in one table by the number of its
 * enum value. A function per product adds its solids to a builder, and groceryMesh runs it inside
 * cached, so that shelves, stands and lists can share the result. Details such as bands and labels
 * are made slightly larger than the body they wrap, so that they show on its surface.
 */
#include "scenes/levels/shop/groceries.h"

#include "scenes/kit/model.h"

namespace roadshow {

namespace {

using namespace palette;

void milk(MeshBuilder& mesh) {
    mesh.color(White).block({}, {0.26f, 0.42f, 0.26f});
    mesh.color(SkyBlue).box({0, 0.2f, 0}, {0.27f, 0.16f, 0.27f});
    mesh.color(Blue).roof({0, 0.48f, 0}, {0.26f, 0.12f, 0.26f}).box({0, 0.55f, 0}, {0.02f, 0.05f, 0.26f});
}

void cereal(MeshBuilder& mesh) {
    mesh.color(Red).block({}, {0.38f, 0.54f, 0.16f});
    mesh.color(Yellow).box({0, 0.45f, 0}, {0.3f, 0.09f, 0.17f});
    // The discs go right through the box, 0.005 and 0.01 beyond each face, so the badge shows on
    // the front and on the back.
    mesh.color(White).cylinder({0, 0.2f, -0.085f}, {0, 0.2f, 0.085f}, 0.14f);
    mesh.color(Orange).cylinder({0, 0.2f, -0.09f}, {0, 0.2f, 0.09f}, 0.09f, 6);
}

void pineapple(MeshBuilder& mesh) {
    mesh.color(Gold).sphere({0, 0.2f, 0}, {0.16f, 0.21f, 0.16f}, 7).color(Leaf);
    // Four leaves lean outwards, with tips 0.14 from the axis; the fifth, below, stands upright
    // and taller.
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f})
        mesh.cone({0, 0.36f, 0}, heading(yaw) * 0.14f + AxisY * 0.56f, 0.06f, 0, 3);
    mesh.cone({0, 0.36f, 0}, {0, 0.64f, 0}, 0.06f, 0, 3);
}

void bread(MeshBuilder& mesh) {
    mesh.color(Straw).block({}, {0.38f, 0.16f, 0.24f});
    mesh.color(Wood).cylinder({-0.2f, 0.18f, 0}, {0.2f, 0.18f, 0}, 0.14f).color(Cream);
    for (const float x : {-0.11f, 0.0f, 0.11f}) mesh.box({x, 0.3f, 0}, {0.03f, 0.05f, 0.16f});
}

void juice(MeshBuilder& mesh) {
    // The profile pairs a radius with a height: straight sides up to 0.34, then a shoulder that
    // narrows to 0.05 at 0.48.
    mesh.color(Orange).lathe({}, AxisY, {{0.13f, 0}, {0.13f, 0.34f}, {0.05f, 0.48f}}, 8);
    mesh.color(White).cylinder({0, 0.1f, 0}, {0, 0.25f, 0}, 0.136f);
    mesh.color(Green).cylinder({0, 0.48f, 0}, {0, 0.56f, 0}, 0.06f, 6);
}

void cheese(MeshBuilder& mesh) {
    // The outline is a triangle seen from above, extruded from 0 to 0.26. Its flat side at z =
    // 0.16 carries three holes at 0.165, and the last hole lies on top.
    mesh.color(Yellow).slab({{-0.2f, 0.16f}, {0.2f, 0.16f}, {0, -0.22f}}, 0, 0.26f).color(Orange);
    for (const Vec2 hole : {Vec2{-0.09f, 0.16f}, Vec2{0.02f, 0.07f}, Vec2{0.11f, 0.18f}})
        mesh.disc({hole, 0.165f}, AxisZ, 0.04f, 6);
    mesh.disc({0, 0.265f, 0.02f}, AxisY, 0.05f, 6);
}

void iceCream(MeshBuilder& mesh) {
    mesh.color(Teal).cone({}, {0, 0.26f, 0}, 0.14f, 0.19f);
    mesh.color(Pink).blob({-0.07f, 0.3f, 0}, Vec3{0.11f});
    mesh.color(Cream).blob({0.08f, 0.3f, 0}, Vec3{0.11f});
    mesh.color(DarkWood).blob({0, 0.42f, 0}, Vec3{0.1f});
}

void melon(MeshBuilder& mesh) {
    mesh.color(PineLeaf).sphere({0, 0.2f, 0}, {0.21f, 0.2f, 0.21f});
    // Each stripe is the rim of a disc 0.03 thick set upright through the middle, with a radius of
    // 0.212 against the melon's 0.21. A disc shows on both sides, so three of them make six
    // stripes.
    for (const float yaw : {0.0f, 60.0f, 120.0f})
        mesh.color(Lime).cylinder(AxisY * 0.2f - heading(yaw) * 0.015f, AxisY * 0.2f + heading(yaw) * 0.015f,
                                  0.212f, 10);
}

void honey(MeshBuilder& mesh) {
    mesh.color(Gold).lathe({}, AxisY, {{0.12f, 0}, {0.18f, 0.1f}, {0.18f, 0.26f}, {0.12f, 0.34f}}, 8);
    mesh.color(Cream).cylinder({0, 0.13f, 0}, {0, 0.23f, 0}, 0.186f);
    mesh.color(Red).cylinder({0, 0.34f, 0}, {0, 0.41f, 0}, 0.14f);
}

void cake(MeshBuilder& mesh) {
    mesh.color(Pink).cylinder({}, {0, 0.16f, 0}, 0.21f, 10);
    mesh.color(White).cylinder({0, 0.16f, 0}, {0, 0.3f, 0}, 0.15f, 10);
    mesh.color(Red).blob({0, 0.35f, 0}, Vec3{0.06f});
}

struct Recipe {
    std::string_view name;
    void (*build)(MeshBuilder&);
};

// The order must match Grocery, as the enum value is the index: IceCream is 6 and finds "ice
// cream". A new grocery needs its entry at the same place in both.
constexpr Recipe Recipes[] = {
    {"milk", milk},     {"cereal", cereal},      {"pineapple", pineapple}, {"bread", bread}, {"juice", juice},
    {"cheese", cheese}, {"ice cream", iceCream}, {"melon", melon},         {"honey", honey}, {"cake", cake}};

}  // namespace

std::string_view nameOf(Grocery grocery) {
    // There is no range check, so the value must be one of the enumerators. The view points at a
    // string literal and stays valid for the whole run.
    return Recipes[static_cast<int>(grocery)].name;
}

MeshRef groceryMesh(Grocery grocery) {
    // The grocery alone is the key, so a recipe must not depend on anything else that can change.
    return cached(keyOf(grocery), [&] {
        MeshBuilder mesh;
        Recipes[static_cast<int>(grocery)].build(mesh);
        return mesh.build();
    });
}

}  // namespace roadshow
