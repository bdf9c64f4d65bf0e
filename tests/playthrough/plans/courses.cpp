/*
 * Steers through the open courses, one frame per pass, until the driver loses control. Each plan
 * works out afresh where the vehicle is and picks a point to aim at. The two road courses choose a
 * sideways offset and leave aim and speed to a shared step, while the ring course aims along each
 * ring's own axis.
 */
#include "missions/riders.h"
#include "scenes/levels/courses/long_ride.h"
#include "scenes/levels/courses/stunt_track.h"
#include "tests/playthrough/plans.h"

namespace roadshow::plans {

namespace {

void snapSlowMotion(Driver& driver) {
    if (time::scale() < 0.5f && time::frameCount() % 40 == 0) driver.snap("slow");
}

/// One frame along a road, as fast as the bends ahead allow.
void keepToRoad(Driver& driver, const Curve& road, float here, float offset) {
    constexpr float Cornering = 11, Braking = 8;
    float allowed = 100;
    for (float ahead = 0; ahead < 130; ahead += 6) {
        const float radius = 1 / std::max(std::abs(road.curvature(here + ahead)), 1e-4f);
        // The speed from which braking still reaches the bend slowly enough. A 20 m radius 30 m
        // ahead allows the root of 220 + 480, about 26 m/s. On a straight the smallest curvature
        // gives 331 m/s, so the limit of 100 holds.
        allowed = std::min(allowed, std::sqrt(Cornering * radius + 2 * Braking * ahead));
    }
    driver.driveTowards(road.point(here + 5 + 0.55f * driver.metresASecond(), offset),
                        allowed * KmhPerMetreSecond);
}

}  // namespace

/// Down the middle of the track, but for the boost pads.
void stuntPark(Driver& driver) {
    const Curve track = park::track();
    Objects pads = findTagged("force");
    std::erase_if(pads, [](Object pad) { return pad.name() != "Boost"; });
    while (driver.hasControl()) {
        const float here = track.nearest(driver.vehicle().position()).distance;
        float offset = 0;
        for (const Object pad : pads)
            if (const Curve::Nearest at = track.nearest(pad.position()); std::abs(at.distance - here) < 90)
                offset = 0.6f * at.offset;
        keepToRoad(driver, track, here, offset);
        snapSlowMotion(driver);
    }
}

/// For each ring along the line through it, so that it meets the ramps square on.
void lagoon(Driver& driver) {
    while (driver.hasControl()) {
        const Object ring = driver.goal();
        const float before = -ring.toLocal(driver.vehicle().position()).z;
        // Aims 22 m ahead along the axis: from 50 m before the ring, at a point 28 m before it.
        // Once 3 m past a ring that is still the goal, it aims 60 m before it to come round again.
        driver.driveTowards(ring.position() - ring.forward() * (before > -3 ? before - 22 : 60), 100);
        snapSlowMotion(driver);
    }
}

/// In whichever lane is farthest from the riders just ahead.
void longRide(Driver& driver) {
    const Curve road = ride::circuit();
    const auto riders = findAll<Rider>();
    float lane = 0;
    while (driver.hasControl()) {
        const float here = road.nearest(driver.vehicle().position()).distance;
        std::vector<float> taken;
        for (const Rider* rider : riders) {
            if (rider->self().distanceTo(driver.vehicle()) > 70) continue;
            const Curve::Nearest at = road.nearest(rider->self().position());
            // The remainder takes the shorter way round, so a rider just past the start line still
            // counts as ahead. Those up to 3 m behind count too.
            if (std::remainder(at.distance - here, road.length()) > -3) taken.push_back(at.offset);
        }
        const auto cost = [&](float offset) {
            const auto blocked =
                std::ranges::count_if(taken, [=](float other) { return std::abs(other - offset) < 2.4f; });
            // A rider outweighs any change of lane. With one at 0 and the vehicle there, the three
            // inner lanes are blocked and both outer ones cost 5.52; the first, -4.6, wins.
            return 100.0f * blocked + std::abs(offset - lane) + 0.2f * std::abs(offset);
        };
        lane = std::ranges::min({-4.6f, -2.3f, 0.0f, 2.3f, 4.6f}, {}, cost);
        keepToRoad(driver, road, here, lane);
    }
}

}  // namespace roadshow::plans
