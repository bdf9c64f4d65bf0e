// The cars that are only on show, and the opponents' racers.
#include "scenes/vehicles/coachwork.h"

namespace roadshow::designs {

using namespace palette;
using enum Coachwork::End;

// The hull's rows run from tail to nose, and each starts with its z. These go from -2.8 to 2.8, a
// body 5.6 m long, while `Models` in vehicles.cpp gives this car a length of 5.7. Neither number
// is derived from the other, so a longer hull needs a new size there too, or the cameras and the
// hitch no longer fit it.
VehicleDesign limousine(Color paint) {
    // The front axle's z comes first, then the rear's. The third number equals the hull's widest
    // half-width, here 0.92, as with each `fourWheels` call in this file; change the two together.
    Coachwork car(paint, fourWheels(2.0f, -1.85f, 0.92f, 0.36f, 0.25f, WheelStyle::Alloy));
    car.hull({{-2.8f, 0.84f, 0.36f, 0.9f},
              {-2.62f, 0.92f, 0.27f, 0.97f},
              {1.4f, 0.92f, 0.22f, 0.98f},
              {2.68f, 0.92f, 0.24f, 0.94f},
              {2.8f, 0.85f, 0.32f, 0.89f}})
        .cabin({.rear = -2.05f,
                .roofRear = -1.7f,
                .roofFront = 0.9f,
                .front = 1.4f,
                .height = 1.5f,
                .pillars = {0.28f, 0.5f, 0.72f},
                .glazedFrom = 0.06f,
                .roof = Black})
        .lamps(Nose, {0.59f, 0.67f}, {0.38f, 0.13f})
        .plaque(Nose, {0, 0.7f}, {0.66f, 0.44f}, Gold)
        .grille(0.69f, {0.56f, 0.34f}, Gold)
        .lamps(Tail, {0.55f, 0.72f}, {0.46f, 0.1f})
        .numberPlate(0.62f)
        .bumpers(Chrome)
        .exhausts(0.55f, 0.045f)
        .sidePanel(-1.38f, 1.52f, 0.7f, 0.74f, Gold);
    // The ornament's foot is at z 2.68, the hull station whose top is 0.94, so it has to move if
    // that station does. Its tip leans 4 cm forward.
    car.color(Gold).cone({0, 0.95f, 2.68f}, {0, 1.12f, 2.72f}, 0.035f, 0, 4);
    return car.finish();
}

VehicleDesign hotRod(Color paint) {
    // The numbers are z, track, radius and width, then whether the axle steers. The tyre's inner
    // face is at 1.55 / 2 - 0.1 = 0.675, well outside the nose, whose half-width is under 0.5
    // there, so the front wheels stand clear of the body.
    const Axle front{1.45f, 1.55f, 0.33f, 0.2f, true, WheelStyle::Alloy};
    const Axle rear{-1.15f, 1.6f, 0.48f, 0.42f, false, WheelStyle::Alloy};
    // The coachwork is given no axles here, so the returned design has to name them itself.
    Coachwork car(paint, {});
    car.hull({{-1.8f, 0.52f, 0.45f, 0.78f},
              {-1.4f, 0.62f, 0.32f, 1.05f},
              {0.3f, 0.66f, 0.26f, 1.03f},
              {0.55f, 0.48f, 0.26f, 0.78f},
              {1.5f, 0.42f, 0.26f, 0.6f},
              {1.55f, 0.42f, 0.26f, 0.98f},
              {1.75f, 0.4f, 0.26f, 0.94f}})
        .cabin({.rear = -1.2f,
                .roofRear = -1.05f,
                .roofFront = 0.1f,
                .front = 0.25f,
                .height = 1.46f,
                .glazedFrom = 0.25f,
                .tumble = 0.05f,
                .roof = Black})
        .grille(0.6f, {0.56f, 0.52f}, Chrome)
        .roundLamps(Nose, {0.52f, 0.8f}, 0.1f)
        .roundLamps(Tail, {0.38f, 0.6f}, 0.05f)
        .numberPlate(0.6f)
        .mudguards(rear, -80, 55, paint);
    // Drawn on the +x side alone; `paired` supplies the other side.
    MeshBuilder half;
    // Three flame tips point to the tail. The hull is 0.66 wide to a side at z 0.3 and narrows
    // towards the rear, so x of 0.665 to 0.67 keeps the paint a few millimetres outside the panel
    // instead of sunk in it.
    half.color(Orange).polygon({{0.67f, 0.4f, 0.28f},
                                {0.665f, 0.42f, -0.45f},
                                {0.67f, 0.54f, -0.1f},
                                {0.665f, 0.64f, -0.65f},
                                {0.67f, 0.72f, -0.1f},
                                {0.665f, 0.86f, -0.4f},
                                {0.67f, 0.86f, 0.28f}});
    half.color(Chrome).cylinder({0.68f, 0.36f, 1.05f}, {0.78f, 0.32f, -0.5f}, 0.065f, 6);
    // Each stub leaves the engine and runs 0.2 back, to end inside the side pipe's radius of
    // 0.065. The foremost goes from z 1.21 to 1.01, just behind the pipe's mouth at 1.05, so no
    // open end shows.
    for (float z : {0.75f, 0.98f, 1.21f}) half.cylinder({0.3f, 0.88f, z}, {0.68f, 0.38f, z - 0.2f}, 0.04f, 5);
    car.paired(half);
    car.color(Steel).taperedBox({0, 0.82f, 1}, {0.5f, 0.34f, 0.8f}, {1.4f, 1});
    // Its underside, at 1.11 - 0.13 = 0.98, is sunk 1 cm into the engine block, whose top is at
    // 0.99. Its front face is at z 1.28, and the red panel lies 5 mm ahead of that.
    car.color(Chrome).bevelledBox({0, 1.11f, 1.02f}, {0.4f, 0.26f, 0.52f}, 0.05f);
    car.color(Red).panel({0, 1.12f, 1.285f}, AxisZ, {0.27f, 0.12f});
    // A beam from hub to hub. It takes its height, place and width from `front`, so it follows the
    // wheels when the axle is changed.
    car.color(Black).box({0, front.radius, front.z}, {front.track, 0.07f, 0.07f});
    return {.axles = {front, rear}, .body = car.build()};
}

VehicleDesign roadster(Color paint) {
    Coachwork car(paint, fourWheels(1.25f, -1.15f, 0.88f, 0.35f, 0.26f, WheelStyle::Alloy), White);
    // The car is open, with a cockpit from z -0.85 to 0.3 in place of a cabin. The pod behind it
    // climbs from 0.87 to 1.13 and stops at z -0.9, 5 cm short of the opening. Its underside, at
    // 0.8, is below the deck, so no gap shows at its foot.
    car.hull({{-2.0f, 0.68f, 0.34f, 0.68f},
              {-1.65f, 0.88f, 0.24f, 0.84f},
              {-1.0f, 0.88f, 0.2f, 0.86f},
              {0.6f, 0.88f, 0.2f, 0.86f},
              {1.7f, 0.87f, 0.22f, 0.76f},
              {2.05f, 0.66f, 0.28f, 0.6f}})
        .cockpit(-0.85f, 0.3f, Wood)
        .roundLamps(Nose, {0.58f, 0.62f}, 0.11f)
        .grille(0.47f, {0.66f, 0.2f}, Chrome)
        .roundLamps(Tail, {0.5f, 0.54f}, 0.06f)
        .numberPlate(0.53f)
        .bumpers(Chrome, 0.08f)
        .exhausts(0.4f)
        .roundel(0.05f, 0.53f, 0.17f)
        .pod(paint, {{-1.65f, 0.06f, 0.8f, 0.87f}, {-1.15f, 0.19f, 0.8f, 1.08f}, {-0.9f, 0.2f, 0.8f, 1.13f}},
             0.38f);
    return car.finish();
}

VehicleDesign supercar(Color paint) {
    Coachwork car(paint, fourWheels(1.3f, -1.35f, 1.02f, 0.37f, 0.35f, WheelStyle::Sport));
    // The two dark side panels meet at z -0.5: a low sill, then a tall intake where the hull
    // widens from 0.96 to 1.02. At the tail, the flat lamp and the upright one share an outer edge
    // at x 0.82 and so read as one hooked lamp, inside a black panel that reaches 0.85.
    car.hull({{-2.2f, 0.94f, 0.3f, 0.86f},
              {-1.9f, 1.02f, 0.2f, 0.92f},
              {-0.9f, 1.02f, 0.15f, 0.88f},
              {-0.5f, 0.96f, 0.15f, 0.8f},
              {0.85f, 0.98f, 0.15f, 0.76f},
              {1.8f, 1.0f, 0.15f, 0.6f},
              {2.3f, 0.8f, 0.18f, 0.38f}})
        .cabin({.rear = -1.7f,
                .roofRear = -0.45f,
                .roofFront = 0.25f,
                .front = 1.3f,
                .height = 1.16f,
                .glazedFrom = 0.3f,
                .tumble = 0.3f,
                .roof = Black})
        .sweptLamps(0.56f, 0.42f)
        .plaque(Nose, {0.42f, 0.27f}, {0.56f, 0.09f}, Black)
        .plaque(Tail, {0, 0.56f}, {1.7f, 0.36f}, Black)
        .plaque(Tail, {0.52f, 0.69f}, {0.6f, 0.05f}, TailLight, 1)
        .plaque(Tail, {0.79f, 0.61f}, {0.06f, 0.18f}, TailLight, 1)
        .numberPlate(0.54f)
        .bumpers(Black, 0.07f)
        .exhausts(0.11f, 0.08f)
        .sidePanel(-0.5f, 0.8f, 0.25f, 0.34f, Black)
        .sidePanel(-0.88f, -0.5f, 0.25f, 0.68f, Black)
        .wing(-2.05f, 1.22f, 0.98f, Black);
    return car.finish();
}

VehicleDesign rallyRival(Color paint) {
    Coachwork car(paint, fourWheels(1.22f, -1.2f, 0.93f, 0.36f, 0.3f, WheelStyle::Sport), Yellow);
    // The red flaps at z -1.66 hang 10 cm behind the rear tyre, whose back is at -1.2 - 0.36 =
    // -1.56. They go with the axle, so move them if it moves.
    car.hull({{-1.92f, 0.82f, 0.36f, 0.93f},
              {-1.75f, 0.93f, 0.27f, 0.97f},
              {0.85f, 0.93f, 0.24f, 0.96f},
              {1.7f, 0.92f, 0.24f, 0.86f},
              {1.98f, 0.8f, 0.28f, 0.73f}})
        .cabin({.rear = -1.78f,
                .roofRear = -1.2f,
                .roofFront = 0.2f,
                .front = 0.92f,
                .height = 1.45f,
                .pillars = {0.45f}})
        .lamps(Nose, {0.6f, 0.58f}, {0.28f, 0.1f})
        .roundLamps(Nose, {0.12f, 0.66f}, 0.09f)
        .roundLamps(Nose, {0.34f, 0.64f}, 0.08f)
        .lamps(Tail, {0.56f, 0.73f}, {0.38f, 0.15f})
        .numberPlate(0.62f)
        .bumpers(Yellow, 0.18f)
        .exhausts(0.5f, 0.07f)
        .sidePanel(-0.72f, 0.74f, 0.38f, 0.5f, Yellow)
        .roundel(0, 0.62f, 0.2f)
        .wing(-1.66f, 1.5f, 0.76f, Yellow)
        .paired(MeshBuilder().color(Red).box({0.8f, 0.24f, -1.66f}, {0.3f, 0.28f, 0.02f}));
    return car.finish();
}

VehicleDesign stockRival(Color paint) {
    Coachwork car(paint, fourWheels(1.38f, -1.3f, 0.97f, 0.36f, 0.33f, WheelStyle::Steel), White);
    car.hull({{-2.25f, 0.9f, 0.34f, 0.95f},
              {-2.05f, 0.97f, 0.24f, 0.96f},
              {0.85f, 0.97f, 0.15f, 0.92f},
              {1.9f, 0.96f, 0.15f, 0.8f},
              {2.25f, 0.8f, 0.18f, 0.62f}})
        .cabin({.rear = -1.65f,
                .roofRear = -0.8f,
                .roofFront = 0.12f,
                .front = 0.88f,
                .height = 1.36f,
                .pillars = {0.42f},
                .tumble = 0.2f})
        .lamps(Nose, {0.54f, 0.45f}, {0.38f, 0.1f})
        .grille(0.4f, {0.56f, 0.16f})
        .lamps(Tail, {0.58f, 0.75f}, {0.46f, 0.11f})
        .plaque(Tail, {0, 0.57f}, {1.1f, 0.12f}, White)
        .bumpers(Black, 0.12f)
        .exhausts(0.62f, 0.065f)
        .roundel(0.02f, 0.55f, 0.24f);
    // The points are {z, y}, and 1.7 is the width across the car. The foot of the spoiler lies on
    // the tail deck, about 0.95 high there, and its tip leans out to z -2.32, 7 cm past the hull's
    // end.
    car.color(Black).profile({{-2.1f, 0.96f}, {-2.32f, 1.2f}, {-2.25f, 0.96f}}, 1.7f);
    return car.finish();
}

VehicleDesign prototypeRival(Color paint) {
    Coachwork car(paint, fourWheels(1.35f, -1.35f, 1.0f, 0.35f, 0.34f, WheelStyle::Sport), Teal);
    // The glass pod and the painted one overlap from z -0.1 to 0.05. The painted pod is the wider
    // and taller there, 0.54 by 1.15 at its front end, so it hides the rear edge of the glass.
    // Make the glass larger and it would break through the roof.
    car.hull({{-2.25f, 0.96f, 0.3f, 0.68f},
              {-1.85f, 1.0f, 0.16f, 0.76f},
              {0.8f, 1.0f, 0.13f, 0.66f},
              {1.85f, 1.0f, 0.13f, 0.52f},
              {2.3f, 0.86f, 0.16f, 0.33f}})
        .pod(WindowGlass,
             {{-0.1f, 0.52f, 0.5f, 1.12f}, {0.45f, 0.5f, 0.5f, 1.08f}, {1.15f, 0.34f, 0.5f, 0.68f}})
        .pod(paint, {{-2.0f, 0.16f, 0.6f, 0.8f}, {-0.6f, 0.5f, 0.5f, 1.12f}, {0.05f, 0.54f, 0.5f, 1.15f}})
        .sweptLamps(0.64f, 0.4f)
        .plaque(Tail, {0, 0.46f}, {1.75f, 0.22f}, Black)
        .plaque(Tail, {0.62f, 0.5f}, {0.42f, 0.08f}, TailLight, 1)
        .bumpers(Black, 0.06f)
        .exhausts(0.18f, 0.07f)
        .sidePanel(-0.88f, 0.88f, 0.3f, 0.44f, Teal)
        .wing(-2.08f, 1.16f, 0.98f, Teal);
    // A fin 4 cm thick on the centre line. Its lower edge, from 1.1 at z -0.5 down to 0.78 at z
    // -1.95, runs a few centimetres under the painted pod's top, so the fin grows out of it
    // without a gap.
    car.color(Teal).profile({{-0.5f, 1.1f}, {-0.7f, 1.2f}, {-2.05f, 1.15f}, {-1.95f, 0.78f}}, 0.04f);
    return car.finish();
}

}  // namespace roadshow::designs
