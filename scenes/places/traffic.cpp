/*
 * Fills a town's streets with moving cars, parked cars and walkers, all under one "Traffic" object
 * and drawn from one seeded Dice. Cars are shared out among closed loops, and a PathMover carries
 * each along its loop while its Motorist sets heading and speed every frame. A Motorist looks
 * along its own curve for players and for the car ahead, using gapTo on their box colliders. Roads
 * are handled in world space, and follow converts them to the traveller's parent space for the
 * mover.
 */
#include "scenes/places/traffic.h"

#include "platform/navigation/path_mover.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "scenery/street_life.h"
#include "scenes/kit/curve.h"
#include "scenes/kit/parade.h"
#include "scenes/kit/people.h"
#include "scenes/kit/surfaces.h"
#include "scenes/vehicles/vehicles.h"

namespace roadshow {

using platform::approach;

namespace {

using enum VehicleKind;

// Hatchback and Saloon are listed twice, which makes them twice as likely as the others. Bus is
// left out, because addMotorists places it by itself.
constexpr std::array Kinds{Hatchback, Taxi, Van, Saloon, Pickup, Hatchback, Jeep, Saloon};
constexpr float SeenFrom = 150;

/// Sets the pace of a car that a `PathMover` carries round a loop: it slows for bends, and stops short of
/// whatever stands in its lane.
class Motorist final : public Component {
public:
    std::shared_ptr<const Curve> loop;
    // Metres along the loop. It grows past the loop's length without being wrapped here, so
    // lookups rely on the closed curve repeating.
    float along = 0;
    float cruisingSpeed = 0;
    Object leader;  ///< The next car on the loop.
    Objects players;

private:
    // Sight and Clearance are in metres ahead of the bumper, Braking in metres per second squared,
    // CorneringSpeed in metres per second.
    static constexpr float Sight = 16, Clearance = 2.5f, Braking = 4, CorneringSpeed = 5.5f;
    /// Metres right of its lane's middle that it keeps an eye on too.
    static constexpr float KerbSide = 2.5f;

    void onFrame() override {
        // Projects the distance moved since the last frame onto the lane's direction, so `along`
        // follows where the mover really put the car instead of adding up speeds and drifting.
        along += glm::dot(self().position() - loop->point(along), loop->direction(along));
        self().setEuler({0, loop->yaw(along), 0});

        // Players are measured before the leader, because the two tests below take any room short
        // of Sight to mean a player ahead. The comparison is exact, as roomBefore returns Sight
        // itself for a free lane.
        float room = Sight;
        for (Object player : players) room = std::min(room, roomBefore(player));
        PathMover& mover = self().get<PathMover>();
        // Only for a player ahead does it stop dead: one who follows would run into it.
        self().get<trafficdistance>().setEnabled(room < Sight);
        if (room == Sight) mover.resume();
        // A car alone on its loop is its own leader and must not brake for itself.
        if (leader != self()) room = std::min(room, roomBefore(leader));

        // A bend is a turn of more than 10 degrees within the next 9 m. signedAngle keeps a step
        // across the 0/360 mark from looking like a full turn.
        const bool bending = std::abs(signedAngle(loop->yaw(along + 9) - loop->yaw(along))) > 10;
        const float wanted = bending ? std::min(cruisingSpeed, CorneringSpeed) : cruisingSpeed;
        // Speed changes gradually, but is capped at once by the speed from which Braking can still
        // stop the car in time, v = sqrt(2ad). With 4.5 m of room, 2 m remain after the clearance,
        // giving 4 m/s. At full Sight the cap is about 10.4 m/s, which holds on an open road too.
        // The max keeps a negative distance out of the root.
        mover.speed = std::min(approach(mover.speed, wanted, Braking * time::frame()),
                               std::sqrt(2 * Braking * std::max(room - Clearance, 0.0f)));
    }

