// The game's vehicles. Each has its origin on the ground between its wheels, and faces along z.
#pragma once

#include <optional>
#include <string_view>

#include "core/state/engine.h"
#include "platform/render/mesh.h"

namespace roadshow {

enum class VehicleKind {
    // The bikes, slowest first.
    Scooter,
    DirtBike,
    Cruiser,
    StreetBike,
    Superbike,
    // The showroom's cars, slowest first.
    Hatchback,
    Saloon,
    Jeep,
    MuscleCar,
    SportsCar,
    Limousine,
    HotRod,
    Roadster,
    Supercar,
    // The opponents in races.
    RallyRival,
    StockRival,
    PrototypeRival,
    // Work and traffic.
    Quad,
    TukTuk,
    Pickup,
    Van,
    Taxi,
    Bus,
    Police,
};

inline constexpr int BikeCount = 5;
inline constexpr int CarCount = 9;
inline constexpr int DrivableCarCount = 5;  ///< The first ones; the rest are only on show.
inline constexpr int VehicleKindCount = static_cast<int>(VehicleKind::Police) + 1;

/// The kind at a place in the showroom's order, from 0; a number out of range gives the nearest.
constexpr VehicleKind bikeKind(int number) {
    return static_cast<VehicleKind>(std::clamp(number, 0, BikeCount - 1));
}
constexpr VehicleKind carKind(int number) {
    return static_cast<VehicleKind>(BikeCount + std::clamp(number, 0, CarCount - 1));
}
constexpr bool isBike(VehicleKind kind) {
    return kind <= VehicleKind::Superbike;
}

struct VehicleInfo {
    std::string_view name;
    float topSpeed;      ///< km/h.
    float acceleration;  ///< Metres a second squared, from rest.
    float mass;
    Vec3 size;  ///< Width, height and length; a rider is included.
    float cameraDistance;
    float cameraHeight;
    Vec3 bonnetCamera;  ///< A clear view ahead.
    Vec3 seat;          ///< Where a passenger's hips go; on a bike or the quad, the rider's.
    Vec3 hitch;
    Color paint;  ///< Unless another is asked for.
};

const VehicleInfo& vehicleInfo(VehicleKind kind);

using Paint = std::optional<Color>;

/// Looks only, with no rider: for the showroom and for anything that is moved by hand. The wheels are
/// children named "Wheel" that spin about their x axis. An empty parent means the top of the tree.
Object buildVehicleModel(VehicleKind kind, Object parent, Paint paint = {});

/// The same looks in one mesh and one object, whoever steers it included: for traffic, parked cars and
/// wrecks.
Object buildVehicleProp(VehicleKind kind, Object parent, Paint paint = {});
MeshRef vehicleMesh(VehicleKind kind, Paint paint = {});

/// A vehicle that drives. Its root, on `Layer::Vehicle`, has the `Body`, the `BoxCollider`, a
/// `BikeController` or a `CarController` (not yet `playerDriven`), and the horn as its `AudioSource`.
Object buildVehicle(VehicleKind kind, Object parent, const Spot& spot, Paint paint = {});

/// Any kind but a bike, on a `SimpleCar` and without sounds or headlight. The caller adds its driver.
Object buildSimpleVehicle(VehicleKind kind, Object parent, const Spot& spot, Paint paint = {});

/// How the cameras and the guide arrow sit on a vehicle.
struct Seat {
    float cameraDistance = 7;
    float cameraHeight = 2.8f;
    Vec3 bonnetCamera{0, 1.4f, 1};
    float arrowHeight = 3.3f;
    bool collectsCoins = true;
    float cameraAim = 0.5f;  ///< The follow camera's `aim`.

    static Seat of(VehicleKind kind);
};

}  // namespace roadshow
