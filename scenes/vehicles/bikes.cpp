// Everything that is ridden astride.
#include "scenes/vehicles/coachwork.h"

namespace roadshow::designs {
namespace {

using namespace palette;

/// Fork legs from the front hub up to the steering head, and a handlebar from there out to the grips.
Coachwork forkOf(const Axle& front, Vec3 head, Vec3 grip, Color legs) {
    // `aside` keeps the legs 0.04 clear of the tyre's sides: a tyre 0.14 wide, as on the scooter,
    // puts them at x = 0.11. The hub stands one wheel radius above the ground.
    const Vec3 aside = AxisX * (front.width / 2 + 0.04f), hub{0, front.radius, front.z};
    const Vec3 inner = grip - AxisX * 0.09f;
    Coachwork fork(legs, {});
    // The chrome tube runs the whole way, and a thicker sleeve covers its upper 60 percent, so
    // chrome shows only near the hub. The black grip runs from 0.09 inside the hand to 0.08
    // outside it. Callers pass the rider's hand as `grip`, so moving the hand in a posture moves
    // the bar with it.
    fork.paired(MeshBuilder()
                    .color(Chrome)
                    .cylinder(hub + aside, head + aside, 0.024f, 5)
                    .color(legs)
                    .cylinder(glm::mix(hub, head, 0.4f) + aside, head + aside, 0.036f, 6)
                    .color(Steel)
                    .cylinder(head + aside * 0.4f, inner, 0.02f, 5)
                    .color(Black)
                    .cylinder(inner, grip + AxisX * 0.08f, 0.027f, 5));
    fork.color(Charcoal).box(head, {aside.x * 2 + 0.08f, 0.05f, 0.1f});
    return fork;
}

// `foot` is where the stalk begins at positive x; the other mirror comes from `paired`. The glass
// faces the rider and lies 0.005 behind its shell, which is 0.03 deep, while the glass is set back
// 0.02 from its centre.
void addMirrors(Coachwork& model, Vec3 foot, Color shell) {
    const Vec3 glass = foot + Vec3{0.12f, 0.18f, 0.02f};
    model.paired(MeshBuilder()
                     .color(shell)
                     .cylinder(foot, glass, 0.012f, 3)
                     .box(glass, {0.13f, 0.08f, 0.03f})
                     .color(SkyBlue)
                     .panel(glass - AxisZ * 0.02f, -AxisZ, {0.1f, 0.055f}));
}

// Draws a single lamp and mirrors nothing, so a lamp on the centre line is given x = 0. The shell
// ends 0.015 wider than the glass and leaves a rim round it.
void addRoundLamp(MeshBuilder& model, Vec3 lens, float radius, Color shell) {
    model.color(shell).cone(lens - AxisZ * 0.17f, lens, radius * 0.6f, radius + 0.015f);
    model.color(HeadLight, 1).cone(lens, lens + AxisZ * 0.03f, radius, radius * 0.5f);
}

/// The lamp, the indicators and the number plate that the player follows all game.
void addTail(Coachwork& model, Vec3 lamp, float width) {
    model.color(TailLight, 1).box(lamp, {width, 0.07f, 0.07f});
    // The bracket leans back as it falls. The cream plate lies behind it, by 0.05 at the plate's
    // top and 0.02 at its foot, so that it shows from the rear.
    model.color(Black).beam(lamp + Vec3{0, -0.03f, 0.06f}, lamp - Vec3{0, 0.2f, 0.05f}, {0.08f, 0.02f});
    model.color(Cream, 0.4f).beam(lamp - Vec3{0, 0.09f, 0.03f}, lamp - Vec3{0, 0.2f, 0.07f}, {0.17f, 0.015f});
    model.paired(MeshBuilder()
                     .color(Indicator, 0.5f)
                     .box(lamp + Vec3{width / 2 + 0.04f, -0.06f, 0}, {0.07f, 0.04f, 0.04f}));
}

// Works on a whole frame or on a half that is still to be mirrored, and returns the builder so
// that the call can stand inside `paired`. `from` and `mouth` must differ, since the direction
// comes from their difference. The builder is left black, so the next shape needs its own colour.
MeshBuilder& addSilencer(MeshBuilder& model, Vec3 from, Vec3 mouth, float radius, Color metal) {
    const Vec3 along = unit(mouth - from);
    model.color(metal).cone(from, mouth, radius * 0.65f, radius, 7);
    // The opening lies 0.004 beyond the mouth to keep the two faces from flickering, and at 0.65
    // of the radius it leaves a ring of metal.
    return model.color(Black).disc(mouth + along * 0.004f, along, radius * 0.65f, 7);
}

/// A crankcase with a finned cylinder for each tilt given.
void addEngine(MeshBuilder& model, Vec3 centre, float width, std::initializer_list<float> tilts) {
    model.color(Charcoal).bevelledBox(centre, {width, 0.24f, 0.46f}, 0.06f);
    model.color(Steel).cylinder(centre - AxisX * (width / 2 + 0.02f), centre + AxisX * (width / 2 + 0.02f),
                                0.085f);
    for (float tilt : tilts) {
        // From here places are counted from the crankcase's centre, along a cylinder tipped by
        // `tilt` degrees. The cruiser's {-26, 26} makes a V of 52 degrees; the dirt bike's {12} is
        // a single leaning cylinder.
        model.at(centre, {tilt, 0, 0})
            .color(Black)
            .block({0, 0.1f, 0}, {width * 0.6f, 0.2f, 0.13f})
            .color(Steel);
        for (float y : {0.17f, 0.23f, 0.29f}) model.box({0, y, 0}, {width * 0.8f, 0.03f, 0.18f});
    }
    // Returns to the bike's own axes. Without this, whatever the caller adds next would be tilted
    // with the last cylinder.
    model.at();
}

/// The swinging arm, its spring, and the footrests.
void addRearEnd(Coachwork& model, const Axle& rear, Vec3 foot, Color spring) {
    // The arm passes 0.035 outside the tyre: a width of 0.27, as on the superbike, puts it at x =
    // 0.17. The peg is 0.09 below the foot, so the posture also places the footrests.
    const Vec3 hub{rear.width / 2 + 0.035f, rear.radius, rear.z}, peg = foot + Vec3{0, -0.09f, 0.04f};
    model.paired(MeshBuilder()
                     .color(Steel)
                     .beam(hub, {hub.x, 0.4f, -0.12f}, {0.04f, 0.08f})
                     .color(spring)
                     .cylinder(hub + AxisZ * 0.12f, hub + Vec3{-0.02f, 0.42f, 0.3f}, 0.032f, 5)
                     .color(Black)
                     .cylinder({0, peg.y, peg.z}, peg + AxisX * 0.07f, 0.02f, 4));
}

// Frame and fork end up as separate meshes, and a part belongs to whichever builder it was added
// to. Both have to be complete before this call, which only reads them.
VehicleDesign assemble(const Coachwork& frame, const Coachwork& fork, const Posture& rider) {
    VehicleDesign design = frame.finish();
    design.fork = fork.build();
    design.rider = rider;
    return design;
}

}  // namespace

VehicleDesign scooter(Color paint) {
    // Both axles have a track of 0, which means a wheel on the centre line. `mudguards` then draws
    // one guard and no mirror image.
    const Axle front{0.68f, 0, 0.25f, 0.14f, true, WheelStyle::Cast};
    const Axle rear{-0.62f, 0, 0.25f, 0.18f, false, WheelStyle::Cast};
    const Posture rider{{0, 0.92f, -0.3f},
                        {0.29f, 1.1f, 0.33f},
                        {0.15f, 0.36f, 0.14f},
                        {.jacket = Orange, .trim = White, .trousers = Navy, .hat = White}};

    Coachwork frame(paint, {front, rear});
    // A station is z, half width, bottom and top. The seat's underside at 0.72 is sunk into the
    // body, whose top is 0.76 at z = -0.5, so that no gap shows between them.
    frame
        .pod(paint, {{-1.02f, 0.1f, 0.5f, 0.66f},
                     {-0.86f, 0.25f, 0.38f, 0.74f},
                     {-0.5f, 0.3f, 0.3f, 0.76f},
                     {-0.18f, 0.19f, 0.24f, 0.74f},
                     {-0.08f, 0.14f, 0.24f, 0.55f}})
        .pod(DarkWood, {{-0.84f, 0.12f, 0.72f, 0.81f},
                        {-0.7f, 0.18f, 0.72f, 0.87f},
                        {-0.3f, 0.18f, 0.72f, 0.84f},
                        {-0.1f, 0.09f, 0.72f, 0.8f}})
        .pod(paint, {{0.4f, 0.27f, 0.24f, 0.96f}, {0.48f, 0.26f, 0.36f, 0.98f}, {0.62f, 0.08f, 0.56f, 0.9f}})
        .paired(MeshBuilder()
                    .color(Chrome)
                    .cylinder({0.13f, 0.74f, -0.8f}, {0.11f, 0.85f, -1.06f}, 0.015f, 4)
                    .cylinder({0, 0.85f, -1.06f}, {0.12f, 0.85f, -1.06f}, 0.015f, 4)
                    .color(Cream)
                    .beam({0.295f, 0.54f, -0.5f}, {0.25f, 0.56f, -0.86f}, {0.025f, 0.05f}));
    frame.color(paint).box({0, 0.23f, 0.14f}, {0.48f, 0.06f, 0.6f});
    frame.color(Charcoal).box({0, 0.265f, 0.15f}, {0.42f, 0.02f, 0.46f});
    addSilencer(frame, {0.17f, 0.24f, -0.4f}, {0.2f, 0.3f, -0.95f}, 0.06f, Chrome);
    addTail(frame, {0, 0.62f, -1.03f}, 0.16f);

    Coachwork fork = forkOf(front, {0, 1.04f, 0.42f}, rider.hand, paint);
    // The angles are counted from the top of the wheel, negative towards the tail, so this guard
    // reaches 70 degrees back and 65 forward.
    fork.mudguards(front, -70, 65, paint)
        .pod(paint, {{0.32f, 0.2f, 1.04f, 1.13f}, {0.48f, 0.12f, 1.0f, 1.17f}});
    addRoundLamp(fork, {0, 1.09f, 0.55f}, 0.085f, Chrome);
    addMirrors(fork, {0.2f, 1.1f, 0.38f}, Chrome);
    return assemble(frame, fork, rider);
}

VehicleDesign dirtBike(Color paint) {
    const Axle front{0.8f, 0, 0.38f, 0.13f, true, WheelStyle::Knobbly};
    const Axle rear{-0.7f, 0, 0.36f, 0.18f, false, WheelStyle::Knobbly};
    // The paint is passed on to the rider's trim and hat, so that they match whatever colour the
    // bike gets.
    const Posture rider{
        {0, 1.06f, -0.24f},
        {0.36f, 1.24f, 0.36f},
        {0.23f, 0.47f, -0.08f},
        {.jacket = White, .trim = paint, .trousers = Purple, .hat = paint, .head = Headgear::Peaked}};

    Coachwork frame(paint, {front, rear});
    frame
        .pod(paint, {{-1.12f, 0.07f, 1.0f, 1.03f}, {-0.7f, 0.13f, 0.87f, 0.97f}, {-0.4f, 0.13f, 0.8f, 0.92f}})
        .pod(White, {{-0.72f, 0.15f, 0.8f, 0.92f}, {-0.4f, 0.17f, 0.62f, 0.92f}, {-0.1f, 0.13f, 0.6f, 0.9f}})
        .pod(paint, {{-0.1f, 0.12f, 0.76f, 0.92f}, {0.22f, 0.2f, 0.66f, 1.02f}, {0.48f, 0.2f, 0.84f, 1.02f}})
        .pod(Black,
             {{-0.68f, 0.09f, 0.92f, 1.0f}, {-0.25f, 0.12f, 0.88f, 0.98f}, {0.2f, 0.07f, 0.95f, 1.04f}})
        .paired(MeshBuilder().color(Steel).cylinder({0.04f, 1, 0.46f}, {0.09f, 0.36f, 0.26f}, 0.025f, 5));
    addEngine(frame, {0, 0.46f, 0.04f}, 0.26f, {12});
    addRearEnd(frame, rear, rider.foot, Yellow);
    addSilencer(frame, {0.17f, 0.68f, -0.35f}, {0.19f, 0.85f, -0.95f}, 0.065f, Chrome);
    addTail(frame, {0, 0.96f, -1.06f}, 0.1f);

    Coachwork fork = forkOf(front, {0, 1.14f, 0.46f}, rider.hand, Gold);
    // The front guard is a pod set high, in place of `mudguards` close to the tyre. The wheel's
    // top is at 0.76, and the pod's underside is nowhere below 0.8.
    fork.pod(paint, {{0.42f, 0.07f, 0.8f, 0.84f}, {0.72f, 0.11f, 0.88f, 0.95f}, {1.12f, 0.07f, 0.87f, 0.9f}})
        .paired(MeshBuilder().color(paint).box(rider.hand + AxisZ * 0.09f, {0.19f, 0.08f, 0.03f}));
    fork.color(White).beam({0, 0.95f, 0.62f}, {0, 1.22f, 0.52f}, {0.25f, 0.04f});
    fork.color(HeadLight, 1).box({0, 1.04f, 0.61f}, {0.14f, 0.08f, 0.05f});
    return assemble(frame, fork, rider);
}

VehicleDesign cruiser(Color paint) {
    const Axle front{1.02f, 0, 0.35f, 0.15f, true, WheelStyle::Spoked};
    const Axle rear{-0.76f, 0, 0.33f, 0.28f, false, WheelStyle::Spoked};
    const Posture rider{
        {0, 0.77f, -0.34f},
        {0.38f, 1.22f, 0.2f},
        {0.29f, 0.4f, 0.32f},
        {.jacket = Charcoal, .trim = Orange, .trousers = Blue, .hat = Black, .head = Headgear::Open}};

    Coachwork frame(paint, {front, rear});
    // The last pod is a saddlebag, which `pod` mirrors because its offset is not 0. With an offset
    // of 0.28 and a half width of 0.1 its inner side is at 0.18, just clear of the mudguard, which
    // ends at 0.28 / 2 + 0.035 = 0.175.
    frame.mudguards(rear, -95, 50, paint)
        .pod(paint, {{-0.12f, 0.07f, 0.68f, 0.76f},
                     {0.15f, 0.19f, 0.68f, 0.92f},
                     {0.38f, 0.2f, 0.72f, 0.98f},
                     {0.52f, 0.1f, 0.8f, 0.94f}})
        .pod(DarkWood,
             {{-0.62f, 0.16f, 0.68f, 0.82f}, {-0.48f, 0.22f, 0.58f, 0.71f}, {-0.1f, 0.1f, 0.6f, 0.71f}})
        .pod(DarkWood,
             {{-1.08f, 0.07f, 0.44f, 0.66f}, {-1.0f, 0.1f, 0.38f, 0.69f}, {-0.58f, 0.1f, 0.38f, 0.69f}},
             0.28f);
    MeshBuilder half;
    half.color(Black).cylinder({0.03f, 0.92f, 0.55f}, {0.1f, 0.22f, 0.42f}, 0.028f, 5);
    // The strip sits on the saddlebag's outer side, at 0.28 + 0.1 = 0.38. That side is upright
    // from 0.473 to 0.603, which takes in the strip's 0.54 to 0.58.
    half.color(Chrome).box({0.38f, 0.56f, -0.8f}, {0.015f, 0.04f, 0.34f});
    // `addSilencer` adds to `half` and hands it back, so the tube, the strip and the silencer are
    // all mirrored by one call.
    frame.paired(addSilencer(half, {0.2f, 0.26f, 0.2f}, {0.26f, 0.29f, -1.2f}, 0.06f, Chrome));
    frame.color(Black).box({0, 0.46f, -0.27f}, {0.24f, 0.3f, 0.26f});
    addEngine(frame, {0, 0.35f, 0.12f}, 0.34f, {-26, 26});
    addRearEnd(frame, rear, rider.foot, Chrome);
    addTail(frame, {0, 0.62f, -1.09f}, 0.15f);

    // The head is 0.48 behind the hub and 0.65 above it, a rake of about 36 degrees. The street
    // bike has about 21.
    Coachwork fork = forkOf(front, {0, 1.0f, 0.54f}, rider.hand, Chrome);
    fork.mudguards(front, -65, 45, paint);
    addRoundLamp(fork, {0, 0.93f, 0.8f}, 0.11f, Chrome);
    addMirrors(fork, {0.28f, 1.2f, 0.24f}, Chrome);
    return assemble(frame, fork, rider);
}

VehicleDesign streetBike(Color paint) {
    const Axle front{0.75f, 0, 0.33f, 0.15f, true, WheelStyle::Cast};
    const Axle rear{-0.7f, 0, 0.33f, 0.23f, false, WheelStyle::Cast};
    const Posture rider{{0, 0.95f, -0.3f},
                        {0.32f, 1.09f, 0.38f},
                        {0.24f, 0.44f, -0.2f},
                        {.jacket = Navy, .trim = Yellow, .trousers = Charcoal, .hat = Yellow}};

    Coachwork frame(paint, {front, rear});
    frame
        .pod(paint, {{-0.14f, 0.11f, 0.74f, 0.9f},
                     {0.08f, 0.21f, 0.72f, 1.06f},
                     {0.32f, 0.24f, 0.7f, 1.05f},
                     {0.52f, 0.17f, 0.76f, 0.92f}})
        .pod(paint,
             {{-1.0f, 0.08f, 0.92f, 1.0f}, {-0.65f, 0.18f, 0.78f, 0.96f}, {-0.2f, 0.13f, 0.66f, 0.82f}})
        .pod(Black, {{-0.85f, 0.08f, 0.94f, 1.02f},
                     {-0.58f, 0.15f, 0.86f, 0.99f},
                     {-0.45f, 0.17f, 0.8f, 0.89f},
                     {-0.1f, 0.11f, 0.78f, 0.88f}})
        .pod(paint, {{-0.15f, 0.14f, 0.18f, 0.27f}, {0.36f, 0.17f, 0.17f, 0.36f}});
    MeshBuilder half;
    half.color(Red);
    const std::array<Vec3, 5> trellis{{{0.14f, 0.8f, 0.46f},
                                       {0.2f, 0.54f, 0.24f},
                                       {0.21f, 0.74f, 0.1f},
                                       {0.19f, 0.48f, -0.12f},
                                       {0.14f, 0.74f, -0.3f}}};
    for (std::size_t i = 1; i < trellis.size(); ++i) half.cylinder(trellis[i - 1], trellis[i], 0.022f, 4);
    frame.paired(addSilencer(half, {0.19f, 0.28f, -0.3f}, {0.24f, 0.54f, -0.9f}, 0.075f, Steel));
    addEngine(frame, {0, 0.41f, 0.06f}, 0.36f, {22});
    addRearEnd(frame, rear, rider.foot, Yellow);
    addTail(frame, {0, 0.95f, -1.01f}, 0.16f);

    Coachwork fork = forkOf(front, {0, 1.02f, 0.48f}, rider.hand, Gold);
    // With a gap of 0.03 the guard's edges come down to 0.33, level with the tread. They do not
    // cut the tyre, as they lie 0.035 outside its sides.
    fork.mudguards(front, -45, 40, paint, 0.03f)
        .pod(paint, {{0.5f, 0.1f, 1.0f, 1.16f}, {0.68f, 0.09f, 0.98f, 1.03f}});
    addRoundLamp(fork, {0, 0.91f, 0.71f}, 0.1f, Black);
    addMirrors(fork, {0.22f, 1.08f, 0.42f}, Black);
    return assemble(frame, fork, rider);
}

VehicleDesign superbike(Color paint) {
    const Axle front{0.76f, 0, 0.33f, 0.16f, true, WheelStyle::Cast};
    const Axle rear{-0.72f, 0, 0.34f, 0.27f, false, WheelStyle::Cast};
    const Posture rider{{0, 0.98f, -0.36f},
                        {0.27f, 0.96f, 0.42f},
                        {0.25f, 0.5f, -0.34f},
                        {.jacket = White, .trim = paint, .trousers = Black, .hat = paint}};

    Coachwork frame(paint, {front, rear});
    frame.pod(paint, {{-0.2f, 0.12f, 0.72f, 0.9f}, {0.02f, 0.2f, 0.72f, 1.05f}, {0.34f, 0.17f, 0.72f, 1.0f}})
        .pod(paint, {{-0.12f, 0.18f, 0.3f, 0.6f},
                     {0.2f, 0.27f, 0.28f, 0.84f},
                     {0.42f, 0.28f, 0.3f, 0.88f},
                     {0.6f, 0.25f, 0.66f, 0.9f}})
        .pod(White, {{-0.32f, 0.13f, 0.17f, 0.3f}, {0.1f, 0.23f, 0.15f, 0.42f}, {0.4f, 0.24f, 0.16f, 0.46f}})
        .pod(paint, {{0.52f, 0.27f, 0.7f, 1.02f}, {0.78f, 0.22f, 0.73f, 0.97f}, {1.02f, 0.06f, 0.77f, 0.83f}})
        .pod(WindowGlass, {{0.48f, 0.17f, 0.98f, 1.17f}, {0.82f, 0.11f, 0.88f, 0.96f}})
        .pod(paint, {{-1.08f, 0.08f, 1.02f, 1.1f},
                     {-0.72f, 0.2f, 0.86f, 1.1f},
                     {-0.56f, 0.19f, 0.78f, 1.04f},
                     {-0.5f, 0.17f, 0.76f, 0.88f},
                     {-0.15f, 0.14f, 0.55f, 0.84f}})
        .pod(Black, {{-0.54f, 0.16f, 0.84f, 0.92f}, {-0.15f, 0.12f, 0.82f, 0.9f}});
    MeshBuilder half;
    half.color(HeadLight, 1).beam({0.07f, 0.83f, 0.98f}, {0.18f, 0.88f, 0.82f}, {0.07f, 0.05f});
    half.color(White).beam({0.275f, 0.5f, 0.2f}, {0.28f, 0.68f, 0.42f}, {0.015f, 0.09f});
    frame.paired(addSilencer(half, {0.12f, 0.7f, -0.5f}, {0.13f, 0.87f, -1.02f}, 0.07f, Steel));
    frame.color(White).beam({0, 1.1f, -0.72f}, {0, 1.1f, -1.07f}, {0.07f, 0.012f});
    // These mirrors go on the frame, with the fairing. The scooter, the cruiser and the street
    // bike carry theirs on the fork.
    addMirrors(frame, {0.22f, 0.9f, 0.62f}, paint);
    addRearEnd(frame, rear, rider.foot, Gold);
    addTail(frame, {0, 1.05f, -1.09f}, 0.17f);

    Coachwork fork = forkOf(front, {0, 0.95f, 0.47f}, rider.hand, Gold);
    fork.mudguards(front, -40, 45, paint, 0.02f);
    return assemble(frame, fork, rider);
}

VehicleDesign quad(Color paint) {
    // Its wheels are in the open, and need no bulge to be seen.
    const auto axles = fourWheels(0.66f, -0.62f, 0.62f, 0.33f, 0.3f, WheelStyle::OffRoad, 0);
    const Posture rider{
        {0, 1.0f, -0.26f},
        {0.34f, 1.2f, 0.32f},
        {0.33f, 0.44f, -0.02f},
        {.jacket = Blue, .trim = White, .trousers = Navy, .hat = Yellow, .head = Headgear::Peaked}};

    Coachwork frame(paint, axles);
    // `fourWheels` returns the front axle first. The front guards reach further back than forward
    // and the rear ones further forward than back, so both cover the side nearer the rider's feet.
    frame.mudguards(axles[0], -75, 50, paint, 0.1f)
        .mudguards(axles[1], -55, 75, paint, 0.1f)
        .pod(paint, {{-1.0f, 0.36f, 0.58f, 0.78f},
                     {-0.45f, 0.42f, 0.55f, 0.82f},
                     {-0.2f, 0.2f, 0.5f, 0.82f},
                     {0.25f, 0.22f, 0.5f, 1.0f},
                     {0.55f, 0.42f, 0.55f, 0.86f},
                     {1.02f, 0.32f, 0.52f, 0.74f}})
        .pod(Black, {{-0.68f, 0.17f, 0.8f, 0.94f}, {-0.3f, 0.2f, 0.8f, 0.92f}, {0.08f, 0.11f, 0.84f, 0.96f}});
    MeshBuilder half;
    half.color(Charcoal)
        .box({0.32f, 0.33f, 0.02f}, {0.5f, 0.05f, 0.55f})
        .box({0.36f, 0.87f, -0.84f}, {0.04f, 0.1f, 0.36f})
        .cylinder({0.2f, 0.32f, 0.98f}, {0.22f, 0.6f, 1.1f}, 0.025f, 5)
        .cylinder({0, 0.95f, 0.42f}, {0.03f, 1.16f, 0.36f}, 0.03f, 5)
        .cylinder({0, 1.15f, 0.37f}, rider.hand + AxisX * 0.08f, 0.025f, 5);
    half.color(HeadLight, 1).box({0.17f, 0.65f, 1.02f}, {0.17f, 0.08f, 0.04f});
    half.color(TailLight, 1).box({0.2f, 0.69f, -1.0f}, {0.17f, 0.08f, 0.04f});
    // The charcoal set here also colours the racks, the axles and the short bar at the tail, up to
    // the chrome sphere.
    frame.paired(half).color(Charcoal).box({0, 0.42f, 0}, {0.42f, 0.3f, 1.8f});
    for (float z : {-1.0f, -0.86f, -0.72f}) frame.box({0, 0.9f, z}, {0.72f, 0.03f, 0.04f});
    // `track` is the distance between the wheels' centres, here 2 * 0.62 - 0.3 + 0.08 = 1.02, so a
    // beam ends in the middle of each wheel.
    for (const Axle& axle : axles) frame.box({0, axle.radius, axle.z}, {axle.track, 0.08f, 0.08f});
    frame.box({0, 0.36f, -1.0f}, {0.07f, 0.05f, 0.3f}).color(Chrome).sphere({0, 0.42f, -1.12f}, 0.045f, 6);

    // With no fork the handlebar is part of the body, and `design.fork` is left as `finish` gives
    // it.
    VehicleDesign design = frame.finish();
    design.rider = rider;
    return design;
}

}  // namespace roadshow::designs
