/*
 * Drives a test vehicle through the errand levels by asking the driver for the current goal,
 * steering there, and pausing wherever a scene takes control away. The plans at the bottom string
 * together fixed waypoints on the farm, routes through the town and small helpers for checkpoints
 * and fork work. Progress is read from the goal, from hasControl and from game counters, so the
 * steps must run in the order in which the level hands out its goals. Snapshots are taken on the
 * way at named moments.
 */
#include "platform/physics/body.h"
#include "scenes/levels/errands/countryside.h"
#include "scenes/levels/errands/parcel_road.h"
#include "tests/playthrough/plans.h"
#include "tests/playthrough/streets.h"

namespace roadshow::plans {

using errands::Countryside;

namespace {

constexpr Pace Towing{.top = 45, .cornering = 3, .lookAhead = 5, .mindsTraffic = true};

Vec3 onFarm(float x, float z) {
    return errands::onFarm(x, z).position;
}

/// In the right-hand lane of the street that leads to the farm, so far short of the town's edge.
Vec3 nearLaneEnd(float metres, bool northwards) {
    // The side of the street depends on the direction of travel: nearLaneEnd(25, false) lies 25
    // metres before LaneEnd in z and one lane offset to the negative side in x.
    return Countryside::LaneEnd + Vec3{northwards ? Town::LaneOffset : -Town::LaneOffset, 0, -metres};
}

void watchScene(Driver& driver) {
    driver.letGo();
    driver.wait(1.1f);
    driver.snap("scene");
    driver.waitForControl();
}

/// Heads straight for the goal until there is another.
void reachGoal(Driver& driver, float kmh) {
    // The goal is read afresh on every pass and compared with the first one, so the drive ends
    // when the level moves on or takes control, not at a set distance.
    for (const Object goal = driver.goal(); driver.hasControl() && driver.goal() == goal;) {
        // Within 16 metres the speed is capped at 28; a caller that asks for less keeps its own
        // speed.
        const bool near = goal.distanceTo(driver.vehicle()) < 16;
        driver.driveTowards(goal.position(), near ? std::min(kmh, 28.0f) : kmh);
    }
}

/// Takes goal after goal, up to the change of vehicles.
void rideCheckpoints(Driver& driver) {
    while (driver.hasControl()) reachGoal(driver, 50);
    driver.waitForControl();
    driver.wait(0.6f);
    driver.snap("handover");
}

void workFork(Driver& driver, const char* button) {
    const Object bay = driver.goal();
    const auto done = [&] { return driver.goal() != bay; };
    // Creeps at 7 for the last 9 metres, until the button can be touched or the goal has already
    // changed.
    while (!driver.canTouch(button) && !done())
        driver.driveTowards(bay.position(), bay.distanceTo(driver.vehicle()) < 9 ? 7 : 25);
    driver.brake();
    // A fork that was lowered twice may take the pallet as the lifter rolls in: the hint moves on.
    if (done()) return;
    driver.snap(button);
    driver.holdUntil(button, [&] { return driver.goal() != bay; });
    // Backs off 4 metres from where the fork was worked, so that the next drive forward does not
    // start right at the pallet.
    for (const Vec3 from = driver.vehicle().position(); glm::distance(from, driver.vehicle().position()) < 4;
         driver.step())
        driver.holdSpeed(-10);
}

}  // namespace

void hitch(Driver& driver) {
    while (!driver.goal().hasTag("Joint")) {
        const Object arch = driver.goal();
        // The aim is in the arch's own axes, one lane offset to the side and 4 along its z, so it
        // holds for arches that face any way.
        driver.follow(streetRoute(driver, arch.toWorld({Town::LaneOffset, 0, 4}), 0), TownPace);
    }
    const Vec3 bay = driver.goal().position();
    // The route ends at a standstill in the bay, since the hitch button is tapped straight
    // afterwards.
    driver.follow({nearLaneEnd(0, true), onFarm(0, -150), onFarm(0, -10), onFarm(10, 0), onFarm(44, 0), bay},
                  {.stops = true, .mindsTraffic = true});
    driver.snap("hitch");
    driver.tap("HitchBtn");
    for (const char* moment : {"pushing", "hitched"}) {
        driver.wait(1.4f);
        driver.snap(moment);
    }
}

void appleRun(Driver& driver) {
    driver.follow({onFarm(85, 8), onFarm(77, 0), driver.goal().position()}, Towing);
    watchScene(driver);
    driver.follow(
        {onFarm(10, 0), onFarm(0, -10), onFarm(0, -160), nearLaneEnd(0, false), nearLaneEnd(25, false)},
        Towing);
    // The goal is read only now, after the scene and the road back, so it is the one that the
    // scene left behind.
    driveThroughTown(driver, driver.goal().position(), Towing);
    watchScene(driver);
}

void bucketRound(Driver& driver) {
    while (game().arrowcount < 3) {
        driveThroughTown(driver, driver.goal().position(), Towing);
        watchScene(driver);
    }
    driveThroughTown(driver, nearLaneEnd(20, true), Towing);
    driver.follow({nearLaneEnd(0, true), onFarm(0, -160), onFarm(0, 0)}, Towing);
    watchScene(driver);
}

void depotRun(Driver& driver) {
    rideCheckpoints(driver);
    for (const char* button : {"RaiseBtn", "LowerBtn", "RaiseBtn"}) workFork(driver, button);
    reachGoal(driver, 28);
}

void parcelRun(Driver& driver) {
    using errands::ParcelLane, errands::Roadworks;
    const Curve road = errands::parcelRoad();
    // Swaps to the opposite lane around every second entry of Roadworks. For an entry at 100 the
    // swap covers distances from just over 60 to just under 116, so the change comes well before
    // the works.
    const auto laneAt = [](float distance) {
        for (std::size_t works = 0; works < Roadworks.size(); works += 2)
            if (std::abs(distance + 12 - Roadworks.at(works)) < 28) return -ParcelLane;
        return ParcelLane;
    };
    for (;;) {
        Route route;
        // Points run from 10 past the vehicle to less than 5 past the goal, 8 apart: from 100 to a
        // goal at 130 they are 110, 118, 126 and 134. The outer loop has no exit of its own and
        // ends only from within a driver call.
        const float end = road.nearest(driver.goal().position()).distance + 5;
        for (float distance = road.nearest(driver.vehicle().position()).distance + 10; distance < end;
             distance += 8)
            route.push_back(road.point(distance, laneAt(distance)));
        driver.follow(route, {.top = 70, .cornering = 6});
        watchScene(driver);
    }
}

void relay(Driver& driver) {
    // A z beyond LaneEnd means the farm side of the town's edge. A start in town skips the ride
    // out.
    if (driver.vehicle().position().z > Countryside::LaneEnd.z) {
        rideCheckpoints(driver);
        driver.follow({onFarm(-2, -160), nearLaneEnd(0, false), nearLaneEnd(42, false)}, TownPace);
    }
    while (driver.hasControl()) {
        const Object goal = driver.goal();
        const bool arch = goal.name() == "Checkpoint";
        driveThroughTown(driver, goal.toWorld({arch ? Town::LaneOffset : 0, 0, 2}));
    }
}

void runawayBales(Driver& driver) {
    // It keeps after one bale, as the nearest changes from moment to moment.
    for (Object bale = driver.goal(); bale; bale = bale ? bale : driver.goal()) {
        // Aims where the bale will be, one second ahead for every 13 metres and two at most: at
        // 6.5 metres it leads by half a second, at 39 by two.
        const float lead = std::min(bale.distanceTo(driver.vehicle()) / 13, 2.0f);
        driver.driveTowards(bale.position() + bale.get<Body>().velocity() * lead, 50);
    }
}

}  // namespace roadshow::plans
