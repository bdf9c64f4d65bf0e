// What makes a show of a course.
#pragma once

#include "scenes/gameplay/stage.h"

namespace roadshow::courses {

/// A camera's way past a vehicle. The points are measured from it: x to its right, z ahead.
struct Sweep {
    Vec3 from, to;
    float seconds = 1;
    float floor = 0;  ///< The camera stays above this height of the world.
};

/// A hidden camera that sweeps past the vehicle each time it is shown.
Object addSweepingShot(const Stage& stage, Object parent, Object vehicle, const Sweep& sweep);

/// A hint that comes with a bump for a few seconds each time it is shown: the course has put the player
/// back for another go.
Object addRetryNotice(Stage& stage, std::string text);

/// Rockets and confetti to both sides of a spot, and beyond it, while `finish` is active. The vehicle
/// that crosses it rolls to a halt among them, and not on into whatever lies beyond.
void addCelebration(Object finish, Object vehicle, const Spot& spot, float halfWidth);

}  // namespace roadshow::courses
