/*
 * Plays the fighting and chasing levels by choosing a target afresh on each pass of a loop and
 * driving toward it for a moment. Choices are made by scoring: enemies by distance and bearing,
 * pickups by distance, and lines through the canyon by predicted clearance. In the fights and the
 * chase the chosen point then goes through a ray test that bends the heading round obstacles.
 * Almost nothing is remembered between passes, so a target that dies or moves is simply replaced
 * on the next one.
 */
#include "combat/enemy_cars.h"
#include "combat/hazards.h"
#include "combat/hunter.h"
#include "core/hud/guidance.h"
#include "core/state/game_manager.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/ui/minimap.h"
#include "scenes/kit/curve.h"
#include "tests/playthrough/plans.h"

namespace roadshow::plans {

using platform::Ray;

namespace {

/// A point ahead that leads towards another, round whatever stands in the way.
Vec3 wayRound(const Driver& driver, Vec3 point,
              platform::RayFilter obstacles = {.layers = maskOf(Layer::World)}) {
    const Object car = driver.vehicle();
    // The rays start at the car, so its own collider must not count as an obstacle.
    obstacles.ignoring = car;
    const Vec3 way = flat(point - car.position());
    // Looks no farther than the point itself, so a wall behind the target does not turn the car
    // away.
    const float reach = std::min(glm::length(way), 16.0f);
    // Three parallel rays, 1.4 metres apart, stand for the width of the car; a single hit rules
    // the direction out.
    const auto isClear = [&](Vec3 direction) {
        return std::ranges::none_of(std::array{-1.4f, 0.0f, 1.4f}, [&](float side) {
            const Ray ray{car.position() + AxisY * 0.6f + glm::cross(AxisY, direction) * side, direction};
            return castRay(ray, reach, obstacles).has_value();
        });
    };
    // The smallest swerve that is clear wins, with the direct line tried first. The returned point
    // is at least 10 metres off: a target 3 metres away is tested over 3 but steered at over 10.
    for (const float swerve : {0.0f, 15.0f, -15.0f, 35.0f, -35.0f, 60.0f, -60.0f})
        if (const Vec3 direction = heading(yawOf(way) + swerve); isClear(direction))
            return car.position() + direction * std::max(reach, 10.0f);
    // All seven headings are blocked, so it heads straight for the point.
    return point;
}

float bearingOf(const Driver& driver, Object object) {
    return std::abs(driver.bearingTo(object.position()));
}

/// The enemy that is quickest to get at: near, and ahead rather than behind.
Object easiestEnemy(const Driver& driver) {
    Objects enemies;
    for (const Hunter* hunter : findAll<Hunter>())
        if (hunter->running() && hunter->self().get<Goal>().enabled()) enemies.push_back(hunter->self());
    // A degree of turning costs as much as 0.4 metres: an enemy 20 metres directly behind scores
    // 20 + 72 = 92 and loses to one 60 metres straight ahead.
    const auto easiest = std::ranges::min_element(enemies, {}, [&](Object enemy) {
        return enemy.distanceTo(driver.vehicle()) + 0.4f * bearingOf(driver, enemy);
    });
    // With no enemy left the result is an empty Object, which callers test before use.
    return easiest == enemies.end() ? Object{} : *easiest;
}

/// Cuts an enemy off, and takes a run-up when it is too close to turn on.
void charge(Driver& driver, Object enemy) {
    const Object car = driver.vehicle();
    const float distance = car.distanceTo(enemy);
    // Leads the enemy by distance / 30 seconds, 0.3 at 9 metres, and by no more than 0.6, which is
    // reached at 18.
    const Vec3 meeting = enemy.position() + enemy.get<Body>().velocity() * std::min(distance / 30, 0.6f);
    // Under 10 metres and over 70 degrees off the nose, the car drives straight on to gain room
    // instead of circling.
    const bool tooClose = distance < 10 && bearingOf(driver, enemy) > 70;
    driver.driveTowards(wayRound(driver, tooClose ? car.position() + car.forward() * 20.0f : meeting), 60);
}

/// The nearest pickup on show that is worth the trip.
Object wantedPickup(const Driver& driver) {
    Objects wanted = findTagged("Playerhealth");
    // Health counts only once the bar is half full or lower, and ammunition below only when its
    // stock is zero. What remains competes by distance alone.
    if (playerBar().fill() > 0.5f) wanted.clear();
    for (const auto& [tag, stock] :
         {std::pair{"collectbullet", game().shoot}, {"collectmissile", game().missile}})
        if (stock == 0) std::ranges::copy(findTagged(tag), std::back_inserter(wanted));
    const auto nearest = std::ranges::min_element(
        wanted, {}, [&](Object pickup) { return pickup.distanceTo(driver.vehicle()); });
    return nearest == wanted.end() ? Object{} : *nearest;
}

/// How close the creatures and the rocks come if the car makes for a point and drives on.
float clearanceTowards(const Driver& driver, Vec3 point, const Objects& creatures) {
    constexpr float Step = 0.1f, CreatureSpeed = 3;
    const Vec3 start = driver.vehicle().position();
    // A slow or standing car is judged as if it did 8 metres a second, otherwise all directions
    // would look alike.
    const Vec3 velocity = unit(flat(point - start)) * std::max(driver.speed() / KmhPerMetreSecond, 8.0f);
    constexpr int Steps = 22;
    const float closing = (glm::length(velocity) + CreatureSpeed) * Step * Steps;
    // The search starts at 7, so any room beyond that earns nothing extra.
    float least = 7;
    for (const Object creature : creatures) {
        Vec3 car = start, beast = creature.position();
        // Skips a creature that could not get closer than the best so far even if both ran
        // straight at each other. At 8 metres a second closing is 24.2, so those beyond 31.2 are
        // left out at first.
        if (glm::distance(car, beast) - closing > least) continue;
        for (int step = 0; step < Steps; ++step) {
            car += velocity * Step;
            // Assumes the worst, that the creature heads straight for the car throughout the 2.2
            // seconds looked at.
            beast = platform::approach(beast, car, CreatureSpeed * Step);
            least = std::min(least, glm::distance(car, beast));
        }
    }
    const Ray ahead{start + AxisY * 0.6f, unit(velocity)};
    // Rock within 22 metres takes 3 off the clearance but does not forbid the line, so there is
    // always a best choice.
    return castRay(ahead, 22, {.layers = maskOf(Layer::World)}) ? least - 3 : least;
}

}  // namespace

void arena(Driver& driver) {
    while (driver.hasControl()) {
        const Object enemy = easiestEnemy(driver);
        const bool inSights = enemy && std::abs(driver.judged(driver.bearingTo(enemy.position()))) < 4 &&
                              enemy.distanceTo(driver.vehicle()) < 35;
        // Taps of a fifth of a second, three times in two seconds.
        const bool fingerDown = std::fmod(time::realNow(), 2.0 / 3) < 0.2;
        // Called on every pass with the present state, so the button is also released here as soon
        // as the aim is lost.
        driver.hold("GunBtn", fingerDown && inSights);
        driver.hold("MissileBtn", fingerDown && game().playermissile);

        // Supplies come before enemies; the gun above still fires at whatever crosses the sights
        // meanwhile.
        if (const Object pickup = wantedPickup(driver)) {
            driver.driveTowards(wayRound(driver, pickup.position()), 45);
        } else if (enemy) {
            charge(driver, enemy);
        } else {
            driver.driveTowards(wayRound(driver, AxisX * 20.0f), 30);
        }
    }
}

void derby(Driver& driver) {
    for (;;) {
        // Losing control does not end this plan: it is the pause between rounds, pictured after
        // two seconds.
        if (!driver.hasControl()) {
            driver.wait(2);
            driver.snap("platform");
            driver.waitForControl();
        }
        if (const Object enemy = easiestEnemy(driver)) {
            charge(driver, enemy);
        } else if (const Object prize = driver.goal()) {
            driver.driveTowards(wayRound(driver, prize.position()), 30);
        } else {
            // Nothing to drive at, but time must still advance or the loop would spin in place.
            driver.step();
        }
    }
}

void chase(Driver& driver) {
    while (driver.hasControl()) {
        const Object ring = driver.goal();
        // The aim below lies behind the ring on its own axis: from 50 metres off it is 34 back,
        // and from 16 or less it is the ring itself.
        const float distance = ring.distanceTo(driver.vehicle());
        // Down the middle of the street, between the two lanes of traffic.
        const Vec3 aim = ring.position() - ring.forward() * std::max(distance - 16, 0.0f);
        driver.driveTowards(wayRound(driver, aim, {.layers = maskOf(Layer::Vehicle)}),
                            std::min(75.0f, 18 + distance));
    }
}

void canyon(Driver& driver) {
    // The centre line comes from the minimap's first stroke, so the level needs a minimap with at
    // least one.
    const Curve line{findAll<Minimap>().front()->strokes.front().points};
    Objects creatures;
    for (const attack* creature : findAll<attack>()) creatures.push_back(creature->self());

    while (driver.hasControl()) {
        const Curve::Nearest here = line.nearest(driver.vehicle().position());
        // Small costs for leaving the centre and for changing line settle near ties. With the car
        // at 0, offset 12 costs 0.6 + 0.36 = 0.96 and must offer that much more clearance to win.
        const auto merit = [&](float offset) {
            const float clearance =
                clearanceTowards(driver, line.point(here.distance + 28, offset), creatures);
            return clearance - 0.05f * std::abs(offset) - 0.03f * std::abs(offset - here.offset);
        };
        const float offset = std::ranges::max(
            {-15.0f, -12.0f, -9.0f, -6.0f, -3.0f, 0.0f, 3.0f, 6.0f, 9.0f, 12.0f, 15.0f}, {}, merit);
        driver.driveTowards(line.point(here.distance + 28, offset), 55);
    }
}

}  // namespace roadshow::plans
