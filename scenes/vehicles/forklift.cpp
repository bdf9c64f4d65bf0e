/*
 * Builds a drivable forklift from a still body mesh, a seated driver, two fans and a fork that
 * slides on a mast. The liftercontroller on the root moves the fork by its local height, and the
 * mast's scale turns that short stroke into the full travel. `lift` reads the same local height
 * back, so the fork's position is the one record of how high the load is.
 */
#include "scenes/vehicles/forklift.h"

#include "core/controls/driving.h"
#include "core/controls/machines.h"
#include "scenes/kit/mesh_builder.h"
#include "scenes/vehicles/running_gear.h"

namespace roadshow {

namespace {

using namespace palette;

// In the fork's local units, not metres: how far its y goes between the controller's two ends.
constexpr float Stroke = liftercontroller::Raised - liftercontroller::Lowered;
// Metres of real lift for one unit of the stroke. A stroke of 0.3, say, would give 1.2 / 0.3 = 4.
constexpr float Gearing = Forklift::Travel / Stroke;
constexpr float MastZ = 1.2f;
// Height of the fork's origin when lowered. The tines reach 0.06 below it, so they clear the
// ground by 0.08.
constexpr float TineHeight = 0.14f;
// The counterweight's back is at -0.98 - 0.37 = -1.35. The dark disc lies at -1.358 and the thin
// blades turn around -1.37, so neither sinks into what is behind it.
constexpr Vec3 FanAt{0.3f, 0.92f, -1.37f};

MeshRef bodyMesh(Color paint) {
    MeshBuilder mesh;
    // The guard, the mast's rails, and the lamps.
    mesh.color(Charcoal)
        .beam({0.56f, 0.8f, 0.8f}, {0.56f, 2.2f, 0.5f}, {0.08f, 0.08f})
        .beam({0.56f, 1.2f, -0.8f}, {0.56f, 2.2f, -0.7f}, {0.08f, 0.08f})
        .box({0.56f, 2.22f, -0.1f}, {0.09f, 0.08f, 1.36f})
        .box({0.4f, 1.4f, MastZ}, {0.12f, 2.5f, 0.16f})
        .box({0.62f, 0.82f, 0.72f}, {0.36f, 0.06f, 0.8f});
    mesh.color(Black).disc(FanAt + AxisZ * 0.012f, -AxisZ, 0.22f);
    mesh.color(Chrome).cylinder({0.26f, 0.3f, MastZ - 0.06f}, {0.26f, 2.3f, MastZ - 0.06f}, 0.035f, 6);
    mesh.color(LampLight, 1).box({0.62f, 1.9f, 0.64f}, {0.16f, 0.14f, 0.1f});
    mesh.color(Red, 1).box({0.58f, 1.85f, -0.8f}, {0.12f, 0.2f, 0.06f});
    // The parts so far lie at positive x and are copied to the other side here. Parts that span
    // the middle or exist once must come after, or they would be doubled.
    mesh.mirrorX();

    mesh.color(paint)
        .profile({{-1.1f, 0.3f},
                  {1.05f, 0.3f},
                  {1.05f, 0.95f},
                  {0.8f, 1.15f},
                  {0.62f, 1.15f},
                  {0.55f, 0.62f},
                  {0.15f, 0.62f},
                  {0.1f, 1.0f},
                  {-1.1f, 1.0f}},
                 1.06f)
        .bevelledBox({0, 0.95f, -0.98f}, {1.4f, 0.66f, 0.74f}, 0.1f);
    for (const float z : {-0.7f, -0.4f, -0.1f, 0.2f, 0.5f}) mesh.box({0, 2.25f, z}, {1.14f, 0.05f, 0.14f});
    mesh.color(Charcoal)
        .box({0, 2.6f, MastZ}, {0.92f, 0.12f, 0.16f})
        .box({0, 0.46f, -1.22f}, {1.3f, 0.3f, 0.26f});
    mesh.color(Yellow);
    // These stripes lie 1 cm behind the dark box, whose back is at -1.22 - 0.13 = -1.35, so that
    // the two surfaces don't flicker.
    for (const float x : {-0.48f, -0.16f, 0.16f, 0.48f})
        mesh.panel({x, 0.46f, -1.36f}, -AxisZ, {0.16f, 0.26f});
    mesh.color(Black)
        .bevelledBox({0, 1.04f, -0.15f}, {0.56f, 0.12f, 0.5f}, 0.04f)
        .bevelledBox({0, 1.36f, -0.44f}, {0.54f, 0.6f, 0.12f}, 0.04f)
        .cylinder({0, 1.1f, 0.68f}, {0, 1.42f, 0.34f}, 0.03f, 5)
        .torus({0, 1.44f, 0.32f}, unit({0, 1, -0.8f}), 0.18f, 0.025f, 10, 4);
    // Rests on the counterweight: its underside is at 1.46 - 0.18 = 1.28, and so is the top of the
    // box, at 0.95 + 0.33.
    mesh.color(White).cylinder({-0.42f, 1.46f, -1.02f}, {0.42f, 1.46f, -1.02f}, 0.18f, 10);
    mesh.color(Orange, 1).cone({0.45f, 2.27f, -0.68f}, {0.45f, 2.47f, -0.68f}, 0.09f, 0.06f);
    return mesh.build();
}

MeshRef forkMesh() {
    MeshBuilder mesh;
    // The outline is given as (z, y): a tine that runs forward from 0.1 to 1.6, and the upright
    // behind it.
    mesh.color(Steel).profile(
        {{0.1f, -0.06f}, {1.6f, -0.03f}, {1.6f, 0}, {0.17f, 0.02f}, {0.17f, 0.7f}, {0.1f, 0.7f}}, 0.15f,
        0.34f);
    mesh.color(Red)
        .box({0.56f, 0.6f, 0.1f}, {0.06f, 1.1f, 0.06f})
        .box({0.18f, 0.85f, 0.1f}, {0.05f, 0.6f, 0.05f});
    mesh.color(Grey).box({0.3f, 0.75f, 0}, {0.08f, 1.6f, 0.1f}).mirrorX();
    mesh.color(Red);
    for (const float y : {0.15f, 0.55f, 1.15f}) mesh.box({0, y, 0.1f}, {1.18f, 0.09f, 0.07f});
    return mesh.build();
}

/// A pair of cooling fans in the counterweight, which whirl with the engine's effort.
void addFans(Object vehicle) {
    MeshBuilder blades;
    blades.color(Steel).box(Vec3{0}, {0.02f, 0.38f, 0.08f}).box(Vec3{0}, {0.02f, 0.08f, 0.38f});
    auto& drive = vehicle.add<Wheelsmove>();
    drive.playr = vehicle;
    // The side's sign mirrors x. The blades are modelled flat across x, as a wheel is, so a
    // quarter turn about y makes them face backward.
    for (const float side : {-1.0f, 1.0f})
        drive.trye.push_back(
            addPart(vehicle, "Fan", blades.build(), FanAt * Vec3{side, 1, 1}).setLocalEuler({0, 90, 0}));
}

}  // namespace

void Forklift::lookPastRoof(Object camera) {
    // The roll keeps the horizon level, as its parent is looking down.
    camera.setLocalPosition({2.4f, 0.3f, -1.6f}).setLocalEuler({0, -13, 3.8f});
}

float Forklift::lift() const {
    // The height is read in the mast's scaled space, hence Stroke and not Travel. It gives 0 at
    // Lowered and 1 at Raised, and isn't clamped beyond them.
    return (fork.localPosition().y - liftercontroller::Lowered) / Stroke;
}

Forklift buildForklift(Object parent, const Spot& spot, Color paint) {
    const Object vehicle = parent.addChild("Forklift").place(spot);
    addPart(vehicle, "Paintwork", bodyMesh(paint), Vec3{0}, materials::glossy());
    addSeatedDriver(vehicle, {0, 1.14f, -0.22f}, Blue);
    addFans(vehicle);

    // The controller's stroke is short, so the fork slides in a space that is scaled up.
    const Object mast =
        vehicle.addChild("Mast", {0, TineHeight - liftercontroller::Lowered * Gearing, MastZ});
    // The mast stands lower by Lowered * Gearing, which cancels the fork's own resting height. The
    // fork is therefore at 0.14 when lowered and at 0.14 + 1.2 = 1.34 when raised, whatever the
    // controller's limits are.
    const Object fork =
        addPart(mast.setLocalScale(Gearing), "Fork", forkMesh(), AxisY * liftercontroller::Lowered);
    // The inverse scale gives the fork's mesh and its children true metres again. A load 1.5 deep,
    // centred on the tray, begins at 0.95 - 0.75 = 0.2, just ahead of the upright's face at 0.17.
    const Object tray = fork.setLocalScale(1 / Gearing).addChild("Tray", {0, -0.07f, 0.95f});
    vehicle.add<liftercontroller>().up1 = fork;

    makeDriven(vehicle, {.axles = {{0.72f, 1.24f, 0.38f, 0.32f, true, WheelStyle::Industrial},
                                   {-0.8f, 1.18f, 0.32f, 0.26f, false, WheelStyle::Industrial}},
                         .size = {1.5f, 2.2f, 2.7f},
                         .mass = 2200,
                         .topSpeed = 28,
                         .acceleration = 4.5f,
                         .engine = sounds::Engine::Diesel})
        .steeringLock = 42;
    return {vehicle, fork, tray};
}

}  // namespace roadshow
