/*
 * Plans that steer for whatever goal the driver reports, asking for it again on each pass and
 * letting time go by when there is none. Their loops have no exit, so whoever runs a plan has to
 * end it.
 */
#include "tests/playthrough/plans.h"

namespace roadshow::plans {

void sellIceCream(Driver& driver) {
    for (bool turning = false;; driver.step()) {
        const Object ring = driver.goal();
        if (!ring) continue;
        const float off = driver.judged(driver.bearingTo(ring.position()));
        // Only the start of a turn asks for a fresh decision: with offsets of 1, 5 and 8, the 5
        // asks and the 8 does not.
        if (std::abs(off) > 3 && !std::exchange(turning, true)) driver.decideAfresh();
        turning = std::abs(off) > 3;
        driver.hold("Forward", std::abs(off) < 50);
        driver.hold("Left", off < -3);
        driver.hold("Right", off > 3);
    }
}

void collectCoins(Driver& driver) {
    for (;;) {
        const Object coin = driver.goal();
        coin ? driver.driveTowards(coin.position(), 55) : driver.step();
    }
}

void followCoins(Driver& driver) {
    Route route;
    for (const Object coin : find("CoinTrail").children()) route.push_back(coin.position());
    driver.follow(route, {.top = 80, .cornering = 14, .lookAhead = 2});
    for (;;) {
        const Object finish = driver.goal();
        finish ? driver.driveTowards(finish.position(), 70) : driver.step();
    }
}

}  // namespace roadshow::plans
