/*
 * Rides motorbikes round a shared loop of waypoints by counting frames and chaining timers. AIpts
 * publishes the loop and the tuning, which the riders copy. Near a waypoint a rider advances its
 * index and steers at a fixed lock; once its heading matches that waypoint's, endTurnWithin
 * squares it up and starts the chain straight, straight2, straight3. `check_direction` marks a
 * turn in progress, and each rider type clears it at its own point.
 */
#include "missions/riders.h"

namespace roadshow {
namespace {
constexpr int WaypointCheckFrames = 5;
}

void AIpts::onStart() {
    shared() = {.AI_points = AI_points_give,
                .size = static_cast<int>(AI_points_give.size()),
                .static_turnPoints_offset = turnPoints_offset,
                .static_time_to_recover_MIN = time_to_recover_MIN,
                .static_time_to_recover_MAX = time_to_recover_MAX,
                .staticDistanceFindFromPoint = distanceFindFromPoint};
}

void Rider::onStart() {
    // Starting the old position 10 away keeps a rider still at its start from being taken for
    // stuck at the first check.
    vold = self().position() + 10.0f * AxisZ;
    bike = self().get<BikeController>();
    random_acceleration();
    init_power_speed();
}

void Rider::random_acceleration() {
    bike->forwardInput = dice().real(0.68f, 1.1f);
}

void Rider::init_power_speed() {
    bike->power = dice().real(25, 35);
    bike->topSpeed = dice().real(35, highestSpeedLimit_);
}

void Rider::copyTuning() {
    // Takes the values published at this moment, so AIpts must have started before.
    const AIpts::Shared& shared = AIpts::shared();
    turnPoints_offset = shared.static_turnPoints_offset;
    time_to_recover_MIN = shared.static_time_to_recover_MIN;
    time_to_recover_MAX = shared.static_time_to_recover_MAX;
    distanceFindFromPoint = shared.staticDistanceFindFromPoint;
}

bool Rider::stuck(float leastWay) {
    vnew = self().position();
    if (glm::distance(vnew, vold) < leastWay) return true;
    // Updated just when the rider has moved far enough, so slow progress adds up: with a least way
    // of 1, moving 0.6 per check is stuck at the first check but not at the second, at 1.2.
    vold = vnew;
    return false;
}

bool Rider::nearWaypoint() {
    distance = self().distanceTo(AIpts::shared().AI_points[index]);
    return distance < distanceFindFromPoint;
}

void Rider::advance() {
    index = (index + 1) % AIpts::shared().size;
}

Object Rider::previousWaypoint() const {
    const AIpts::Shared& shared = AIpts::shared();
    // The index has already moved on when a turn is judged, so the waypoint being turned at is the
    // one before it; before 0 comes the last.
    return shared.AI_points[(index == 0 ? shared.size : index) - 1];
}

void Rider::beginTurn() {
    check_direction = true;
    bike->forwardInput = 0.1f;
    // A zero makes the first product zero, so a value from an earlier turn cannot look like a
    // sweep.
    lastYawBeyond_ = 0;
}

float Rider::yawBeyondTurn() const {
    return signedAngle(self().yaw() - previousWaypoint().yaw());
}

bool Rider::endTurnWithin(float degrees) {
    // At full lock the heading can sweep across the whole window between two looks at it.
    const float beyond = yawBeyondTurn();
    // Going from 20 to -15 crosses the wanted heading and counts. Going from 175 to -175 changes
    // sign too, but at the far side, which the limit of 90 excludes.
    const bool sweptAcross = beyond * lastYawBeyond_ < 0 && std::abs(beyond) < 90;
    lastYawBeyond_ = beyond;
    if (std::abs(beyond) >= degrees && !sweptAcross) return false;
    align();
    bike->forwardInput = 0.8f;
    // A pointer to a virtual method calls the override, so bikeAI1::straight and
    // bikeAIv2::straight3 run from this chain. The three calls come 0.3, 0.6 and 0.8 seconds after
    // the turn ends.
    after(0.3f, &Rider::straight);
    return true;
}

void Rider::align() {
    bike->steerInput = 0;
    self().setEuler({0, previousWaypoint().yaw(), 0});
}

void Rider::straight() {
    align();
    bike->forwardInput = 0.9f;
    after(0.3f, &Rider::straight2);
}

void Rider::straight2() {
    align();
    random_acceleration();
    after(0.2f, &Rider::straight3);
}

void Rider::straight3() {
    align();
}

void Rider::dont_change_my_rot() {
    const float x = dice().real(-turnPoints_offset, turnPoints_offset);
    const float z = dice().real(-turnPoints_offset, turnPoints_offset);
    self().face(AIpts::shared().AI_points[index].position() + Vec3{x, 0, z});
    after(dice().real(time_to_recover_MIN, time_to_recover_MAX), &Rider::dont_change_my_rot);
}

void bikeAI1::onStart() {
    Rider::onStart();
    after(0.1f, &bikeAI1::init_values);
}

void bikeAI1::onFrame() {
    ++count;
    // stuck comes before the input test because it also records the position.
    if (count % 150 == 0 && stuck(1) && bike->forwardInput != 0) recover();
    if (count % WaypointCheckFrames == 0 && nearWaypoint()) turnAtWaypoint();
    if (check_direction && endTurnWithin(0.5f)) check_direction = false;
}

void bikeAI1::recover() {
    // Odd counts turn the bike by 80 degrees, even ones aim it near the waypoint ahead.
    if (++flag_vold % 2 == 1) {
        self().turn({0, 80, 0});
    } else {
        dont_change_my_rot();
    }
}

void bikeAI1::turnAtWaypoint() {
    if (!check_direction) {
        beginTurn();
        const Object waypoint = AIpts::shared().AI_points[index];
        if (waypoint.hasTag("turn_left")) bike->steerInput = -1;
        if (waypoint.hasTag("turn_right")) bike->steerInput = 1;
    }
    // Comes last, as the tag must be read from the waypoint just reached. It also runs during a
    // turn.
    advance();
}

void bikeAI1::straight() {
    Rider::straight();
    check_direction = false;
}

void bikeAIv2::onStart() {
    Rider::onStart();
    copyTuning();
}

void bikeAIv2::onFrame() {
    ++count;
    if (count % 100 == 0 && stuck(0.5f)) self().turn({0, -90, 0});
    if (count % WaypointCheckFrames != 0) return;
    if (nearWaypoint()) turnAtWaypoint();
    // At index 0 the waypoint behind is the last one, where no turn is made.
    if (check_direction && index >= 1) endTurnWithin(5);
}

void bikeAIv2::turnAtWaypoint() {
    // Must come first, since yawBeyondTurn measures against the waypoint behind the index.
    advance();
    // The turn begun at the last waypoint is never ended, and must not keep it from turning at the first.
    if (check_direction && index != 1) return;
    beginTurn();
    const float beyond = index == 0 ? 0 : yawBeyondTurn();
    // At yaw 0 with a waypoint facing 90, `beyond` is -90 and the rider steers right. Under 1
    // degree it goes straight on.
    bike->steerInput = std::abs(beyond) < 1 ? 0 : beyond > 0 ? -1 : 1;
}

void bikeAIv2::straight3() {
    Rider::straight3();
    check_direction = false;
}

}  // namespace roadshow