    /// The free lane between its bumper and a vehicle, up to `Sight`. A vehicle at the kerb beside its lane
    /// counts as in it, so that it never overtakes one: a player who pulls out would run into its side.
    float roomBefore(Object other) const {
        // Missing, inactive or distant vehicles count as a free lane, which spares the stepping
        // below.
        if (!other || !other.active() || other.distanceTo(self()) > Sight + 9) return Sight;
        const Vec3 half = self().get<BoxCollider>().size / 2.0f;
        const auto inTheWay = [&](float distance) {
            return gapTo(other, loop->point(distance)) < half.x + 0.4f ||
                   gapTo(other, loop->point(distance, KerbSide)) < half.x + 0.4f;
        };
        // Starts 1 m ahead of the car's centre, so a vehicle already overlapping the nose is
        // noticed and the result can be negative. For a 4 m car the first `room` is -1.
        for (float room = 1 - half.z; room < Sight; room += 0.5f)
            if (inTheWay(along + half.z + room)) return room;
        return Sight;
    }
};

// Shared by moving and parked cars. A taxi or bus keeps its default paint and draws no colour. The
// collider is raised by half its height to stand on the ground, and gapTo depends on it.
Object addCar(Object parent, VehicleKind kind, const Spot& spot, Dice& dice) {
    const Paint paint = kind == Taxi || kind == Bus ? Paint{} : dice.pick(palette::Paints);
    const Object car = buildVehicleProp(kind, parent, paint).place(spot).setTag("TrafficCar");
    car.get<MeshRenderer>().drawDistance = SeenFrom;
    const Vec3 size = vehicleInfo(kind).size;
    car.add<BoxCollider>(size, AxisY * (size.y / 2)).friction = 0.1f;
    return car;
}

// Resamples a route at 2.5 m steps, carrying any shorter remainder over to the next point, which
// trims the corners slightly. The route must not be empty.
std::shared_ptr<const Curve> smoothLoop(const std::vector<Vec3>& route) {
    constexpr float Spacing = 2.5f;
    std::vector<Vec3> even{route.front()};
    for (Vec3 point : route)
        while (glm::distance(even.back(), point) > Spacing)
            even.push_back(approach(even.back(), point, Spacing));
    // The closed curve joins its end to its start, so a last point almost on top of the first is
    // dropped.
    if (glm::distance(even.back(), even.front()) < Spacing / 2) even.pop_back();
    return std::make_shared<Curve>(even, Curve::Ends::Closed);
}

/// One loop runs round the town's edge, and the others clockwise round one or two blocks each. So no two
/// cross or share a lane, and nobody has to give way at a junction.
std::vector<std::shared_ptr<const Curve>> loopsOf(const Town& town) {
    // The outer loop visits its corners in the opposite sense to the block loops.
    const auto [columns, rows] = town.lastJunction();
    std::vector loops{smoothLoop(town.route({{0, 0}, {columns, 0}, {columns, rows}, {0, rows}, {0, 0}}))};
    for (int z = 0; z < rows; ++z)
        for (int x = 0, end; x < columns; x = end) {
            // Odd rows begin with a single block, so the loops are staggered like bricks. With
            // five columns, even rows split at 2 and 4, odd rows at 1 and 3.
            end = std::min(x + (x == 0 && z % 2 ? 1 : 2), columns);
            loops.push_back(smoothLoop(town.route({{x, z}, {x, z + 1}, {end, z + 1}, {end, z}, {x, z}})));
        }
    return loops;
}

void follow(Object traveller, std::vector<Vec3> worldPoints, float speed) {
    for (Vec3& point : worldPoints) point = traveller.parent().toLocal(point);
    goRound(traveller, std::move(worldPoints), speed);
}

// Moves the start on in 5 m steps until it is 18 m clear of the first player, so `players` must
// not be empty.
Object addMotorist(Object parent, VehicleKind kind, const std::shared_ptr<const Curve>& loop, float along,
                   const Objects& players, float speed, Dice& dice) {
    while (glm::distance(loop->point(along), players[0].position()) < 18) along += 5;
    const Object car = addCar(parent, kind, loop->spot(along), dice).setLayer(Layer::Vehicle);
    car.add<Body>().freeze();
    auto& motorist = car.add<Motorist>();
    motorist.loop = loop;
    motorist.along = along;
    motorist.cruisingSpeed = speed;
    motorist.players = players;
    car.add<trafficdistance>().player = players[0];

    std::vector<Vec3> points;
    // One point per metre, beginning where the car stands. Stopping early leaves between 1 and 2 m
    // to close the loop, so the last point does not crowd the first.
    for (float ahead = 0; ahead < loop->length() - 1; ++ahead) points.push_back(loop->point(along + ahead));
    follow(car, std::move(points), speed);
    // Motorist turns the car by the curve's yaw, and the mover must not turn it as well.
    car.get<PathMover>().facesTravel = false;
    return car;
}

void addMotorists(Object parent, const Town& town, const Objects& players, const TrafficPlan& plan,
                  Dice& dice) {
    const auto loops = loopsOf(town);
    const int loopCount = static_cast<int>(loops.size());
    for (int index = 0; index < loopCount; ++index) {
        const auto& loop = loops[index];
        // Shares out the cars with the remainder going to the first loops: 14 cars on 4 loops give
        // 4, 4, 3 and 3.
        const int count = (plan.cars + loopCount - 1 - index) / loopCount;
        const float start = dice.real(0, loop->length());
        // One speed for the whole loop, so its evenly spaced cars keep their distances.
        const float speed = plan.speed / KmhPerMetreSecond * dice.real(0.9f, 1.1f);
        Objects cars;
        for (int car = 0; car < count; ++car)
            cars.push_back(addMotorist(parent, index + car == 0 ? Bus : dice.pick(Kinds), loop,
                                       start + loop->length() * car / count, players, speed, dice));
        // Needs the finished list, since the last car follows the first. A single car gets itself.
        for (int car = 0; car < count; ++car) cars[car].get<Motorist>().leader = cars[(car + 1) % count];
    }
}

Cell anyBlock(const Town& town, Dice& dice) {
    return {dice.below(town.lastJunction().x), dice.below(town.lastJunction().z)};
}

void addParkedCars(Object parent, const Town& town, Vec3 start, const TrafficPlan& plan, Dice& dice) {
    std::vector<Vec3> taken = plan.keepClear;
    taken.push_back(start);
    // Limits the attempts to eight per wanted car, so a crowded town ends up with fewer instead of
    // searching forever.
    for (int tries = 0, parked = 0; parked < plan.parked && tries < plan.parked * 8; ++tries) {
        const auto [x, z] = anyBlock(town, dice);
        const Cell corners[]{{x, z}, {x, z + 1}, {x + 1, z + 1}, {x + 1, z}};
        const int side = dice.below(4);
        // Takes two neighbouring corners, with corner 3 paired with corner 0, and stays near the
        // middle of that stretch, away from the junctions.
        const Spot spot = town.kerbside(corners[side], corners[(side + 1) % 4], dice.real(0.35f, 0.65f));
        if (std::ranges::any_of(taken, [&](Vec3 point) { return glm::distance(point, spot.position) < 30; }))
            continue;
        addCar(parent, dice.pick(Kinds), spot, dice);
        taken.push_back(spot.position);
        ++parked;
    }
}

void addWalker(Object parent, const Town& town, Dice& dice) {
    std::vector<Vec3> path = town.footpath(anyBlock(town, dice));
    path.pop_back();
    if (dice.chance(0.5f)) std::ranges::reverse(path);
    // Begins at a random corner, then adds a start somewhere on the closing stretch. A, B, C, D
    // turned by two becomes C, D, A, B, with the new point between B and C in front.
    std::ranges::rotate(path, path.begin() + dice.below(static_cast<int>(path.size())));
    path.insert(path.begin(), glm::mix(path.back(), path.front(), dice.real()));
    const Object walker = addPerson(parent, {parent.toLocal(path.front())}, {dice.below(16)}, Stance::Walk);
    follow(walker, std::move(path), dice.real(1.25f, 1.5f));
}

}  // namespace

// The three groups share one Dice in this order, so changing the number of cars also changes the
// parked cars and walkers of the same seed.
Object addTraffic(Object parent, const Town& town, const Objects& players, const TrafficPlan& plan) {
    const Object traffic = parent.addChild("Traffic");
    Dice dice(static_cast<std::uint64_t>(plan.seed));
    addMotorists(traffic, town, players, plan, dice);
    addParkedCars(traffic, town, players[0].position(), plan, dice);
    for (int walker = 0; walker < plan.walkers; ++walker) addWalker(traffic, town, dice);
    return traffic;
}

float gapTo(Object vehicle, Vec3 point) {
    const BoxCollider& hull = vehicle.get<BoxCollider>();
    // How far the point lies outside the box on each axis. Negative values mean within it and are
    // clamped to zero. For a hull 2 m wide and 4 m long, a point 3 m aside and 2 m forward of the
    // centre is 2 m away.
    const Vec3 beyond = glm::abs(vehicle.toLocal(point) - hull.centre) - hull.size / 2.0f;
    return glm::length(flat(glm::max(beyond, 0.0f) * vehicle.worldScale()));
}

}  // namespace roadshow
