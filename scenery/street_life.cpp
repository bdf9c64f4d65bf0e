/*
 * Steers navigation agents after moving targets by setting their destination again each frame,
 * halts a path mover near the player, and swaps two cars on a timer. The swap is a chain in which
 * each step books the other.
 */
#include "scenery/street_life.h"

#include "platform/navigation/path_mover.h"

namespace roadshow {

using platform::NavigationAgent;

void finding::onStart() {
    agent = self().get<NavigationAgent>();
}

void finding::onFrame() {
    agent->setDestination(target.position());
}

void followcar::onFrame() {
    car.get<NavigationAgent>().setDestination(truck.position());
}

void trafficdistance::onFrame() {
    constexpr float SafeDistance = 5;
    zDist = player.distanceTo(self());
    y_euler = player.yaw() - self().yaw();
    PathMover& mover = self().get<PathMover>();
    if (zDist < SafeDistance) {
        mover.pause();
    } else {
        mover.resume();
    }
}

void carbody::onStart() {
    // The second car shows at 20 seconds, the first again at 50, the second at 80, and so on.
    after(20, &carbody::wait);
}

void carbody::wait() {
    swap(First, Second, &carbody::wait1);
}

void carbody::wait1() {
    swap(Second, First, &carbody::wait);
}

void carbody::swap(Car leaving, Car coming, void (carbody::*next)()) {
    cars[leaving].hide();
    cars[coming].show();
    after(30, next);
}

}  // namespace roadshow
