/*
 * Builds the amphibious car: a painted body with floats, ensign and propeller, four driven wheels,
 * and a task that runs every frame. The water gear hangs on the body and starts hidden; the
 * splashes and wakes hang on the car itself and start hidden too. The frame task follows
 * `game().water`, from which it takes the top speed, the splash sound and the rocking of the body.
 */
#include "scenes/vehicles/amphibian.h"

#include "core/controls/special_vehicles.h"
#include "scenery/boat_effects.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/wiring.h"
#include "scenes/vehicles/coachwork.h"

namespace roadshow {

namespace {

using namespace palette;

constexpr float LandSpeed = 62, WaterSpeed = 42;

MeshRef bodywork(const std::vector<Axle>& axles) {
    Coachwork car(Yellow, axles, White);
    car.hull({{-2.1f, 0.82f, 0.55f, 1.1f},
              {-1.7f, 0.95f, 0.34f, 1.14f},
              {0.7f, 0.95f, 0.3f, 1.16f},
              {1.6f, 0.85f, 0.36f, 1.18f},
              {2.3f, 0.3f, 0.85f, 1.22f}})
        .cockpit(-0.95f, 0.4f, Red)
        .roundLamps(Coachwork::Tail, {0.6f, 0.92f}, 0.08f)
        .sidePanel(-1.7f, 1.2f, 0.96f, 1.06f, Teal);
    car.color(Red).torus({0, 1.22f, -1.5f}, AxisY, 0.3f, 0.09f);
    car.color(HeadLight, 1).sphere({0, 1.3f, 1.9f}, 0.12f, 6);
    return car.build();
}

Object addFloat(Object body, float side) {
    MeshBuilder mesh;
    mesh.color(Orange).lathe(Vec3{0}, AxisZ, {{0.1f, -1.9f}, {0.3f, -1.6f}, {0.3f, 1.2f}, {0.04f, 1.9f}}, 8);
    // The bands are 0.015 greater in radius than the float and lie on its straight stretch from z
    // = -1.6 to 1.2, so they stand out all the way round.
    for (const float z : {-1.0f, 0.7f}) mesh.color(White).cylinder({0, 0, z}, {0, 0, z + 0.2f}, 0.315f);
    return addPart(body, "Float", mesh.build(), {side * 1.12f, 0.66f, 0}, materials::glossy());
}

Object addEnsign(Object body) {
    MeshBuilder mesh;
    mesh.color(Chrome).cylinder(Vec3{0}, AxisY, 0.02f, 5);
    mesh.color(Red).profile({{0, 1}, {0, 0.65f}, {-0.6f, 0.8f}}, 0.02f);
    return addPart(body, "Ensign", mesh.build(), {0.7f, 1.1f, -1.8f}).setLocalEuler({0, -35, 0});
}

/// It spins about its x axis, which its shaft lays along the car.
Object addPropeller(Object shaft) {
    MeshBuilder mesh;
    mesh.color(Chrome).cylinder(AxisX * -0.1f, AxisX * 0.3f, 0.07f);
    for (const float angle : {0.0f, 120.0f, 240.0f})
        mesh.at(Vec3{0}, {angle, 0, 0}).color(Red).sphere(AxisY * 0.22f, {0.03f, 0.22f, 0.11f}, 6);
    return addPart(shaft.setLocalEuler({0, -90, 0}), "Propeller", mesh.build());
}

}  // namespace

Object buildAmphibian(Object parent, const Spot& spot) {
    const std::vector<Axle> axles = fourWheels(1.15f, -1.2f, 0.97f, 0.4f, 0.3f, WheelStyle::OffRoad);
    const Object car = parent.addChild("Amphibian").place(spot);
    const Object body = addPart(car, "Paintwork", bodywork(axles), Vec3{0}, materials::glossy());
    addSeatedDriver(body, {-0.38f, 0.95f, -0.5f}, SkyBlue);

    auto& amphibian = car.add<floatingcar>();
    const Object shaft = body.addChild("Shaft", {0, 0.7f, -2.3f});
    amphibian.cartryes = {addFloat(body, -1), addFloat(body, 1), addEnsign(body), shaft};
    // These are children of the car rather than of the body, so the rocking below does not tilt
    // them.
    for (const float side : {-1.0f, 1.0f}) {
        amphibian.particles.push_back(
            effects::splash(car, {side * 1.1f, AmphibianDraught, 1.6f}, 0.45f).hide());
        amphibian.particles.push_back(
            effects::wake(car, {side * 0.8f, AmphibianDraught + 0.1f, -2.2f}, 0.8f).hide());
    }
    auto& propeller = addPropeller(shaft).add<yroatation>();
    propeller.player = car;
    // Taken after the loop has filled the list.
    propeller.particles = amphibian.particles;
    // Only the floats, the ensign and the shaft are listed yet. The wheels join the list below and
    // so stay visible.
    for (const Object part : amphibian.cartryes) part.hide();
    for (const Wheel& wheel : makeDriven(car, {.axles = axles, .size = AmphibianSize}).wheels)
        amphibian.cartryes.push_back(wheel.model);

    everyFrame(car, [=, afloat = false, swell = 0.0f]() mutable {
        // `exchange` stores the new state and returns the old one, so the sound plays once on
        // entering the water and not on leaving it.
        if (std::exchange(afloat, game().water) != game().water && afloat)
            car.get<AudioSource>().playOnce(sounds::splash());
        auto& engine = car.get<CarController>();
        engine.topSpeed = afloat ? WaterSpeed : LandSpeed;
        // At 2 a second the rocking takes half a second to grow or to die away. At 0 the body is
        // level.
        swell = platform::approach(swell, afloat ? 1.0f : 0.0f, 2 * time::frame());
        const double now = time::now();
        body.setLocalEuler(
            swell * Vec3{1.5 * std::sin(2.6 * now) - 0.07 * engine.speed(), 0, 2.5 * std::sin(1.9 * now)});
    });
    return car;
}

}  // namespace roadshow
