/*
 * Works the forklift, digger, tipper and crane levels by obeying what the game shows: hint texts,
 * a ring on the advised button and a marked route on the ground. The plans wait for these signs,
 * act on them and wait again, so their steps follow the order of the level. Only the yard needs
 * planning of its own, a grid search that yields a route for the forklift. Three of the plans
 * finish by driving a marked route.
 */
#include <deque>

#include "core/hud/guidance.h"
#include "platform/physics/collider.h"
#include "platform/vehicles/car.h"
#include "tests/playthrough/plans.h"

namespace roadshow::plans {

namespace {

bool hintSays(std::string_view words) {
    return Hint::current().find(words) != std::string_view::npos;
}

/// The way that the arrows on the ground mark.
Route markedRoute(Driver& driver) {
    // The wait must come first, since the route object is used below without a further test.
    driver.waitUntil([] { return static_cast<bool>(find("Route")); }, "a marked route");
    Route route;
    for (const Object point : find("Route").get<platform::Waypoints>().points)
        route.push_back(point.position());
    return route;
}

void driveToFinish(Driver& driver, const Pace& pace) {
    const Route route = markedRoute(driver);
    driver.wait(0.5f);
    driver.waitForControl();
    driver.snap("road");
    driver.follow(route, pace);
}

/// The shortest way across a yard that keeps clear of whatever stands in it.
Route wayAcrossYard(Vec3 from, Vec3 to) {
    // Searches breadth first over squares a metre wide, counted from `to`; square (3, -2) lies 3
    // along x and -2 along z from it. Starting at the target makes the links point the way to
    // drive, so the route needs no reversing.
    constexpr float Berth = 1.9f, Range = 70;
    using Square = std::pair<int, int>;
    const auto centre = [&](Square square) { return to + Vec3{square.first, 0, square.second}; };
    // Refuses a square with anything within 1.9 metres in eight directions, which leaves room for
    // the vehicle's body. The target square itself is not tested.
    const auto blocked = [&](Square square) {
        for (float yaw = 0; yaw < 360; yaw += 45)
            if (castRay({centre(square) + AxisY * 0.7f, heading(yaw)}, Berth,
                        {.layers = maskOf(Layer::World)}))
                return true;
        return false;
    };

    // Maps a square to the next one toward the target, and doubles as the record of squares
    // already seen.
    std::map<Square, Square> onward{{{0, 0}, {0, 0}}};
    for (std::deque<Square> open{{0, 0}}; !open.empty(); open.pop_front()) {
        const auto [x, z] = open.front();
        // Being within a berth of the start is enough, as the start seldom falls on the centre of
        // a square.
        if (glm::length(flat(centre(open.front()) - from)) < Berth) {
            Route route{centre(open.front())};
            // Follows the links to the target: from (2, 0) by way of (1, 0) it adds the centres of
            // (1, 0) and (0, 0), the last being `to`.
            for (Square at = open.front(); at != Square{0, 0};) route.push_back(centre(at = onward.at(at)));
            return route;
        }
        // The first link to a square stands, so straight neighbours, listed first, win over
        // diagonals. As emplace comes first in the test, a square is checked for obstacles once at
        // most, and the 70 metre limit keeps the search finite.
        for (const Square& next : {Square{x + 1, z},
                                   {x - 1, z},
                                   {x, z + 1},
                                   {x, z - 1},
                                   {x + 1, z + 1},
                                   {x - 1, z - 1},
                                   {x + 1, z - 1},
                                   {x - 1, z + 1}})
            if (onward.emplace(next, open.front()).second && glm::distance(centre(next), to) < Range &&
                !blocked(next))
                open.push_back(next);
    }
    throw GaveUp("no way across the yard");
}

void setFork(Driver& driver) {
    // Does nothing unless a hint asks for it; otherwise holds the button until those words are
    // gone.
    for (const auto& [advice, button] :
         {std::pair{"Raise the fork", "ForkUp"}, {"Lower the fork", "ForkDown"}})
        if (hintSays(advice)) driver.holdUntil(button, [words = advice] { return !hintSays(words); });
}

/// Holds whichever button the coach rings, for as long as there are levers.
void followCoach(Driver& driver) {
    driver.waitUntil([&] { return driver.canTouch("SwingLeft"); }, "the levers");
    Object held;
    while (find("SwingLeft")) {
        // The ring hangs below the button it marks, so its parent is the one to hold; with no ring
        // nothing is held.
        const Object advised = find("NextMove") ? find("NextMove").parent() : Object{};
        if (advised != held) {
            // A player takes a moment to notice.
            driver.wait(0.1f);
            // The old button has to come up before the new one goes down, or both levers would
            // work at once.
            driver.letGo();
            driver.wait(0.2f);
            held = advised;
        }
        if (held) driver.hold(held);
        driver.step();
    }
    driver.letGo();
}

}  // namespace

void forkliftJob(Driver& driver) {
    const Pace pace{.top = 22, .cornering = 3, .lookAhead = 2};
    for (bool first = true; driver.canTouch("ForkUp") && driver.goal(); first = false) {
        // From the second goal on, backs 3 metres away from the last one before planning a route.
        if (!first) {
            const Vec3 from = driver.vehicle().position();
            driver.holdUntil("Backward",
                             [&] { return glm::distance(driver.vehicle().position(), from) > 3; });
            driver.brake();
        }
        const Object goal = driver.goal();
        setFork(driver);
        // Ends 5.5 metres short along the goal's own axis, so that the slow last stretch runs
        // straight in.
        driver.follow(wayAcrossYard(driver.vehicle().position(), goal.position() - goal.forward() * 5.5f),
                      pace);
        while (goal.active()) {
            // Checked again on every pass, because the hint may change during the approach.
            setFork(driver);
            driver.driveTowards(goal.position(), 9);
        }
        driver.brake();
        driver.wait(0.2f);
    }
    // A level that is already won has no road to finish.
    if (game().gamewin) return;
    driveToFinish(driver, {.top = 60});
}

void excavation(Driver& driver) {
    followCoach(driver);
}

void tippingRun(Driver& driver) {
    // Stops at the end, as the tipping button is tapped from there.
    driver.follow(markedRoute(driver),
                  {.top = 45, .cornering = 3, .braking = 2, .lookAhead = 5, .stops = true});
    driver.snap("bay");
    driver.tap("Tip");
    driver.wait(11);
    driver.snap("tipping");
    driveToFinish(driver, {.top = 70});
}

void craneYard(Driver& driver) {
    followCoach(driver);
    driver.waitForControl();
    driver.wait(0.2f);
    const Object bay = driver.goal();
    driver.snap("backing");
    while (bay.active()) {
        // Backing toward a point is pointing the nose away from it.
        const Vec3 here = driver.vehicle().position();
        // Keeps a point on the bay's centre line, 6 metres farther back than the vehicle, so
        // sideways error shrinks as it reverses.
        const Vec3 aim = bay.toWorld({0, 0, bay.toLocal(here).z - 6});
        // Mirrors the aim through the vehicle: in the bay's axes, from (3, 10) the aim is (0, 4)
        // and the nose is turned toward (6, 16).
        driver.steerTowards(2.0f * here - aim, true);
        driver.holdSpeed(-8);
        driver.step();
    }
    driver.waitForControl();
    driver.wait(0.2f);
    driver.driveTo(driver.goal().position(), {.top = 25, .braking = 2, .stops = true});
    driver.tap("Crane");
    driver.wait(2);
    driver.snap("crane");
    driveToFinish(driver, {.top = 45, .cornering = 2.5f, .lookAhead = 6});
}

}  // namespace roadshow::plans
