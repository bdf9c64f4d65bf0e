#include "scenes/levels/races/route.h"
#include "tests/playthrough/plans.h"

namespace roadshow::plans {

/// Flat out in the right-hand lane, which the rival leaves free, lifting only for the tightest bends.
void race(Driver& driver) {
    constexpr float Lane = 3.8f;
    const Curve road = race::routeOf(game().i_CurrentLevel);
    Route lane;
    for (float distance = race::StartLine; distance < road.length(); distance += 3)
        lane.push_back(road.point(distance, Lane));
    driver.follow(lane, {.top = 250, .cornering = 14, .braking = 7});
    driver.wait(2.5f);
    driver.snap("finish");
}

}  // namespace roadshow::plans
