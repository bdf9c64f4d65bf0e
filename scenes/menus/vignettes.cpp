/*
 * Builds the miniature scenes, each as a single mesh. An Island starts as a round slab, its
 * chained calls bake roads, vehicles and scenery into one MeshBuilder, and build() hands out the
 * result. The two public functions pick a scene by number, and a number without a case of its own
 * gets the last scene. Positions are in island units with the ground at y = 0, and yaws are in
 * degrees, 0 towards +z and 90 towards +x.
 */
#include "scenes/menus/vignettes.h"

#include "core/state/game_manager.h"
#include "scenes/kit/buildings.h"
#include "scenes/kit/nature.h"
#include "scenes/kit/people.h"
#include "scenes/kit/props.h"
#include "scenes/vehicles/vehicles.h"

namespace roadshow::menus {
namespace {

using namespace palette;

/// A disc of ground and the things that are stood on it.
class Island {
public:
    // The top of the disc lies at y = 0, so a piece placed at height 0 stands on it. Below, the
    // side tapers to nine tenths of the radius: for a radius of 5.4 it reaches down to -1.08.
    Island(float radius, Color top, Color side = Soil) {
        mesh_.color(side).cone(AxisY * (-0.2f * radius), AxisY * -0.1f, radius * 0.9f, radius, 24);
        mesh_.color(top).cylinder(AxisY * -0.1f, Vec3{0}, radius, 24);
    }

    Island& add(const MeshRef& mesh, Vec3 at, float yaw = 0, float scale = 1, float pitch = 0) {
        // The bare at() afterwards drops the placement, or the next piece would be built in this
        // one's frame.
        mesh_.at(at, {pitch, yaw, 0}, Vec3{scale}).append(mesh).at();
        return *this;
    }

    /// Across the middle, along a heading.
    Island& addRoad(float yaw, Vec2 size) {
        // The rectangle is not cut to the disc, so half its diagonal must stay below the island's
        // radius: 3.4 by 10 gives 5.28 on an island of 5.4.
        mesh_.at(Vec3{0}, {0, yaw, 0})
            .color(Asphalt)
            .block(Vec3{0}, {size.x, 0.04f, size.y})
            .color(RoadPaint);
        // The dashes are centred at -0.4 to 0.4 of the length. On a road of 10 that is -4, -2, 0,
        // 2 and 4. They lie at 0.08, clear of the asphalt.
        for (int dash = -2; dash <= 2; ++dash)
            mesh_.panel({0, 0.08f, size.y * dash / 5}, AxisY, {size.x / 24, size.y / 10});
        mesh_.at();
        return *this;
    }

