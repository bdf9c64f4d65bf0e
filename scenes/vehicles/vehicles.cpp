/*
 * Holds the table of vehicles and turns a row of it into objects: a bare model, a one-mesh prop,
 * or a vehicle that drives. A builder first fetches the cached design for a kind and paint, then
 * makes the root, and hangs the paintwork and wheels on it. Those that drive also combine the
 * row's figures with the design's axles in a `Drivetrain`, which sets up the hull and the
 * controls. The row's position must match its `VehicleKind`, since the kind is the index.
 */
#include "scenes/vehicles/vehicles.h"

#include "platform/vehicles/bike.h"
#include "platform/vehicles/simple_car.h"
#include "scenes/kit/mesh_builder.h"
#include "scenes/vehicles/design.h"

namespace roadshow {
namespace {

using namespace palette;
using namespace designs;
using sounds::Engine;
using sounds::Horn;

// `design` is a plain function pointer, so the table can be constant and no mesh is built until a
// kind is asked for.
struct Model {
    VehicleInfo info;
    VehicleDesign (*design)(Color paint){};
    Engine engine{};
    Horn horn{};
};

// Rows fill this by position: km/h, metres a second squared, then mass.
struct Pace {
    float topSpeed, acceleration, mass;
};

/// Fills in the cameras and the hitch, which follow from the size.
constexpr VehicleInfo described(std::string_view name, Pace pace, Vec3 size, Vec3 seat, Color paint) {
    // For Breeze, 0.8 wide, 1.7 high and 2.0 long, the camera is 2.6 + 1.2 + 0.56 = 4.36 away and
    // 1.15 + 1.02 + 0.2 = 2.37 up. The hitch is at z -1.05, 5 cm behind the tail.
    return {.name = name,
            .topSpeed = pace.topSpeed,
            .acceleration = pace.acceleration,
            .mass = pace.mass,
            .size = size,
            .cameraDistance = 2.6f + size.z * 0.6f + size.x * 0.7f,
            .cameraHeight = 1.15f + size.y * 0.6f + size.x * 0.25f,
            .bonnetCamera = {0, size.y * 0.6f + 0.35f, size.z * 0.36f},
            .seat = seat,
            .hitch = {0, 0.42f, -size.z / 2 - 0.05f},
            .paint = paint};
}

// All bikes share one width and height, rider included; only the length varies.
constexpr Model bike(std::string_view name, Pace pace, float length, Vec3 seat, Color paint,
                     VehicleDesign (*design)(Color), Engine engine) {
    return {described(name, pace, {0.8f, 1.7f, length}, seat, paint), design, engine, Horn::Bike};
}

constexpr Model car(std::string_view name, Pace pace, Vec3 size, Color paint, VehicleDesign (*design)(Color),
                    Engine engine, Horn horn = Horn::Car) {
    // The seat's height follows the roof: Pippin, 1.53 high, has it at 0.55. The quad and the
    // tuk-tuk are built without this function, so they keep their own seats and the nearer, higher
    // camera.
    VehicleInfo info = described(name, pace, size, {0.4f, size.y * 0.36f, -0.2f}, paint);
    // Far and low enough to see the tyres under the tail.
    info.cameraDistance += 0.9f;
    info.cameraHeight -= 0.2f;
    return {info, design, engine, horn};
}

/// In the order of `VehicleKind`.
// clang-format off
constexpr std::array<Model, VehicleKindCount> Models{
    bike("Breeze",  {100, 6.5f, 170}, 2.0f, {0, 0.92f, -0.30f}, Teal,   scooter,    Engine::Scooter),
    bike("Mudlark", {125, 7.5f, 180}, 2.3f, {0, 1.06f, -0.24f}, Lime,   dirtBike,   Engine::DirtBike),
    bike("Drifter", {150, 8.5f, 280}, 2.5f, {0, 0.77f, -0.34f}, Purple, cruiser,    Engine::Cruiser),
    bike("Wasp",    {165, 9.5f, 230}, 2.2f, {0, 0.95f, -0.30f}, Blue,   streetBike, Engine::SportBike),
    bike("Streak",  {190, 11,   220}, 2.2f, {0, 0.98f, -0.36f}, Red,    superbike,  Engine::SportBike),

    car("Pippin",    {88,  6,    950},  {1.75f, 1.53f, 3.7f}, Red,     hatchback, Engine::SmallCar),
    car("Commuter",  {100, 6.5f, 1200}, {1.85f, 1.50f, 4.4f}, Blue,    saloon,    Engine::SmallCar),
    car("Boulder",   {110, 7,    1500}, {2.00f, 2.10f, 4.1f}, Green,   jeep,      Engine::BigCar),
    car("Rumbler",   {118, 8,    1400}, {1.95f, 1.39f, 4.6f}, Orange,  muscleCar, Engine::BigCar),
    car("Zipper",    {128, 9,    1200}, {1.95f, 1.27f, 4.3f}, Yellow,  sportsCar, Engine::SportsCar),
    car("Majestic",  {140, 8,    2000}, {1.90f, 1.50f, 5.7f}, White,   limousine, Engine::BigCar),
    car("Firecracker", {155, 10, 1100}, {2.00f, 1.46f, 3.7f}, Purple,  hotRod,    Engine::BigCar),
    car("Seaside",   {170, 10,   1050}, {1.80f, 1.28f, 4.2f}, Teal,    roadster,  Engine::SportsCar),
    car("Thunderclap", {200, 12,   1250}, {2.05f, 1.25f, 4.6f}, Lime,    supercar,  Engine::SportsCar),

    car("Gravel King", {170, 8,  1200}, {1.90f, 1.50f, 4.0f}, Purple,  rallyRival,     Engine::SportsCar),
    car("Oval Ace",    {170, 8,  1350}, {1.95f, 1.36f, 4.6f}, Red,     stockRival,     Engine::BigCar),
    car("Night Arrow", {170, 9,  1100}, {2.00f, 1.22f, 4.6f}, White,   prototypeRival, Engine::SportsCar),

    Model{described("Quad",    {50, 6, 400}, {1.3f, 1.75f, 2.2f}, {0, 1.00f, -0.26f}, Red),   quad,   Engine::DirtBike, Horn::Bike},
    Model{described("Tuk-tuk", {55, 5, 500}, {1.65f, 1.88f, 2.7f}, {0, 0.86f, -0.76f}, Green), tukTuk, Engine::TukTuk,   Horn::Bike},
    car("Pickup", {90,  6,    1700}, {1.95f, 1.78f, 4.9f}, Orange, pickup, Engine::BigCar),
    car("Van",    {80,  5,    1900}, {2.00f, 2.10f, 4.8f}, Teal,   van,    Engine::Diesel),
    car("Taxi",   {95,  6,    1250}, {1.85f, 1.65f, 4.4f}, Yellow, taxi,   Engine::SmallCar),
    car("Bus",    {65,  3.5f, 7000}, {2.50f, 2.92f, 8.7f}, Red,    bus,    Engine::Diesel, Horn::Truck),
    car("Police", {120, 8,    1400}, {1.85f, 1.65f, 4.4f}, Navy,   police, Engine::BigCar),
};
// clang-format on

const Model& modelOf(VehicleKind kind) {
    // `at` throws on a kind beyond the table. It can't notice a missing row: the array would end
    // in an empty `Model` with a null `design`.
    return Models.at(static_cast<std::size_t>(kind));
}

// The default paint is filled in before the key is made, so asking for no paint and asking for the
// kind's own paint share one entry.
std::string keyOf(VehicleKind kind, Paint paint) {
    const platform::Pixel color = paint.value_or(vehicleInfo(kind).paint);
    return formatted("{} {} {} {}", kind, color.r, color.g, color.b);
}

VehicleDesign designOf(VehicleKind kind, Paint paint) {
    return cached(keyOf(kind, paint),
                  [&] { return modelOf(kind).design(paint.value_or(vehicleInfo(kind).paint)); });
}

// The size, mass and pace come from the table and the axles from the design. The result is filled
// by position, so its order must follow the fields of `Drivetrain`.
Drivetrain drivetrainOf(VehicleKind kind, const VehicleDesign& design) {
    const auto& [info, _, engine, horn] = modelOf(kind);
    return {design.axles, info.size, info.mass, info.topSpeed, info.acceleration, false, engine, horn};
}

Object addRoot(VehicleKind kind, Object parent) {
    std::string name{vehicleInfo(kind).name};
    return parent ? parent.addChild(std::move(name)) : Object::create(std::move(name));
}

// Design meshes are drawn from the vehicle's own origin on the ground, so the part sits at zero.
Object addPaintwork(Object parent, MeshRef mesh) {
    return addPart(parent, "Paintwork", std::move(mesh), Vec3{0}, materials::glossy());
}

/// The fork turns about the line from the front hub to the grips, so that it stays on the wheel.
Object addHandlebar(Object chassis, const VehicleDesign& design) {
    // The front axle must be the first in the design. The rider is read without a check, so a
    // bike's design must have one.
    const Vec3 hub = hubsOf(design.axles.front()).front();
    // Multiplying by {0, 1, 1} drops the hand's x, which centres the point between the grips; then
    // it goes 0.1 forward. A hand at {0.26, 1.1, 0.62} would give {0, 1.1, 0.72}.
    const Vec3 head = design.rider->hand * Vec3{0, 1, 1} + AxisZ * 0.1f;
    const Object column =
        chassis.addChild("Column", hub).setLocalRotation(platform::rotationBetween(AxisY, head - hub));
    // The column carries the tilt, so the handlebar starts unturned and steers by a turn about its
    // own y axis.
    const Object handlebar = column.addChild("Handlebar");
    // The fork's mesh is drawn in the chassis's space. It is placed there first and then moved to
    // the new parent as it stands; made directly under the handlebar, it would be shifted by the
    // hub and tilted.
    addPaintwork(chassis, design.fork).setParentInPlace(handlebar);
    return handlebar;
}

void makeRidden(Object vehicle, const VehicleDesign& design, const Drivetrain& drivetrain) {
    addHull(vehicle, drivetrain);
    auto& bike = vehicle.add<BikeController>();
    // Body, wheels and handlebar hang from this child and not from the root, so tilting it carries
    // them together and leaves the root level.
    bike.chassis = vehicle.addChild("Chassis");
    addPaintwork(bike.chassis, design.body);
    const std::vector<Wheel> wheels = addWheels(bike.chassis, design.axles);
    // `addWheels` keeps the order of the axles, so the front one must be listed first.
    bike.front = wheels.front();
    bike.rear = wheels.back();
    bike.handlebar = addHandlebar(bike.chassis, design);
    bike.engine = addElectrics(vehicle, drivetrain.size, drivetrain.engine, drivetrain.horn);
    bike.topSpeed = drivetrain.topSpeed;
    // Breeze, with an acceleration of 6.5, gets a power of 65.
    bike.power = drivetrain.acceleration * 10;
    addRider(vehicle, *design.rider);
}

void addBodyAndDriver(Object vehicle, const VehicleDesign& design) {
    addPaintwork(vehicle, design.body);
    if (design.rider) addPart(vehicle, "Driver", figureMesh(*design.rider));
}

}  // namespace

const VehicleInfo& vehicleInfo(VehicleKind kind) {
    return modelOf(kind).info;
}

Object buildVehicleModel(VehicleKind kind, Object parent, Paint paint) {
    const VehicleDesign design = designOf(kind, paint);
    const Object model = addRoot(kind, parent);
    addPaintwork(model, design.body);
    // The fork is a separate mesh so that `addHandlebar` can turn it. Here it is simply fixed in
    // place.
    if (design.fork) addPaintwork(model, design.fork);
    addWheels(model, design.axles);
    return model;
}

MeshRef vehicleMesh(VehicleKind kind, Paint paint) {
    // The key is the one `designOf` uses, for another type of result, so `cached` has to keep the
    // two apart. It must also allow nested calls, as the builder below calls it again.
    return cached(keyOf(kind, paint), [&] {
        const VehicleDesign design = designOf(kind, paint);
        MeshBuilder mesh;
        mesh.append(design.body);
        if (design.fork) mesh.append(design.fork);
        if (design.rider) mesh.append(figureMesh(*design.rider));
        // `at` stays in force for what is appended next, so the wheels come last; the body or the
        // rider after them would land on a hub. A single central wheel gets the full mesh, and
        // paired wheels the plain one.
        for (const Axle& axle : design.axles)
            for (Vec3 hub : hubsOf(axle))
                mesh.at(hub).append(axle.track == 0 ? wheelMesh(axle) : plainWheelMesh(axle, hub.x < 0));
        return mesh.build();
    });
}

Object buildVehicleProp(VehicleKind kind, Object parent, Paint paint) {
    const Object prop = addRoot(kind, parent);
    prop.add<MeshRenderer>(vehicleMesh(kind, paint), materials::glossy());
    return prop;
}

Object buildVehicle(VehicleKind kind, Object parent, const Spot& spot, Paint paint) {
    const VehicleDesign design = designOf(kind, paint);
    const Object vehicle = addRoot(kind, parent).place(spot);
    // The quad and the tuk-tuk count as cars here, whatever their horn.
    if (isBike(kind)) {
        makeRidden(vehicle, design, drivetrainOf(kind, design));
    } else {
        addBodyAndDriver(vehicle, design);
        makeDriven(vehicle, drivetrainOf(kind, design));
    }
    return vehicle;
}

Object buildSimpleVehicle(VehicleKind kind, Object parent, const Spot& spot, Paint paint) {
    const VehicleDesign design = designOf(kind, paint);
    const Drivetrain drivetrain = drivetrainOf(kind, design);
    const Object vehicle = addRoot(kind, parent).place(spot);
    // The fork isn't added on this path, so a bike would lack its front end.
    addBodyAndDriver(vehicle, design);
    addHull(vehicle, drivetrain);
    auto& car = vehicle.add<platform::SimpleCar>();
    car.wheels = addWheels(vehicle, design.axles);
    car.topSpeed = drivetrain.topSpeed;
    car.acceleration = drivetrain.acceleration;
    return vehicle;
}

Seat Seat::of(VehicleKind kind) {
    const VehicleInfo& info = vehicleInfo(kind);
    // The arrow floats 0.55 above the camera's height: 2.31 + 0.55 = 2.86 for Pippin. The fields
    // left out keep their defaults.
    return {info.cameraDistance, info.cameraHeight, info.bonnetCamera, info.cameraHeight + 0.55f};
}

}  // namespace roadshow
