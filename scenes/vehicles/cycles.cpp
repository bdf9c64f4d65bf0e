/*
 * Builds two pedalled vehicles from a shared frame, cyclist and crank. The tricycle is moved by
 * its controls, and a function run every frame asks them whether it is under way, then turns the
 * wheels and crank and rocks the rider to match. The bicycle instead hands its chassis, wheels and
 * engine to a `BikeController`. Frame, rider and crank are placed from the same few points,
 * measured from the cycle's origin on the ground.
 */
#include "scenes/vehicles/cycles.h"

#include "core/controls/driving.h"
#include "core/controls/special_vehicles.h"
#include "platform/animation/clips.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/vehicles/bike.h"
#include "scenery/fittings.h"
#include "scenery/spinners.h"
#include "scenes/kit/model.h"
#include "scenes/kit/wiring.h"
#include "scenes/vehicles/design.h"

namespace roadshow {

namespace {

using namespace palette;

constexpr float WheelRadius = 0.36f;
// The hub is as high as the wheel's radius, so the tyre just touches the ground.
constexpr Vec3 RearHub{0, WheelRadius, -0.85f};
constexpr Vec3 CrankHub{0, 0.34f, -0.35f};
constexpr Vec3 Saddle{0, 0.95f, -0.55f};
constexpr Vec3 Grip{0.26f, 1.15f, 0.05f};

// A track of 0 stands for a single wheel on the centre line.
constexpr Axle cycleAxle(float z, float track = 0) {
    return {z, track, WheelRadius, 0.08f, false, WheelStyle::Spoked};
}

// Has nothing to hold a front wheel, as the tricycle has its box there and the bicycle adds a tube
// of its own. The colour is left at the saddle's, so callers must set one before adding more.
MeshBuilder frame(Color paint) {
    constexpr float Tube = 0.03f;
    constexpr Vec3 Head{0, 0.9f, 0.15f};
    MeshBuilder mesh;
    mesh.color(paint);
    for (const Vec3 joint : {Saddle, CrankHub})
        mesh.cylinder(joint, RearHub, Tube, 5).cylinder(joint, Head, Tube, 5);
    mesh.cylinder(Saddle, CrankHub, Tube, 5);
    mesh.color(Chrome)
        .cylinder(Head, Grip * Vec3{0, 1, 1}, Tube, 5)
        .cylinder(Grip, Grip * Vec3{-1, 1, 1}, Tube, 5);
    mesh.color(DarkWood).bevelledBox(Saddle, {0.24f, 0.08f, 0.3f}, 0.03f);
    return mesh;
}

// The cyclist is one fixed mesh, so its feet do not follow the pedals. It sits at the cycle's
// origin, and turning it therefore rocks it about the ground and not about the saddle.
Object addCyclist(Object cycle, const Clothes& outfit) {
    return addPart(cycle, "Rider", figureMesh({Saddle + AxisY * 0.1f, Grip, {0.17f, 0.42f, -0.3f}, outfit}));
}

Object addCrank(Object cycle) {
    constexpr float Arm = 0.16f;
    MeshBuilder arms;
    arms.color(Steel).cylinder({0.04f, 0, 0}, {0.06f, 0, 0}, 0.11f);
    for (const float side : {-1.0f, 1.0f})
        arms.beam({side * 0.09f, 0, 0}, {side * 0.09f, side * Arm, 0}, Vec2{0.03f});
    const Object crank = addPart(cycle, "Crank", arms.build(), CrankHub);

    const MeshRef tread =
        MeshBuilder().color(Yellow).cylinder(AxisY * -0.015f, AxisY * 0.015f, 0.07f).build();
    for (const float side : {-1.0f, 1.0f}) {
        // A pedal puts itself at a fixed place in its mount, so the mount is set back by as much.
        const Object mount = crank.addChild("Mount", Vec3{side * 0.16f, side * Arm, 0} - padelpos::Place);
        // The two offsets cancel, which leaves the pedal 0.16 out from the crank's centre. Its
        // radius of 0.07 brings its inner edge to 0.09, where the arm is.
        const Object pedal = addPart(mount, "Pedal", tread, padelpos::Place);
        pedal.add<padelpos>();
        pedal.add<pedal_straight>();
    }
    return crank;
}

MeshRef tricycleMesh() {
    MeshBuilder mesh = frame(Teal);
    mesh.color(White).bevelledBox({0, 0.72f, 0.72f}, {1, 0.7f, 1}, 0.06f);
    mesh.color(Pink)
        .box({0, 1.08f, 0.72f}, {1.06f, 0.07f, 1.06f})
        .box({0, 0.45f, 0.72f}, {1.03f, 0.12f, 1.03f});
    for (const float side : {-1.0f, 1.0f}) {
        // Placing is reset here because the cornet of the side before leaves its tilt and its
        // scale of 0.6 behind.
        mesh.at().color(Chrome).cone({side * 0.22f, 1.1f, 0.55f}, {side * 0.22f, 1.24f, 0.55f}, 0.17f, 0.03f);
        mesh.at({side * 0.44f, 1.05f, 1}, {0, 0, side * -14}, Vec3{0.6f})
            .append(iceCreamMesh(side < 0 ? Pink : Lime));
    }
    return mesh.build();
}

MeshRef parasolMesh() {
    // Must be even, or two gores of the same colour would meet where the circle closes.
    constexpr int Gores = 10;
    constexpr float Radius = 0.8f;
    constexpr Vec3 Top{0, 1.35f, 0}, Brim{0, 1.08f, 0};
    MeshBuilder mesh;
    mesh.color(Chrome).cylinder(Vec3{0}, Top, 0.02f, 5);
    for (int gore = 0; gore < Gores; ++gore) {
        const Vec3 from = Brim + heading(360.0f * gore / Gores) * Radius;
        const Vec3 to = Brim + heading(360.0f * (gore + 1) / Gores) * Radius;
        // Each gore is added in both windings, so that it shows from below as well as from above.
        mesh.color(gore % 2 ? White : Pink).triangle(Top, from, to).triangle(Top, to, from);
    }
    return mesh.build();
}

}  // namespace

MeshRef iceCreamMesh(Color flavour) {
    // The flavour alone is the key, so anything else that came to shape the mesh would have to
    // join it.
    return cached(keyOf(flavour), [&] {
        MeshBuilder mesh;
        mesh.color(Wood).cone(AxisY * 0.62f, Vec3{0}, 0.19f);
        mesh.color(flavour, 0.3f).sphere(AxisY * 0.73f, 0.23f);
        return mesh.color(Red).sphere(AxisY * 0.98f, 0.05f, 5).build();
    });
}

Object buildIceCreamCycle(Object parent, const Spot& spot) {
    using Controls = CapsuleManController1;
    const Object cycle = parent.addChild(Controls::CycleName).place(spot);
    addPart(cycle, "Paintwork", tricycleMesh(), Vec3{0}, materials::glossy());
    const Object rider = addCyclist(cycle, {White, Pink, Teal, Pink, Headgear::Cap});
    const Object parasol = addPart(cycle, "Parasol", parasolMesh(), {0, 1.1f, 0.85f});
    const std::vector<Wheel> wheels = addWheels(cycle, {cycleAxle(0.72f, 1.16f), cycleAxle(RearHub.z)});
    // The front axle is listed first, so its pair are wheels 0 and 1. Changing the order of the
    // axles would name the wrong wheels.
    for (const int side : {0, 1}) wheels[side].model.setName(Controls::WheelNames[side]);
    const Object crank = addCrank(cycle);
    crank.add<LoopRotate_X>();

    // Its controls put it where it goes. The body only keeps it out of things.
    cycle.setLayer(Layer::Vehicle).add<BoxCollider>(Vec3{1.3f, 1.6f, 2.4f}, AxisY * 0.9f).friction = 0;
    // Without gravity, and with height and turning locked, a knock can only slide the cycle along
    // the ground, and the drag soon stops it.
    auto& body = cycle.add<Body>(120);
    body.setGravity(false);
    body.setLocks(Body::MoveY | Body::TurnX | Body::TurnY | Body::TurnZ);
    body.setDrag(20);

    cycle.add<AudioSource>(sounds::horn(sounds::Horn::Bell));
    // The angle is worked out from the clip's time, at one full turn in 5 seconds.
    cycle.add<Clips>().clips.push_back({.name = Controls::TurningClip, .pose = [parasol](float time) {
                                            parasol.setLocalEuler({0, 72 * time, 0});
                                        }});
    cycle.add<Controls>();
    everyFrame(cycle, [=] {
        const float pace = cycle.get<Controls>().move1 ? Controls::Pace : 0;
        crank.get<LoopRotate_X>().speed = pace * KmhPerMetreSecond;
        // Distance over radius gives the angle in radians: a metre of travel is 1 / 0.36, or about
        // 159 degrees. At rest the pace is 0, which also sets the rider upright below.
        for (const Wheel& wheel : wheels)
            wheel.model.turn(AxisX * glm::degrees(pace * time::frame() / WheelRadius));
        rider.setLocalEuler({0, 0, pace * std::sin(3.5 * time::now())});
    });
    return cycle;
}

Object buildBicycle(Object parent, const Spot& spot, Color paint) {
    const std::vector<Axle> axles{cycleAxle(0.4f), cycleAxle(RearHub.z)};
    const Object bicycle = parent.addChild("Bicycle").place(spot);
    addHull(bicycle, {.axles = axles, .size = {0.6f, 1.7f, 2}, .mass = 90});

    auto& bike = bicycle.add<BikeController>();
    bike.chassis = bicycle.addChild("Chassis");
    // This tube is the fork. Its upper end repeats the value of `Head` in `frame`, and the two
    // must be changed together.
    addPart(bike.chassis, "Frame",
            frame(paint).color(paint).cylinder({0, 0.9f, 0.15f}, hubsOf(axles[0])[0], 0.03f, 5).build());
    addCyclist(bike.chassis, workClothes(paint));
    const std::vector<Wheel> wheels = addWheels(bike.chassis, axles);
    // Each axle has one wheel, so the first and last wheels are the front and the rear, in the
    // order of `axles`.
    bike.front = wheels.front();
    bike.rear = wheels.back();
    bike.engine = bicycle.addChild("Engine");
    bike.engine.add<AudioSource>();
    bike.topSpeed = 12;
    bike.power = 20;
    bicycle.add<bicycle_p_control>().pedal = addCrank(bike.chassis);
    return bicycle;
}

}  // namespace roadshow