    MeshRef build() const { return mesh_.build(); }

private:
    MeshBuilder mesh_;
};

MeshRef hoop(float radius, Color color) {
    return MeshBuilder().color(color).torus(Vec3{0}, AxisZ, radius, radius / 9, 18, 5).build();
}

MeshRef jetSki() {
    MeshBuilder mesh;
    mesh.color(White).blob({0, 0, -1.7f}, {0.7f, 0.3f, 0.9f}).blob({0, 0, -2.9f}, {0.9f, 0.16f, 0.8f}, 2);
    mesh.color(Yellow).profile({{-1.3f, 0}, {-1.3f, 0.4f}, {1.7f, 0.55f}, {1, 0}}, 1);
    mesh.color(Red).profile({{0.1f, 0.4f}, {0.35f, 1}, {1.3f, 0.5f}}, 0.7f);
    mesh.color(Charcoal)
        .box({0, 0.55f, -0.55f}, {0.5f, 0.3f, 1.3f})
        .box({0, 1.1f, 0.3f}, {0.9f, 0.08f, 0.08f});
    // The rider goes in last, and the frame can stay moved because the mesh is finished here.
    return mesh.at({0, 0.7f, -0.4f}).append(bystander({3, Outfit::Casual, Orange}, Stance::Sit).mesh).build();
}

// Ramp, bike and hoop share a line of flight, at x = -2.7, 0.2 and 1.9, so moving one means moving
// the others.
MeshRef stuntPark() {
    return Island{5.4f, Grass}
        .add(props::ramp({2.4f, 1.2f, 3.2f}).mesh, {-2.7f, 0, -0.6f}, 100)
        .add(hoop(1.7f, Red), {1.9f, 3, -0.9f}, 135)
        .add(vehicleMesh(VehicleKind::DirtBike), {0.2f, 1.9f, -1.1f}, 105, 1.25f, -18)
        .add(nature::tree(1).mesh, {-2.4f, 0, 3.2f}, 0, 0.6f)
        .add(nature::pine(2).mesh, {3.4f, 0, 3}, 0, 0.5f)
        .add(props::tyreStack(Yellow).mesh, {3.6f, 0, -2.2f})
        .add(props::cone().mesh, {0.8f, 0, -3.8f})
        .add(props::cone().mesh, {-1, 0, -3.9f})
        .build();
}

MeshRef lagoon() {
    return Island{5.4f, Water, Water.shaded(0.7f)}
        .add(MeshBuilder().color(Sand).cone(Vec3{0}, AxisY * 0.4f, 2.4f, 1.5f, 10).build(), {-1.6f, 0, 2.4f})
        .add(nature::palm(0).mesh, {-2.3f, 0.3f, 2.4f}, 0, 0.6f)
        .add(buildings::lighthouse().mesh, {-0.5f, 0.3f, 3}, 180, 0.22f)
        .add(jetSki(), {-0.2f, 0.1f, -2}, 105, 1.2f, -8)
        .add(hoop(1.5f, Orange), {3.3f, 1.4f, -0.6f}, 140)
        .build();
}

// The vehicles share the road's yaw and stand at 0.05, just above its 0.04 of asphalt.
MeshRef highway() {
    return Island{5.4f, PineLeaf, Navy}
        .addRoad(115, {3.4f, 10})
        .add(buildings::tower(1).mesh, {-0.4f, 0, 3.6f}, 200, 0.12f)
        .add(buildings::flats(2).mesh, {2.7f, 0, 2.4f}, 205, 0.16f)
        .add(props::lamp().mesh, {-2.8f, 0, 3.2f}, 205, 0.6f)
        .add(vehicleMesh(VehicleKind::Cruiser), {1.3f, 0.05f, -1.5f}, 115, 1.35f)
        .add(vehicleMesh(VehicleKind::StreetBike), {-2.3f, 0.05f, 0.7f}, 115, 1.2f)
        .add(nature::bush(1).mesh, {-2.4f, 0, -3.2f}, 0, 0.7f)
        .build();
}

}  // namespace

MeshRef modeVignette(int mode) {
    switch (mode) {
        case BikeMode:
            return Island{1.9f, Sand}
                .add(props::ramp({1.1f, 0.5f, 1.5f}).mesh, {-0.8f, 0, 0.3f}, 118)
                .add(vehicleMesh(VehicleKind::DirtBike), {0.35f, 0.85f, -0.3f}, 118, 1, -20)
                .build();
        case CycleMode:
            return Island{2.2f, Grass}
                .add(nature::fruitTree().mesh, {-0.7f, 0, 1.2f}, 0, 0.6f)
                .add(vehicleMesh(VehicleKind::Quad), {0.3f, 0, -0.4f}, 140)
                .add(props::fruitCrate(Orange).mesh, {-1.3f, 0, -0.6f}, 30, 0.8f)
                .build();
        case CarMode:
            // heading(140) points towards the viewer at -z, so the negative factor puts the gantry
            // behind the car, across the same road.
            return Island{3.4f, Grass}
                .addRoad(140, {4, 5.2f})
                .add(props::gantry("", 10).mesh, heading(140) * -1.2f, 140, 0.48f)
                .add(vehicleMesh(VehicleKind::SportsCar), {0.1f, 0.05f, -0.7f}, 140)
                .build();
        default:
            return Island{2.2f, Paving}
                .add(nature::palm(1).mesh, {0.9f, 0, 1.4f}, 0, 0.38f)
                .add(vehicleMesh(VehicleKind::TukTuk), {0.35f, 0, -0.2f}, 140)
                .add(bystander({4}, Stance::Wave).mesh, {-1.4f, 0, -0.6f}, 160)
                .build();
    }
}

MeshRef environmentVignette(int environment) {
    return environment == 1 ? stuntPark() : environment == 2 ? lagoon() : highway();
}

}  // namespace roadshow::menus
