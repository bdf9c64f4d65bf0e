// What turns a model into a machine that drives.
#pragma once

#include <vector>

#include "core/state/engine.h"
#include "platform/render/mesh.h"
#include "platform/vehicles/car.h"
#include "scenes/sounds/sounds.h"

namespace roadshow {

enum class WheelStyle { Steel, Alloy, Sport, OffRoad, Industrial, Spoked, Knobbly, Cast };

/// A pair of wheels, or with a `track` of 0 a single one.
struct Axle {
    float z = 0;
    float track = 1.5f;  ///< Between the wheels' centres.
    float radius = 0.35f;
    float width = 0.25f;
    bool steers = false;
    WheelStyle style = WheelStyle::Steel;
};

/// One wheel about its hub, its rim facing outwards.
MeshRef wheelMesh(const Axle& axle, bool left = false);
/// The same with a third of the triangles, for what is seen in passing.
MeshRef plainWheelMesh(const Axle& axle, bool left);
std::vector<Vec3> hubsOf(const Axle& axle);

/// The wheels of some axles as children of `vehicle` named "Wheel": axle by axle, the left one first.
std::vector<Wheel> addWheels(Object vehicle, const std::vector<Axle>& axles);

struct Drivetrain {
    std::vector<Axle> axles;   ///< The front one first.
    Vec3 size{1.8f, 1.4f, 4};  ///< Of the whole, from the ground up. The collider keeps clear of the ground.
    float mass = 1200;
    float topSpeed = 60;  ///< km/h.
    float acceleration = 6;
    bool heavy = false;  ///< Sounds like a lorry, whatever its engine and horn.
    sounds::Engine engine = sounds::Engine::SmallCar;
    sounds::Horn horn = sounds::Horn::Car;
};

/// The `Body` and the `BoxCollider` of a vehicle, which also goes on `Layer::Vehicle`.
void addHull(Object vehicle, const Drivetrain& drivetrain);
/// The horn, the headlight and the engine's sound. Returns the child that has the last.
Object addElectrics(Object vehicle, Vec3 size, sounds::Engine engine, sounds::Horn horn);

/// Gives a model whose origin is on the ground its wheels, `Body`, `BoxCollider`, engine sound, horn,
/// headlight and `CarController`, and puts it on `Layer::Vehicle`.
CarController& makeDriven(Object vehicle, const Drivetrain& drivetrain);

/// A driver in a cap, in one mesh, who sits with the hips at `seat` and reaches forward for a wheel.
Object addSeatedDriver(Object vehicle, Vec3 seat, Color shirt = rgb(0xf28c28));

}  // namespace roadshow
