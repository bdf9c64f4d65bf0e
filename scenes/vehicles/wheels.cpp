/*
 * Builds wheels about the origin with the axle along x, and places them at the hubs of a vehicle.
 * A wheel is a tyre and then a rim, drawn into the same mesh to the proportions of its style's
 * `Look`. Each hub stands one radius above the ground, so the tyre rests on it.
 */
#include "scenes/kit/mesh_builder.h"
#include "scenes/vehicles/running_gear.h"

namespace roadshow {
namespace {

using namespace palette;

// Also the number of tread blocks. It must stay even: blocks alternate left and right, and an odd
// count would put two on the same side where the ring closes.
constexpr int Sides = 14;

struct Look {
    float rim{};  ///< As a share of the radius.
    Color metal;
    int spokes{};
    float spokeWidth{};  ///< As a share of the radius.
    bool knobbly = false;
    bool open = false;  ///< Daylight shows between the spokes, as on a bike.
};

/// In the order of `WheelStyle`.
constexpr std::array Looks{
    Look{0.6f, White, 4, 0.5f},
    Look{0.68f, Chrome, 6, 0.17f},
    Look{0.75f, Chrome, 5, 0.14f},
    Look{0.56f, Steel, 5, 0.24f, true},
    Look{0.58f, Yellow, 4, 0.45f, true},
    Look{0.7f, Chrome, 9, 0.05f, false, true},
    Look{0.7f, Steel, 7, 0.05f, true, true},
    Look{0.68f, Chrome, 3, 0.2f, false, true},
};

// Stands a compass direction up in the plane x = 0, the plane of the wheel.
Vec3 radial(int step, int steps) {
    const Vec3 way = heading(360.0f * static_cast<float>(step) / static_cast<float>(steps));
    return {0, way.z, way.x};
}

void addTyre(MeshBuilder& mesh, const Axle& axle, const Look& look) {
    const float rim = axle.radius * look.rim, half = axle.width / 2;
    // A ring of 14 flat sides dips to 0.975 of its corner radius. Corners at 1.015 put the flats
    // at 0.99, so the tyre neither floats nor sinks much. Knobbly tread stays lower, as its blocks
    // make up the rest.
    const float tread = axle.radius * (look.knobbly ? 0.96f : 1.015f);
    const float shoulder = tread * (look.open ? 0.88f : 0.92f), flat = half * (look.open ? 0.4f : 0.72f);
    mesh.color(Rubber);
    // The section starts and ends at the rim, which closes the tyre's inner side; it can be seen
    // between the spokes.
    if (look.open) {
        mesh.lathe(Vec3{0}, AxisX,
                   {{rim, 0}, {shoulder, -half}, {tread, -flat}, {tread, flat}, {shoulder, half}, {rim, 0}},
                   Sides);
    } else {
        mesh.lathe(Vec3{0}, AxisX, {{shoulder, -half}, {tread, -flat}, {tread, flat}, {shoulder, half}},
                   Sides);
    }
    if (!look.knobbly) return;
    mesh.color(Rubber.shaded(1.3f));
    // Blocks stand on the shoulder and end exactly at the radius. For a closed tyre of radius 0.4,
    // the shoulder is 0.4 * 0.96 * 0.92 = 0.353 and a block 0.047 tall.
    for (int block = 0; block < Sides; ++block)
        mesh.at(Vec3{0}, {360.0f * static_cast<float>(block) / Sides, 0, 0})
            .block({half * (block % 2 ? 0.35f : -0.35f), shoulder, 0},
                   {half * 1.2f, axle.radius - shoulder, axle.radius * 0.24f});
    // Clears the last block's turn, or the rim drawn next would be turned with it.
    mesh.at();
}

void addOpenRim(MeshBuilder& mesh, const Axle& axle, const Look& look) {
    // The band reaches from 0.9 to 1.14 of the rim, so it hides the ends of the spokes, which stop
    // at 1.
    const float rim = axle.radius * look.rim, half = axle.width * 0.32f, lip = rim * 1.14f;
    mesh.color(look.metal)
        .lathe(Vec3{0}, AxisX, {{lip, -half}, {rim * 0.9f, 0}, {lip, half}, {lip, -half}}, Sides);
    for (int spoke = 0; spoke < look.spokes; ++spoke)
        mesh.cylinder(Vec3{0}, radial(spoke, look.spokes) * rim, axle.radius * look.spokeWidth * 0.6f, 3);
    mesh.color(Grey).cylinder(-AxisX * half, AxisX * half, rim * 0.36f);
}

void addDishedRim(MeshBuilder& mesh, const Axle& axle, const Look& look) {
    const float rim = axle.radius * look.rim;
    // Each layer lies a few millimetres further out than the last, since surfaces in one plane
    // would flicker. Only the +x face is drawn.
    const Vec3 face = AxisX * (axle.width / 2 + 0.004f), proud = face + AxisX * 0.006f;
    mesh.color(Black).disc(face, AxisX, rim, Sides);
    mesh.color(look.metal).disc(proud, AxisX, rim, Sides, rim * 0.84f);
    for (int spoke = 0; spoke < look.spokes; ++spoke) {
        const Vec3 out = radial(spoke, look.spokes);
        const Vec3 aside = glm::cross(AxisX, out) * (axle.radius * look.spokeWidth / 2);
        // The tip reaches 0.86 of the rim and the ring starts at 0.84, so they overlap.
        const Vec3 hub = proud + AxisX * 0.015f, tip = proud + out * rim * 0.86f;
        mesh.quad(hub - aside, tip - aside, tip + aside, hub + aside);
    }
    mesh.color(Grey).cone(proud, proud + AxisX * 0.04f, rim * 0.3f, rim * 0.2f, 6);
}

}  // namespace

MeshRef wheelMesh(const Axle& axle, bool left) {
    return cached(formatted("{} {} {} {}", axle.style, axle.radius, axle.width, left), [&] {
        const Look& look = Looks[static_cast<std::size_t>(axle.style)];
        MeshBuilder mesh;
        addTyre(mesh, axle, look);
        (look.open ? addOpenRim : addDishedRim)(mesh, axle, look);
        // A central wheel is seen from both sides, but a dished rim has one face, so it is
        // mirrored. An open rim is already the same on both.
        if (axle.track == 0 && !look.open) return mesh.mirrorX().build();
        // A half turn about y points the face to -x.
        return left ? MeshBuilder().at(Vec3{0}, {0, 180, 0}).append(mesh.build()).build() : mesh.build();
    });
}

MeshRef plainWheelMesh(const Axle& axle, bool left) {
    const Look& look = Looks[static_cast<std::size_t>(axle.style)];
    // Both discs face outwards, so the inner side is bare rubber.
    const Vec3 out = left ? -AxisX : AxisX, face = out * axle.width / 2.0f;
    return MeshBuilder()
        .color(Rubber)
        .cylinder(-face, face, axle.radius * 1.03f, 12)
        .color(look.metal)
        .disc(face + out * 0.005f, out, axle.radius * look.rim, 12)
        .color(Grey)
        .disc(face + out * 0.012f, out, axle.radius * look.rim * 0.5f, 6)
        .build();
}

// No track means one central wheel. Otherwise the left hub, at negative x, comes first.
std::vector<Vec3> hubsOf(const Axle& axle) {
    if (axle.track == 0) return {{0, axle.radius, axle.z}};
    return {{-axle.track / 2, axle.radius, axle.z}, {axle.track / 2, axle.radius, axle.z}};
}

std::vector<Wheel> addWheels(Object vehicle, const std::vector<Axle>& axles) {
    std::vector<Wheel> wheels;
    for (const Axle& axle : axles)
        for (Vec3 hub : hubsOf(axle))
            wheels.push_back(
                {addPart(vehicle, "Wheel", wheelMesh(axle, hub.x < 0), hub), axle.radius, axle.steers});
    return wheels;
}

}  // namespace roadshow
