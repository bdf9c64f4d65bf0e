#include "scenery/movers.h"

namespace roadshow {

void Bobber::onStart() {
    tween::move(self(), {.y = height_, .speed = speed_, .loop = Loop::BackAndForth, .local = true});
}

void Bobber::onFrame() {
    const double tilt = std::sin(rocking_ * time::now());
    self().setLocalEuler({tilt, 0, tilt});
}

// Asked for every frame, so that a vehicle that appears late is still set going.
void PassingTraffic::onFrame() {
    tween::move(find(vehicle), {.z = destination, .time = duration_, .loop = Loop::Repeat, .local = true});
}

void Swing::travel(float to, Tween how) {
    how.x = to;
    tween::rotate(self(), how);
}

void looproat::onStart() {
    tween::rotate(self(), Motion{.axis = 'x', .to = 1080, .speed = 30}.tween());
}

void looproat1::onStart() {
    tween::move(self(), Motion{.axis = 'y', .to = 4, .speed = 1}.tween());
}

}  // namespace roadshow
