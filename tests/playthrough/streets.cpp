/*
 * Finds a driving line through a town from the strokes on its minimap. Each street is cut into
 * one-way lanes a block long, one lane is picked for the vehicle and one for the destination, and
 * a breadth-first search joins them. The route is laid along the centre lines, then shifted into
 * the lane and rounded. The search tells lanes apart by address, so their vector must not change
 * meanwhile.
 */
#include "tests/playthrough/streets.h"

#include <deque>

#include "scenes/kit/surfaces.h"
#include "scenes/places/town.h"

namespace roadshow {

namespace {

/// One way along a street, from a junction to the next.
struct Lane {
    Vec3 from, to;

    Vec3 direction() const { return unit(to - from); }
    float along(Vec3 point) const { return glm::dot(point - from, direction()); }
    float toTheRight(Vec3 point) const { return glm::dot(point - from, glm::cross(AxisY, direction())); }
    Vec3 at(float distance) const { return from + direction() * distance; }
    float gap(Vec3 point) const {
        return glm::distance(at(std::clamp(along(point), 0.0f, Town::Pitch)), point);
    }
    // The second test rules out the opposite lane of the same street, which also begins where this
    // one ends.
    bool leadsTo(const Lane& next) const {
        return glm::distance(to, next.from) < 1 && glm::distance(from, next.to) > 1;
    }
};

std::vector<Lane> lanesOnTheMap() {
    std::vector<Lane> lanes;
    for (const Minimap::Stroke& street : findAll<Minimap>().at(0)->strokes) {
        if (street.width != Town::StreetWidth) continue;
        const Vec3 end = flat(street.points.back());
        // The reverse lane goes in last, so `lanes.back().from` is the end just reached, where the
        // next block starts.
        for (Vec3 from = flat(street.points.front()); glm::distance(from, end) > 1;
             from = lanes.back().from) {
            const Vec3 to = platform::approach(from, end, Town::Pitch);
            lanes.insert(lanes.end(), {{from, to}, {to, from}});
        }
    }
    if (lanes.empty()) throw GaveUp("the map shows no streets");
    return lanes;
}

/// The junctions on the shortest way from the end of one lane to the beginning of another.
Route junctionsBetween(const std::vector<Lane>& lanes, const Lane& first, const Lane& last) {
    std::deque<std::pair<const Lane*, Route>> open{{&first, {first.to}}};
    std::vector<const Lane*> seen;
    for (; !open.front().first->leadsTo(last); open.pop_front())
        for (const Lane& next : lanes)
            if (open.front().first->leadsTo(next) && std::ranges::count(seen, &next) == 0) {
                seen.push_back(&next);
                open.emplace_back(&next, open.front().second).second.push_back(next.to);
            }
    return open.front().second;
}

}  // namespace

Route streetRoute(const Driver& driver, Vec3 point, float shortBy) {
    constexpr float PullOut = 7, CornerRoom = 11;
    const std::vector<Lane> lanes = lanesOnTheMap();
    const Vec3 forward = flat(driver.vehicle().forward());
    const Vec3 start = flat(driver.vehicle().position()) + forward * PullOut;
    point = flat(point);
    // Both lanes of a street have the same gap, so the heading decides: the lane the vehicle faces
    // along gets -8, the other +8.
    const Lane& first = *std::ranges::min_element(lanes, {}, [&](const Lane& lane) {
        return lane.gap(start) - 8 * glm::dot(lane.direction(), forward);
    });
    // A point 5 m to the right of one lane is to the left of its twin, which therefore costs 6
    // instead of 5 and loses.
    const Lane& last = *std::ranges::min_element(
        lanes, {}, [&](const Lane& lane) { return lane.gap(point) + (lane.toTheRight(point) < 0 ? 1 : 0); });

    const float joinAt = std::min(first.along(start), Town::Pitch - 2);
    const float leaveAt = last.along(point) - shortBy;
    const bool straightAhead = &first == &last && last.along(point) > joinAt - PullOut;
    // With `joinAt` at 27 and the point at 40, a `shortBy` of 14 leaves at 26, short of 28:
    // nothing remains to drive, and the route is empty.
    if (straightAhead && leaveAt < joinAt + 1) return {};
    Route middles = straightAhead ? Route{} : junctionsBetween(lanes, first, last);
    middles.insert(middles.begin(), first.at(joinAt));
    middles.push_back(last.at(straightAhead ? leaveAt : std::max(leaveAt, CornerRoom)));
    return roundCorners(shifted(middles, Town::LaneOffset), 8);
}

void driveThroughTown(Driver& driver, Vec3 point, const Pace& pace) {
    Route route = streetRoute(driver, point);
    route.push_back(point);
    driver.follow(route, pace);
}

void parkInTown(Driver& driver, const Spot& spot, const Pace& pace) {
    driver.park(streetRoute(driver, spot.position, 22), spot, pace);
}

}  // namespace roadshow
