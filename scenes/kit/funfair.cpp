/*
 * Assembles fairground pieces from the mesh builder and places them in the fair's frame. Still
 * parts go in as scenery; parts that move are added separately, so that they can be turned or
 * shifted without the rest. Motion comes from a component on the wheel and from functions run
 * every frame, which capture their objects by value since they outlive the call that made them.
 */
#include "scenes/kit/funfair.h"

#include "scenery/spinners.h"
#include "scenes/kit/props.h"
#include "scenes/kit/wiring.h"

namespace roadshow {
namespace {

using namespace palette;

/// An outline of (radius, height) points spun about the vertical, in gores of two colours.
MeshBuilder& addGores(MeshBuilder& mesh, const MeshBuilder::Outline& outline, Color color, Color stripe) {
    constexpr int Gores = 16;
    const auto point = [](Vec2 at, int gore) { return heading(360.0f * gore / Gores) * at.x + AxisY * at.y; };
    for (int gore = 0; gore < Gores; ++gore) {
        mesh.color(gore % 2 ? color : stripe, 0.45f);
        for (std::size_t row = 0; row + 1 < outline.size(); ++row)
            mesh.quad(point(outline[row], gore), point(outline[row], gore + 1),
                      point(outline[row + 1], gore + 1), point(outline[row + 1], gore));
    }
    return mesh;
}

}  // namespace

void addBigWheel(Object fair, const Spot& spot) {
    // The lowest cabin hangs to 15.5 - 13 - 2.3 = 0.2 m above the base, so changing the radius,
    // the hub or the cabin's depth means checking that clearance.
    constexpr float Radius = 13, Hub = 15.5f;
    constexpr int Cabins = 12;
    MeshBuilder legs, spokes;
    for (const float z : {-1.8f, 1.8f}) legs.color(White).beam({7, 0, z}, {0, Hub, z}, {0.6f, 0.6f});
    // The legs are mirrored before the axle is drawn, since the axle already spans the middle and
    // would otherwise be doubled.
    const Object base = addScenery(
        fair, legs.mirrorX().color(Red).cylinder({0, Hub, -2.3f}, {0, Hub, 2.3f}, 1.1f).build(), spot);

    const auto rimPoint = [](int cabin) {
        return platform::aboutAxis(AxisZ, 360.0f * cabin / Cabins) * (AxisY * Radius);
    };
    spokes.color(Red, 1)
        .torus(Vec3{0}, AxisZ, Radius, 0.3f, 24, 4)
        .color(Yellow, 1)
        .torus(Vec3{0}, AxisZ, Radius * 0.6f, 0.2f, 24, 4);
    for (int cabin = 0; cabin < Cabins; ++cabin)
        spokes.color(White, 0.7f).beam(Vec3{0}, rimPoint(cabin), {0.22f, 0.22f});
    const Object wheel = addPart(base, "Big wheel", spokes.build(), AxisY * Hub);
    wheel.add<LoopRotate>();

    for (int number = 0; number < Cabins; ++number) {
        MeshBuilder mesh;
        mesh.color(Paints[number % Paints.size()], 0.8f)
            .cone({0, -2.3f, 0}, {0, -1.4f, 0}, 0.9f, 1.2f, 6)
            .cone({0, -0.6f, 0}, Vec3{0}, 1.3f, 0, 6);
        mesh.color(LampLight, 1).cylinder({0, -1.4f, 0}, {0, -0.6f, 0}, 0.7f, 6);
        const Object cabin = addPart(wheel, "Cabin", mesh.build(), rimPoint(number) - AxisZ * 1.2f);
        // The wheel carries its cabins round, and giving each the base's rotation again every
        // frame keeps it hanging upright.
        everyFrame(cabin, [=] { cabin.setRotation(base.rotation()); });
    }
}

void addTent(Object fair, Vec3 at, float scale, Color color) {
    MeshBuilder tent;
    addGores(tent, {{9, 0}, {9, 3.6f}, {9.8f, 3.4f}, {9.8f, 4.2f}, {4, 7}, {0.1f, 11}}, color, White);
    // A dark block for the doorway, reaching 0.2 m out of the wall at z = -9.
    tent.color(Navy, 0.3f).profile({{-9.2f, 0}, {-9.2f, 3}, {-8, 3}, {-8, 0}}, 2.6f);
    addScenery(fair, tent.build(), {at}, {.scale = scale});
    // The peak grows with the scale but the flag does not, so the flag's foot is always 4 m below
    // the peak: at height 7 for scale 1 and 18 for scale 2.
    props::addFlag(fair, at + AxisY * (11 * scale - 4), Yellow);
}

void addBalloon(Object fair, Vec3 at, Color color, Color stripe) {
    MeshBuilder mesh;
    addGores(mesh, {{0.8f, 1.8f}, {3.2f, 5}, {4, 7.4f}, {3.4f, 9.6f}, {1.8f, 10.9f}, {0.01f, 11.3f}}, color,
             stripe);
    mesh.color(DarkWood).box(Vec3{0}, {1.3f, 1, 1.3f}).cylinder(Vec3{0}, AxisY * 2.0f, 0.15f, 4);
    const Object balloon = addPart(fair, "Balloon", mesh.build(), at);
    everyFrame(balloon, [=] {
        // The x of the place shifts the phase, so balloons side by side do not move in step. A bob
        // takes 2 * Pi / 0.25, or about 25 s, and a sway three times that.
        const float phase = static_cast<float>(time::now()) * 0.25f + at.x;
        // Worked out afresh from `at` each time, so errors do not build up into a drift.
        balloon.setLocalPosition(at + Vec3{4 * std::sin(phase / 3), 1.5f * std::sin(phase), 0});
    });
}

}  // namespace roadshow
