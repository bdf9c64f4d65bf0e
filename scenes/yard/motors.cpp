/*
 * Builds a garage, a depot and a motorway out of simple meshes, and hangs on them the components
 * that make them move. Several of those work in coordinates of their own, so their objects sit
 * under mounts that shift, turn or magnify the motion to fit the booth. The gear lever and the
 * raised jeep meet in `game().Gera`, which the wheels read every frame. That value and the current
 * level are borrowed through the booth, which gives them back when the visit ends.
 */
#include "core/controls/driving.h"
#include "core/state/game_manager.h"
#include "scenery/fittings.h"
#include "scenery/level_props.h"
#include "scenery/movers.h"
#include "scenery/spinners.h"
#include "scenes/kit/nature.h"
#include "scenes/kit/people.h"
#include "scenes/kit/props.h"
#include "scenes/kit/surfaces.h"
#include "scenes/kit/wiring.h"
#include "scenes/ui/ui_kit.h"
#include "scenes/vehicles/vehicles.h"
#include "scenes/yard/exhibits.h"

namespace roadshow::yard {
namespace {

using namespace palette;

/// Its axle lies along x.
MeshRef spokedWheel(float radius, Color color) {
    MeshBuilder mesh;
    // The shape is drawn for a radius of 1 and scaled here. At a radius of 0.5 the spoke bars, 1.4
    // long, come out at 0.7.
    mesh.at({}, {}, Vec3{radius}).color(Rubber).torus({}, AxisX, 0.8f, 0.22f).color(color);
    return mesh.box({}, {0.15f, 1.4f, 0.2f}).box({}, {0.16f, 0.2f, 1.4f}).build();
}

// The post stands 0.25 behind the hub, out of the visitor's view of the wheel. The mount's quarter
// turn brings the axle from x to z, so the round side faces front, and the wheel's own rotation is
// left free for the component that the caller adds.
Object addBalancedWheel(Object stage, Vec3 hub, float radius, Color color) {
    addPost(stage, {hub.x, 0, hub.z + 0.25f}, hub.y, Slate);
    return addPart(addMount(stage, hub, 90), "Wheel", spokedWheel(radius, color));
}

/// A jeep on a lift. Returns its four wheels and its spare.
Objects addRaisedJeep(Object stage) {
    constexpr float Lift = 0.9f;
    // The lift's column reaches 1 below the bay, which at this scale is 1.15 against a height of
    // 0.9, so it ends under the floor and leaves no gap.
    const Object bay = addMount(stage, {2.4f, Lift, 0}, 245, 1.15f);
    MeshBuilder lift;
    lift.color(Steel)
        .cylinder(-AxisY, AxisY * 0.3f, 0.25f)
        .color(Yellow)
        .box(AxisY * 0.3f, {1.2f, 0.15f, 1.6f});
    addPart(bay, "Lift", lift.build());
    Objects wheels;
    // Wheels are found by the name of the model's direct children, so renaming those parts would
    // leave the list with the spare alone.
    for (const Object part : buildVehicleModel(VehicleKind::Jeep, bay).children())
        if (part.name() == "Wheel") wheels.push_back(part);
    // Squaring the gear makes the sign irrelevant and the spin grow quickly: gears 2 and -2 both
    // give 480 a second, and gear 0 stops the wheels.
    for (const Object wheel : wheels)
        everyFrame(wheel, [wheel] { wheel.turn(AxisX * (game().Gera * game().Gera * 120 * time::frame())); });

    const float roof = vehicleInfo(VehicleKind::Jeep).size.y;
    // The spare joins after the loop, so it does not spin with the gear. A quarter turn about z
    // stands its axle upright and lays it flat on the roof.
    wheels.push_back(
        addPart(bay, "Spare", spokedWheel(0.45f, White), {0, roof + 0.08f, -0.5f}).setLocalEuler({0, 0, 90}));
    return wheels;
}

void addGearLever(const Booth& booth) {
    // Starting in gear 0 keeps the jeep's wheels still and the signs hidden until the lever is
    // moved.
    booth.borrow(game().Gera, 0);
    const Object lever =
        ui::slider(booth.controls, "Gear lever", {-2, 0.8f}, {.length = 3}, {booth.controls, "down"});
    const auto sign = [&](const char* words) {
        // Both signs share one place and start at scale zero, so neither shows until it is given a
        // size.
        return ui::title(booth.controls, words, {-2, 1.6f}, 0.4f, ui::Gold).setLocalScale(0);
    };
    const Object signs = ui::group(booth.controls, "Gear signs");
    booth.controls.add<grea>().controls = {sign("HIGH").setParent(signs), sign("LOW").setParent(signs),
                                           lever};
    // The group is switched apart from the signs' own scales: in gear 0 neither can be seen,
    // whatever its size.
    showWhile(booth.controls, signs, [] { return game().Gera != 0; });
}

void addRefuseLorry(Object stage) {
    const Object lorry = addMount(stage, {-2.6f, 0, -0.6f}, 100, 0.85f);
    MeshBuilder chassis;
    for (const float z : {-1.2f, 1.7f}) chassis.at({0.95f, 0.5f, z}).append(spokedWheel(0.5f, White));
    // The bare `at()` ends the wheels' placement, so that what follows is in the lorry's
    // coordinates. `mirrorX` then doubles the two wheels and the side window; parts on the centre
    // line come after it.
    chassis.at().color(Glass).box({0.97f, 1.9f, 1.9f}, {0.1f, 0.6f, 0.9f}).mirrorX();
    chassis.box({0, 1.9f, 2.58f}, {1.6f, 0.65f, 0.1f})
        .color(Charcoal)
        .box({0, 0.7f, 0.2f}, {1.6f, 0.35f, 4.4f});
    addPart(lorry, "Chassis",
            chassis.color(White).bevelledBox({0, 1.6f, 1.85f}, {2, 1.6f, 1.5f}, 0.15f).build());

    // The lids' hinges rest a quarter turn from upright, which their children undo.
    const Object body =
        addPart(lorry.addChild("dhakan1", {0, 0.9f, -2}), "Body",
                MeshBuilder().color(Green).bevelledBox({0, 0.9f, 1.5f}, {2, 1.8f, 3}, 0.12f).build());
    body.setLocalEuler({90, 0, 0});
    // The second hinge lies on the body's top rear edge, 1.8 up, and the tailgate hangs 1.7 down
    // from it, so turning the hinge swings the gate open from above.
    addPart(body.addChild("dhakan2", {0, 1.8f, 0}), "Tailgate",
            MeshBuilder().color(Yellow).box({0, -0.85f, -0.08f}, {1.9f, 1.7f, 0.16f}).build())
        .setLocalEuler({-90, 0, 0});
    lorry.add<animation_drop_garbage>();
}

void addCrane(Object stage, Vec3 foot) {
    constexpr float Height = 4.1f;
    addScenery(stage, MeshBuilder().color(Orange).block({}, {0.35f, Height, 0.35f}).build(), {foot});
    MeshBuilder jib;
    // The origin is at the mast, with the beam running from -2.4 to 0.8, so turning the jib about
    // its own origin slews it round the mast.
    jib.color(Orange)
        .box({-0.8f, 0, 0}, {3.2f, 0.25f, 0.25f})
        .color(Slate)
        .box({0.7f, -0.1f, 0}, Vec3{0.55f});
    jib.cylinder({-2.2f, 0, 0}, {-2.2f, -1, 0}, 0.03f, 4)
        .at({-2.2f, -1.5f, 0}, {}, Vec3{0.6f})
        .append(props::barrel().mesh);
    auto& slew = addPart(stage, "Jib", jib.build(), foot + AxisY * Height).add<moveTOO>();
    slew.value = -150;
    slew.ThatValueTime = 8;
}

void addDrumAndHoist(Object stage) {
    MeshBuilder drum;
    // The white bars are 1.45 thick against a drum 1.4 across. They stand slightly proud of it,
    // which makes the turning visible.
    drum.color(Blue).cylinder({-0.8f, 0, 0}, {0.8f, 0, 0}, 0.7f).color(White).box({}, {1.3f, 1.45f, 0.25f});
    addPart(stage, "Drum", drum.box({}, {1.3f, 0.25f, 1.45f}).build(), {2.2f, 1.1f, -0.3f}).add<looproat>();
    for (const float x : {1.3f, 3.1f}) addPost(stage, {x, 0, -0.3f}, 1.2f, Slate);

    // Each crate leaves one housing and ends in the other, where it is not seen to start over.
    MeshBuilder shaft;
    shaft.color(Steel).block({0.65f, 0, 0}, {0.1f, 4, 0.1f}).mirrorX();
    shaft.color(Red).block({}, {1.5f, 1.05f, 1.3f}).block(AxisY * 3.95f, {1.5f, 1.1f, 1.3f});
    const Object hoist = addMount(stage, {4.8f, 0, 1.8f}, 0, 0.8f);
    addPart(hoist, "Shaft", shaft.build());
    addPart(hoist, "Load", props::crate().mesh).add<looproat1>();
}

void addParachute(const Booth& booth) {
    // It sinks 3 mm a second, and only in some levels.
    constexpr float Magnified = 100;
    // The loan sets the level to 2 for the visit.
    booth.borrow(game().i_CurrentLevel, 2);
    MeshBuilder mesh;
    mesh.append(props::crate().mesh).color(White).beam({0.4f, 1, 0}, {1.2f, 2.3f, 0}, Vec2{0.05f}).mirrorX();
    mesh.color(Pink).lathe(AxisY * 2.3f, AxisY, {{1.4f, 0}, {1, 0.6f}, {0, 0.9f}});
    // Under a mount of scale 100, a fall of 3 mm a second becomes 0.3 m, and the start at 0.03 is
    // 3 m up. The parcel's own scale divides the 100 out again, leaving it at 0.55 of its modelled
    // size.
    addPart(addMount(booth.stage, {0.4f, 0, -2.4f}, 0, Magnified), "Parcel", mesh.build(), AxisY * 0.03f)
        .setLocalScale(0.55f / Magnified)
        .add<updown>();
}

void addBarrier(Object stage, Vec3 foot) {
    addScenery(stage, MeshBuilder().color(Yellow).block({}, {0.4f, 1, 0.4f}).build(), {foot});
    MeshBuilder arm;
    // The bands run away from the origin, the first from 0 to -0.4 and the last from -2 to -2.4,
    // so the arm turns about its end at the post. The mount points it towards -x, into the booth.
    for (int band = 0; band < 6; ++band)
        arm.color(band % 2 ? White : Red).box({0, 0, -0.2f - 0.4f * band}, {0.12f, 0.16f, 0.4f});
    addPart(addMount(stage, foot + AxisY * 0.85f, 90), "Barrier", arm.build()).add<updown1>();
}

/// A lane from one tunnel to the other, which ends where its traffic is bound.
template <class Traffic>
void addLane(Object stage, float z, VehicleKind kind, float headStart = 0) {
    constexpr float Scale = 0.4f, Length = 25;
    const Object lane = addMount(stage, {0, 0.05f, z}, 90, Scale);
    const auto& traffic = lane.add<Traffic>();
    // Whatever the destination, this shift puts it at x = 5: 0.4 * (12.5 - d) + 0.4 * d. The
    // start, 25 back along the lane, falls at x = -5. A head start of 5 moves the vehicle 2 m on,
    // to x = -3.
    lane.setLocalPosition(lane.localPosition() + AxisX * Scale * (Length / 2 - traffic.destination));
    buildVehicleProp(kind, lane)
        .setName(std::string{traffic.vehicle})
        .setLocalPosition(AxisZ * (traffic.destination - Length + headStart));
    addPatch(stage, Surface::Asphalt, {AxisZ * z}, {Floor.x - 1, 1.5f}, 2);
}

}  // namespace

void buildGarage(const Booth& booth) {
    const Object stage = booth.stage;
    addBalancedWheel(stage, {-4.6f, 1.5f, -1}, 0.9f, Yellow).add<MOVETRYE>();
    addBalancedWheel(stage, {-3.2f, 3, 1}, 0.8f, Red).add<cartrye>();
    const Object small = addBalancedWheel(stage, {-2, 1.3f, -1.5f}, 0.6f, Green);
    small.add<TyreRotation>();
    small.add<tuktukwhell>();
    addPerson(stage, {{-0.6f, 0, 1.5f}, 130}, {3, Outfit::Worker});
    put(stage, ghost(props::tyreStack()), {{-5, 0, 2.8f}});
    // The toolbox drops itself off beside the lift.
    MeshBuilder toolbox;
    toolbox.color(Red).block({}, {1, 0.5f, 0.5f}).color(Chrome).block(AxisY * 0.5f, {0.5f, 0.08f, 0.08f});
    addPart(addMount(stage, {2, 0.452f, -4.3f}), "Toolbox", toolbox.build()).add<downpos>();

    // `ok` gets the four wheels and the spare. It sits on the stage because the button below sends
    // its message there.
    stage.add<ok>().trye = addRaisedJeep(stage);
    booth.addButton("Tyres off", 2.2f, [stage] { stage.send("end"); });
    addGearLever(booth);
}

void buildDepot(const Booth& booth) {
    addRefuseLorry(booth.stage);
    addCrane(booth.stage, {0.8f, 0, 1.6f});
    addDrumAndHoist(booth.stage);
    addParachute(booth);
    addBarrier(booth.stage, {5, 0, -3});
}

void buildMotorway(const Booth& booth) {
    const Object stage = booth.stage;
    booth.lookFrom({0, 5.8f, -12}, {0, 2.8f, 0});
    addPatch(stage, Surface::Grass, {}, Floor - 0.3f);
    addLane<carsmove1>(stage, -2.6f, VehicleKind::SportsCar);
    addLane<carmove2>(stage, -0.9f, VehicleKind::Hatchback);
    addLane<CYCLEMOVE>(stage, 0.8f, VehicleKind::Van, 5);
    MeshBuilder tunnels;
    tunnels.color(Brick)
        .block({4.95f, 0, -0.9f}, {2, 1.4f, 5.6f})
        .color(Grass)
        .roof({4.95f, 1.65f, -0.9f}, {2, 0.5f, 5.6f});
    // The black mouths stand 0.02 in front of the brick at x = 3.95, so the two surfaces do not
    // coincide. The lanes end at x = 5 and -5, inside the tunnels, where a vehicle can start over
    // unseen.
    for (const float z : {-2.6f, -0.9f, 0.8f})
        tunnels.color(Black).panel({3.93f, 0.6f, z}, -AxisX, {1.4f, 1.2f});
    addScenery(stage, tunnels.mirrorX().build());
    for (int tree = 0; tree < 4; ++tree)
        put(stage, ghost(nature::tree(tree)), {{-4.5f + 1.6f * tree, 0, 2.7f}}, 0.35f);
    put(stage, ghost(props::billboard("Seafront  >", Blue, {5, 1.6f})), {{2.8f, 0, 2.6f}, Outwards}, 0.7f)
        .add<direction>();
}

}  // namespace roadshow::yard
