// The showroom's cars that can be driven, and the saloon in its working clothes.
#include "scenes/vehicles/coachwork.h"

namespace roadshow::designs {
namespace {

using namespace palette;
using enum Coachwork::End;

/// Stands the body high on its springs. Lower, the tail hides the tyres from the driving view, and the car
/// seems to hover.
VehicleDesign sprung(const Coachwork& car) {
    VehicleDesign design = car.finish();
    // Only the body mesh is rebuilt, 0.11 m higher; the rest of the design stays as finish() gave
    // it. Heights in the designs below are before this lift: the saloon's roof, set at 1.5 m, ends
    // up at 1.61 m.
    design.body = MeshBuilder().at(AxisY * 0.11f).append(design.body).build();
    return design;
}

// Shared by the saloon, the taxi and the police car, so a change here shows in all three. An empty
// `roof` is handed on to cabin() as it is.
Coachwork saloonBody(Color paint, WheelStyle wheels, Color bumpers, std::optional<Color> roof = {}) {
    Coachwork car(paint, fourWheels(1.35f, -1.28f, 0.9f, 0.35f, 0.25f, wheels));
    car.hull({{-2.15f, 0.8f, 0.36f, 0.9f},
              {-1.98f, 0.9f, 0.27f, 0.97f},
              {0.9f, 0.9f, 0.22f, 0.97f},
              {1.9f, 0.89f, 0.24f, 0.88f},
              {2.15f, 0.78f, 0.32f, 0.78f}})
        .cabin({-1.5f, -0.95f, 0.3f, 0.98f, 1.5f, {0.48f}, 0.04f, 0.15f, WindowGlass, roof})
        .lamps(Nose, {0.55f, 0.62f}, {0.34f, 0.13f})
        .grille(0.61f, {0.64f, 0.2f})
        .lamps(Tail, {0.53f, 0.72f}, {0.42f, 0.14f})
        .numberPlate(0.62f)
        .bumpers(bumpers, 0.17f)
        .exhausts(0.52f, 0.045f);
    // Goes back before finish(), so that each caller can still add its own panels and boxes;
    // sprung() then lifts them together with the body.
    return car;
}

}  // namespace

VehicleDesign hatchback(Color paint) {
    Coachwork car(paint, fourWheels(1.13f, -1.13f, 0.86f, 0.34f, 0.25f, WheelStyle::Alloy));
    car.hull({{-1.8f, 0.77f, 0.34f, 0.93f},
              {-1.66f, 0.86f, 0.25f, 0.96f},
              {0.8f, 0.86f, 0.22f, 0.96f},
              {1.56f, 0.85f, 0.24f, 0.88f},
              {1.8f, 0.72f, 0.3f, 0.76f}})
        .cabin({.rear = -1.7f,
                .roofRear = -1.36f,
                .roofFront = 0.28f,
                .front = 0.86f,
                .height = 1.53f,
                .pillars = {0.44f},
                .tumble = 0.12f,
                .roof = White})
        .roundLamps(Nose, {0.52f, 0.66f}, 0.115f)
        .grille(0.57f, {0.6f, 0.2f}, Chrome)
        .lamps(Tail, {0.59f, 0.7f}, {0.24f, 0.22f})
        .plaque(Tail, {0, 0.8f}, {0.5f, 0.035f}, Chrome)
        .numberPlate(0.66f)
        .bumpers(Charcoal, 0.18f)
        .exhausts(0.1f, 0.05f)
        .sidePanel(-0.66f, 0.66f, 0.46f, 0.54f, White);
    // A lip behind the roof. Centred at z -1.43 and 0.24 m deep, it overlaps the roof's rear edge
    // at -1.36 by 5 cm and overhangs it by 19 cm. Its top at 1.5 m stays just under the roof's
    // 1.53 m.
    car.color(White).box({0, 1.48f, -1.43f}, {1.2f, 0.04f, 0.24f});
    return sprung(car);
}

VehicleDesign saloon(Color paint) {
    return sprung(saloonBody(paint, WheelStyle::Alloy, Chrome).sidePanel(-0.8f, 0.88f, 0.55f, 0.59f, Chrome));
}

VehicleDesign taxi(Color paint) {
    Coachwork car = saloonBody(paint, WheelStyle::Steel, Charcoal);
    for (int square = 0; square < 12; ++square) {
        // Two rows of a chequered band: even squares lie from 0.7 to 0.82 m, odd ones from 0.58 to
        // 0.7 m, each starting where the last one ends. Twelve steps of 0.13 m run from z -0.75 to
        // 0.81.
        const float z = -0.75f + 0.13f * static_cast<float>(square), y = square % 2 ? 0.58f : 0.7f;
        car.sidePanel(z, z + 0.13f, y, y + 0.12f, Black);
    }
    car.color(White, 1).taperedBox({0, 1.59f, -0.3f}, {0.62f, 0.18f, 0.24f}, {0.85f, 0.5f});
    // At 0.22 m deep the bar comes through the tapering sign, which is about 0.2 m deep at the
    // bar's lower edge, and so shows in front and behind.
    car.color(Black).box({0, 1.59f, -0.3f}, {0.36f, 0.06f, 0.22f});
    return sprung(car);
}

VehicleDesign police(Color paint) {
    Coachwork car = saloonBody(paint, WheelStyle::Steel, Black, White);
    car.sidePanel(-0.8f, 0.88f, 0.36f, 0.85f, White)
        .paired(MeshBuilder()
                    .color(Gold)
                    .disc({0.92f, 0.6f, 0.2f}, AxisX, 0.14f, 6)
                    .color(Black)
                    .box({0.3f, 0.55f, 2.25f}, {0.06f, 0.5f, 0.08f}));
    // The first box is a foot for the two lamps and overlaps their undersides by 5 mm. The second
    // joins the uprights at x 0.3 on either side into a frame in front of the nose.
    car.color(Black)
        .box({0, 1.52f, -0.25f}, {1.1f, 0.05f, 0.26f})
        .box({0, 0.72f, 2.25f}, {0.6f, 0.05f, 0.05f});
    car.color(TailLight, 1).taperedBox({-0.29f, 1.6f, -0.25f}, {0.48f, 0.12f, 0.22f}, {0.9f, 0.7f});
    car.color(rgb(0x2b7bff), 1).taperedBox({0.29f, 1.6f, -0.25f}, {0.48f, 0.12f, 0.22f}, {0.9f, 0.7f});
    return sprung(car);
}

VehicleDesign jeep(Color paint) {
    // Kept by name because the mudguards have to sit over the same axles as the wheels; axles[0]
    // is the front one. Their angles are mirrored, -75 to 65 in front and -65 to 75 behind.
    const auto axles = fourWheels(1.3f, -1.2f, 0.96f, 0.45f, 0.34f, WheelStyle::OffRoad);
    Coachwork car(paint, axles);
    car.hull({{-1.9f, 0.86f, 0.5f, 1.2f},
              {-1.82f, 0.9f, 0.44f, 1.22f},
              {0.7f, 0.9f, 0.42f, 1.22f},
              {1.85f, 0.88f, 0.44f, 1.16f},
              {1.95f, 0.8f, 0.5f, 1.1f}})
        .cabin({.rear = -1.84f,
                .roofRear = -1.76f,
                .roofFront = 0.42f,
                .front = 0.68f,
                .height = 1.85f,
                .pillars = {0.3f, 0.62f},
                .tumble = 0.07f,
                .roof = Cream})
        .roundLamps(Nose, {0.56f, 0.89f}, 0.12f)
        .grille(0.86f, {0.72f, 0.34f})
        .lamps(Tail, {0.68f, 0.88f}, {0.2f, 0.26f})
        .bumpers(Charcoal, 0.18f)
        .mudguards(axles[0], -75, 65, Charcoal, 0.09f)
        .mudguards(axles[1], -65, 75, Charcoal, 0.09f)
        .paired(MeshBuilder()
                    .color(Charcoal)
                    .box({0.95f, 0.43f, 0.05f}, {0.2f, 0.05f, 1.3f})
                    .box({0.58f, 1.9f, -0.75f}, {0.05f, 0.1f, 1.7f})
                    .color(HeadLight, 1)
                    .cylinder({0.18f, 1.93f, 0.2f}, {0.18f, 1.93f, 0.3f}, 0.09f, 6)
                    .cylinder({0.44f, 1.93f, 0.2f}, {0.44f, 1.93f, 0.3f}, 0.09f, 6));
    car.color(Charcoal);
    for (float z : {-1.4f, -0.75f, -0.1f}) car.box({0, 1.92f, z}, {1.16f, 0.04f, 0.06f});
    // The spare wheel. The quarter turn about y brings its axle in line with z, and with the
    // default width of 0.25 m it spans z -2.145 to -1.895, so it just meets the tail at -1.9.
    car.at({0, 1, -2.02f}, {0, 90, 0}).append(wheelMesh({.radius = 0.37f, .style = WheelStyle::OffRoad}));
    return sprung(car);
}

VehicleDesign muscleCar(Color paint) {
    auto axles = fourWheels(1.42f, -1.3f, 0.96f, 0.36f, 0.3f, WheelStyle::Sport);
    // Gives the rear wheels 0.39 m against 0.36 m in front. It is done before the axles go to
    // Coachwork, so that the body is built for the larger size.
    axles[1].radius = 0.39f;
    Coachwork car(paint, axles, Black);
    car.hull({{-2.25f, 0.88f, 0.42f, 1.02f},
              {-2.05f, 0.95f, 0.32f, 0.98f},
              {-1.2f, 0.97f, 0.25f, 0.99f},
              {-0.6f, 0.94f, 0.22f, 0.94f},
              {0.7f, 0.94f, 0.22f, 0.94f},
              {2.1f, 0.95f, 0.24f, 0.88f},
              {2.25f, 0.88f, 0.32f, 0.84f}})
        .cabin({.rear = -1.8f,
                .roofRear = -0.85f,
                .roofFront = 0.02f,
                .front = 0.6f,
                .height = 1.39f,
                .pillars = {0.42f},
                .glazedFrom = 0.12f,
                .tumble = 0.18f})
        .grille(0.63f, {1.6f, 0.25f}, Charcoal)
        .roundLamps(Nose, {0.68f, 0.63f}, 0.08f)
        .roundLamps(Nose, {0.46f, 0.63f}, 0.07f)
        .plaque(Tail, {0, 0.8f}, {1.62f, 0.22f}, Black)
        .plaque(Tail, {0.69f, 0.8f}, {0.15f, 0.14f}, TailLight, 1)
        .plaque(Tail, {0.5f, 0.8f}, {0.15f, 0.14f}, TailLight, 1)
        .plaque(Tail, {0.31f, 0.8f}, {0.15f, 0.14f}, TailLight, 1)
        .numberPlate(0.6f)
        .bumpers(Chrome, 0.13f)
        .exhausts(0.6f, 0.07f)
        .paired(
            MeshBuilder().color(Chrome).cylinder({0.96f, 0.25f, -0.75f}, {0.96f, 0.25f, 0.85f}, 0.05f, 6));
    // The top has 0.6 of the depth, 0.36 m, and is shifted forward by 0.12 m, so its front edge
    // falls at 1.25 + 0.12 + 0.18 = 1.55, right above that of the base. The panel below sits 6 mm
    // in front of this upright face; level with it, the two would flicker.
    car.color(Chrome).taperedBox({0, 1.03f, 1.25f}, {0.46f, 0.16f, 0.6f}, {0.9f, 0.6f}, {0, 0.12f});
    car.color(Black).panel({0, 1.04f, 1.556f}, AxisZ, {0.36f, 0.09f});
    // The points are z and y. The lip rises 0.15 m from the boot and ends 5 cm behind the hull's
    // tail at -2.25.
    car.profile({{-2.0f, 1.0f}, {-2.3f, 1.15f}, {-2.24f, 1.0f}}, 1.6f);
    return sprung(car);
}

VehicleDesign sportsCar(Color paint) {
    Coachwork car(paint, fourWheels(1.27f, -1.25f, 0.96f, 0.36f, 0.32f, WheelStyle::Sport));
    car.hull({{-2.1f, 0.84f, 0.32f, 0.86f},
              {-1.85f, 0.96f, 0.22f, 0.92f},
              {-1.0f, 0.97f, 0.18f, 0.9f},
              {-0.6f, 0.93f, 0.18f, 0.86f},
              {0.8f, 0.93f, 0.18f, 0.84f},
              {1.72f, 0.94f, 0.18f, 0.7f},
              {2.15f, 0.72f, 0.22f, 0.5f}})
        .cabin({.rear = -1.65f,
                .roofRear = -0.62f,
                .roofFront = 0.1f,
                .front = 0.92f,
                .height = 1.27f,
                .pillars = {0.36f},
                .glazedFrom = 0.1f,
                .tumble = 0.22f,
                .roof = Black})
        .sweptLamps(0.5f, 0.36f)
        .grille(0.36f, {0.9f, 0.13f}, Charcoal)
        .roundLamps(Tail, {0.66f, 0.69f}, 0.075f)
        .roundLamps(Tail, {0.44f, 0.69f}, 0.075f)
        .plaque(Tail, {0, 0.45f}, {1.3f, 0.16f}, Black)
        .numberPlate(0.62f)
        .bumpers(Black, 0.09f)
        .exhausts(0.34f)
        .exhausts(0.48f)
        .sidePanel(-0.62f, -0.4f, 0.38f, 0.68f, Black)
        .wing(-1.92f, 1.15f, 0.84f, Black);
    return sprung(car);
}

}  // namespace roadshow::designs
