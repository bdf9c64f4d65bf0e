// Vehicles that carry goods and fares.
#include "scenes/vehicles/coachwork.h"

namespace roadshow::designs {

using namespace palette;
using enum Coachwork::End;

namespace {

/// A striped awning with a scalloped hem. It stops short of the tail, so that the passengers show from
/// behind.
MeshRef tukTukCanopy() {
    // The constants fix the outline; seven stripes of 0.19 make an awning 1.33 wide.
    constexpr float Glow = 0.35f, Rear = -0.92f, Front = 0.98f, Eaves = 1.72f, StripeWidth = 0.19f;
    MeshBuilder mesh;
    for (int stripe = -3; stripe <= 3; ++stripe) {
        // The roof falls away with the square of the distance from the middle: 1.88 at the centre
        // and 1.88 - 0.009 * 9 = 1.80 at the outer stripes.
        const float x = StripeWidth * stripe, top = 1.88f - 0.009f * stripe * stripe;
        // In C++ -3 % 2 is -1, which still counts as true, so odd stripes are cream on both sides
        // of the middle.
        mesh.color(stripe % 2 ? Cream : Yellow, Glow)
            .profile({{Rear, Eaves}, {Front, Eaves}, {0.6f, top}, {Rear + 0.18f, top}}, StripeWidth, x);
        // Each disc is centred on the eaves, so its lower half hangs below them as one scallop,
        // exactly a stripe wide.
        mesh.color(Red, Glow).disc({x, Eaves, Rear + 0.005f}, -AxisZ, StripeWidth / 2, 6);
    }
    // The edge strips sit at 3.5 stripes, 0.665 from the middle, where the outer stripes end. They
    // keep the red set for the last disc.
    for (const float side : {-1.0f, 1.0f})
        mesh.box({side * 3.5f * StripeWidth, Eaves - 0.01f, (Rear + Front) / 2},
                 {0.02f, 0.08f, Front - Rear});
    return mesh.build();
}

}  // namespace

VehicleDesign tukTuk(Color paint) {
    // A track of 0 makes a single wheel in the middle, so the vehicle has three.
    const Axle front{1.1f, 0, 0.27f, 0.17f, true, WheelStyle::Steel};
    const Axle rear{-0.8f, 1.44f, 0.3f, 0.22f, false, WheelStyle::Steel};
    Coachwork car(paint, {front, rear});
    // The hull is only the rear body, and ends at z -0.4. The nose is a pod that starts at 0.7,
    // and the floor added further down bridges the two.
    car.hull({{-1.25f, 0.54f, 0.4f, 0.9f},
              {-1.16f, 0.6f, 0.32f, 0.94f},
              {-1.02f, 0.6f, 0.3f, 0.94f},
              {-0.95f, 0.6f, 0.27f, 0.66f},
              {-0.4f, 0.6f, 0.27f, 0.66f}})
        .roundLamps(Tail, {0.4f, 0.68f}, 0.08f)
        .plaque(Tail, {0, 0.42f}, {1.14f, 0.08f}, Chrome)
        .mudguards(front, -50, 75, Yellow)
        .mudguards(rear, -35, 80, Yellow, 0.09f)
        .pod(paint, {{0.7f, 0.6f, 0.27f, 1.12f},
                     {0.86f, 0.58f, 0.5f, 1.12f},
                     {1.14f, 0.36f, 0.6f, 1.06f},
                     {1.22f, 0.2f, 0.68f, 0.98f}})
        .paired(MeshBuilder()
                    .color(Charcoal)
                    .cylinder({0.52f, 0.95f, 0.82f}, {0.52f, 1.72f, 0.72f}, 0.035f, 5)
                    .cylinder({0.62f, 0.3f, -0.02f}, {0.62f, 1.72f, -0.02f}, 0.025f, 5)
                    .cylinder({0.56f, 0.88f, -1.12f}, {0.62f, 1.74f, -0.86f}, 0.035f, 5)
                    .cylinder({0, 1.1f, 0.7f}, {0.28f, 1.1f, 0.62f}, 0.025f, 5)
                    .box({0.68f, 1.3f, 0.78f}, {0.12f, 0.17f, 0.03f})
                    .beam({0.56f, 1.2f, 0.78f}, {0.52f, 1.2f, 0.78f}, Vec2{0.03f})
                    .color(Indicator, 0.6f)
                    .sphere({0.42f, 0.88f, 1.07f}, 0.06f, 6))
        .append(tukTukCanopy());
    // The hull's tail is at z -1.25, so the spare wheel starts there and stands out behind by
    // 0.13. The yellow cap is 1 cm further back, clear of the tyre's face.
    const Vec3 spareWheel{0, 0.7f, -1.25f};
    car.color(Black).cylinder(spareWheel, spareWheel - AxisZ * 0.13f, 0.24f, 10);
    car.color(Yellow, 0.35f).disc(spareWheel - AxisZ * 0.14f, -AxisZ, 0.14f, 8);
    // The floor runs from z -0.43 to 0.77, so it overlaps the rear hull by 3 cm and the nose by 7.
    // Shorten it and daylight shows between them.
    car.color(Charcoal)
        .box({0, 0.3f, 0.17f}, {1.3f, 0.08f, 1.2f})
        .block({0, 0.3f, 0.2f}, {0.36f, 0.34f, 0.34f});
    car.color(Red)
        .bevelledBox({0, 0.73f, -0.68f}, {1.08f, 0.12f, 0.52f}, 0.04f)
        .box({0, 0.9f, -0.97f}, {1.04f, 0.3f, 0.1f})
        .box({0, 0.68f, 0.2f}, {0.5f, 0.08f, 0.4f});
    // The glass starts at 1.1, 2 cm below the top of the nose, so no gap shows under it.
    car.color(Glass).box({0, 1.2f, 0.79f}, {1, 0.2f, 0.02f});
    car.color(Chrome).cylinder({0, 0.84f, 1.15f}, {0, 0.84f, 1.26f}, 0.13f);
    // The glowing lens begins where the chrome housing ends, at z 1.26, and is narrower, which
    // leaves a bright rim around it.
    car.color(HeadLight, 1).cone({0, 0.84f, 1.26f}, {0, 0.84f, 1.29f}, 0.11f, 0.05f);

    VehicleDesign design = car.finish();
    // The hand is meant for the handlebar above, whose end is at {0.28, 1.1, 0.62}; move one and
    // the other must follow. `addBodyAndDriver` and `vehicleMesh` draw the driver from this
    // posture.
    design.rider = Posture{.hips = {0, 0.8f, 0.16f},
                           .hand = {0.26f, 1.1f, 0.62f},
                           .foot = {0.24f, 0.42f, 0.52f},
                           .outfit = workClothes(SkyBlue)};
    return design;
}

VehicleDesign pickup(Color paint) {
    Coachwork car(paint, fourWheels(1.5f, -1.4f, 0.95f, 0.41f, 0.3f, WheelStyle::OffRoad));
    // The top jumps from 0.98 to 1.17 between z -0.6 and -0.55, which parts the load bed from the
    // cab. The bed's side walls run from z -2.395 to -0.545, so they just touch the back of the
    // cab.
    car.hull({{-2.4f, 0.93f, 0.44f, 0.98f},
              {-2.25f, 0.95f, 0.36f, 0.98f},
              {-0.6f, 0.95f, 0.33f, 0.98f},
              {-0.55f, 0.95f, 0.33f, 1.17f},
              {1.1f, 0.95f, 0.33f, 1.17f},
              {2.22f, 0.94f, 0.35f, 1.1f},
              {2.4f, 0.86f, 0.42f, 1.0f}})
        .cabin({.rear = -0.52f,
                .roofRear = -0.42f,
                .roofFront = 0.6f,
                .front = 1.1f,
                .height = 1.78f,
                .tumble = 0.12f,
                .roof = White})
        .lamps(Nose, {0.64f, 0.78f}, {0.3f, 0.17f})
        .grille(0.76f, {0.86f, 0.3f}, Chrome)
        .lamps(Tail, {0.78f, 0.8f}, {0.2f, 0.26f})
        .numberPlate(0.68f)
        .bumpers(Chrome, 0.17f)
        .sidePanel(-0.86f, 0.96f, 0.62f, 0.76f, White)
        .paired(MeshBuilder().color(paint).box({0.88f, 1.04f, -1.47f}, {0.12f, 0.36f, 1.85f}));
    // The tailgate reaches 0.83 to each side and the walls' inner faces are at 0.82, so the
    // corners overlap by 1 cm.
    car.color(paint).box({0, 1.04f, -2.35f}, {1.66f, 0.36f, 0.09f});
    // The bed's floor lies 2 cm above the hull's top, so the paint doesn't show through. It is as
    // wide as the space between the walls.
    car.color(Charcoal).box({0, 1.02f, -1.45f}, {1.64f, 0.04f, 1.72f});
    return car.finish();
}

VehicleDesign van(Color paint) {
    Coachwork car(paint, fourWheels(1.5f, -1.35f, 0.97f, 0.37f, 0.26f, WheelStyle::Steel));
    // The charcoal strip on the tail, only 2.5 cm wide, reads as the gap between two rear doors.
    car.hull({{-2.35f, 0.93f, 0.36f, 1.25f},
              {-2.25f, 0.97f, 0.28f, 1.27f},
              {1.55f, 0.97f, 0.26f, 1.27f},
              {2.15f, 0.95f, 0.28f, 1.08f},
              {2.35f, 0.85f, 0.33f, 0.92f}})
        .cabin({.rear = -2.33f,
                .roofRear = -2.25f,
                .roofFront = 0.98f,
                .front = 1.62f,
                .height = 2.1f,
                .glazedFrom = 0.68f,
                .tumble = 0.07f,
                .roof = White})
        .lamps(Nose, {0.62f, 0.72f}, {0.3f, 0.17f})
        .grille(0.68f, {0.8f, 0.26f})
        .lamps(Tail, {0.76f, 0.88f}, {0.2f, 0.36f})
        .plaque(Tail, {0, 0.9f}, {0.025f, 0.78f}, Charcoal)
        .numberPlate(0.64f)
        .bumpers(Charcoal, 0.2f)
        .sidePanel(-2.2f, 1.5f, 0.94f, 1.1f, White);
    // A painted post that carries the line of the doors up over the rear glass. It leans from z
    // -2.33 to -2.25 just as the cabin's back does, so a change to `rear` or `roofRear` must be
    // made here too.
    car.color(paint).beam({0, 1.27f, -2.33f}, {0, 2.04f, -2.25f}, {0.14f, 0.05f});
    return car.finish();
}

VehicleDesign bus(Color paint) {
    Coachwork car(paint, fourWheels(2.7f, -2.4f, 1.22f, 0.48f, 0.32f, WheelStyle::Steel));
    // The cream roof pod starts at about 2.5, under the cabin's height of 2.6, so the two join
    // without a gap. Its top, 2.92, is the height that `Models` gives the bus.
    car.hull({{-4.3f, 1.14f, 0.42f, 1.5f},
              {-4.15f, 1.22f, 0.34f, 1.5f},
              {4.15f, 1.22f, 0.32f, 1.5f},
              {4.3f, 1.14f, 0.38f, 1.5f}})
        .cabin({.rear = -4.28f,
                .roofRear = -4.2f,
                .roofFront = 4.05f,
                .front = 4.28f,
                .height = 2.6f,
                .pillars = {0.16f, 0.3f, 0.44f, 0.58f, 0.72f, 0.86f},
                .tumble = 0.04f,
                .roof = Cream})
        .pod(Cream, {{-4.22f, 1.0f, 2.5f, 2.72f},
                     {-3.9f, 1.11f, 2.48f, 2.92f},
                     {3.8f, 1.11f, 2.48f, 2.92f},
                     {4.1f, 1.0f, 2.5f, 2.8f}})
        .roundLamps(Nose, {0.85f, 0.85f}, 0.13f)
        .grille(0.88f, {1.1f, 0.4f}, Chrome)
        .lamps(Tail, {0.9f, 1.0f}, {0.26f, 0.36f})
        .plaque(Tail, {0, 1.1f}, {1.1f, 0.4f}, paint.shaded(0.6f))
        .numberPlate(0.74f)
        .bumpers(Charcoal, 0.22f)
        .sidePanel(-4.15f, 4.15f, 1.15f, 1.33f, Cream);
    // The glowing sign is centred on the roof pod's front end at z 4.1 and is 4 cm deep, so it
    // stands 2 cm proud of it.
    car.color(Indicator, 1).box({0, 2.66f, 4.1f}, {1.1f, 0.16f, 0.04f});
    return car.finish();
}

}  // namespace roadshow::designs
