/*
 * Turns a model into something that drives, by hanging a body, a collider, wheels, sounds and a
 * headlight on its object. makeDriven() runs the whole sequence and hands the wheels and the
 * engine's child to the CarController. Boats use addElectrics() without the rest.
 */
#include "scenes/vehicles/running_gear.h"

#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/light.h"
#include "scenes/kit/mesh_builder.h"
#include "scenes/vehicles/crew.h"

namespace roadshow {

void addHull(Object vehicle, const Drivetrain& drivetrain) {
    const Vec3 size = drivetrain.size;
    // With a height of 1.4 m and a front radius of 0.35 m the box is 1.05 m tall and centred at
    // 0.875 m, so it spans 0.35 to 1.4 m. The cap at half the height keeps it from vanishing
    // behind big wheels. front() needs at least one axle.
    const float clearance = std::min(drivetrain.axles.front().radius, size.y / 2);
    vehicle.setLayer(Layer::Vehicle);
    vehicle.add<Body>(drivetrain.mass);
    vehicle.add<BoxCollider>(size - AxisY * clearance, AxisY * (size.y + clearance) / 2.0f).friction = 0.1f;
}

Object addElectrics(Object vehicle, Vec3 size, sounds::Engine engine, sounds::Horn horn) {
    vehicle.add<AudioSource>(sounds::horn(horn)).range = 120;

    auto& headlight =
        vehicle.addChild("Headlight", {0, 1.1f, size.z / 2}).setLocalEuler({6, 0, 0}).add<Light>();
    headlight.kind = Light::Kind::Spot;
    headlight.color = palette::LampLight;
    headlight.intensity = 1.6f;
    headlight.range = 50;
    headlight.coneAngle = 65;
    headlight.onlyInTheDark = true;

    // On a child of its own, so that it can be hidden apart from the vehicle; a sinking ship finds
    // it by this name.
    auto& hum = vehicle.addChild("Engine", AxisY * 0.5f).add<AudioSource>(sounds::engine(engine));
    hum.loops = hum.playsWhenShown = true;
    hum.volume = 0.6f;
    hum.range = 60;
    return hum.self();
}

CarController& makeDriven(Object vehicle, const Drivetrain& drivetrain) {
    addHull(vehicle, drivetrain);
    auto& car = vehicle.add<CarController>();
    car.wheels = addWheels(vehicle, drivetrain.axles);
    car.topSpeed = drivetrain.topSpeed;
    car.acceleration = drivetrain.acceleration;
    car.engine =
        addElectrics(vehicle, drivetrain.size, drivetrain.heavy ? sounds::Engine::Diesel : drivetrain.engine,
                     drivetrain.heavy ? sounds::Horn::Truck : drivetrain.horn);
    return car;
}

Object addSeatedDriver(Object vehicle, Vec3 seat, Color shirt) {
    const Posture posture{Vec3{0}, {0.17f, 0.3f, 0.45f}, {0.15f, -0.36f, 0.5f}, workClothes(shirt)};
    return addPart(vehicle, "Driver", figureMesh(posture), seat);
}

}  // namespace roadshow
