/*
 * Moves an object from point to point at an even speed and sends messages as it reaches them.
 * `next_` and `pauseLeft_` hold all its progress: each frame spends a length of way on one or more
 * legs, and `reachPoint` advances the index at each point reached.
 */
#include "platform/navigation/path_mover.h"

#include <limits>

#include "platform/runtime/time.h"

namespace platform {
namespace {
constexpr float TurnRate = 300;  // Degrees a second.
}

void PathMover::pause(float duration) {
    // Infinity stays infinite however many frames are subtracted, so only `resume` or another
    // `pause` ends it.
    pauseLeft_ = duration > 0 ? duration : std::numeric_limits<float>::infinity();
}

void PathMover::resume() {
    pauseLeft_ = 0;
}

bool PathMover::moving() const {
    return running() && pauseLeft_ <= 0 && next_ < points.size();
}

std::vector<Message> PathMover::wiredMessages() const {
    std::vector<Message> messages;
    for (const Event& event : events) messages.push_back(event.message);
    return messages;
}

void PathMover::onStart() {
    if (points.empty()) return;
    self().setLocalPosition(points.front());
    reachPoint();
    // No two rotations are more than 180 degrees apart, so this faces the first leg at once.
    turnToTravel(360);
}

void PathMover::onFrame() {
    if (pauseLeft_ > 0) {
        pauseLeft_ -= time::frame();
        return;
    }
    float way = speed * time::frame();
    // Once round at most, so that a loop of no length ends too.
    for (std::size_t leg = 0; leg < points.size() && moving(); ++leg) {
        // What is left of the way carries over a corner: with 0.15 m to go and the point 0.1 m
        // ahead, 0.05 m goes into the next leg. `moving` is asked again before each leg because a
        // message may have paused the mover.
        const Vec3 from = self().localPosition();
        const Vec3 to = points[next_];
        self().setLocalPosition(approach(from, to, way));
        way -= glm::distance(from, to);
        if (way < 0) break;
        reachPoint();
    }
    turnToTravel(TurnRate * time::frame());
}

void PathMover::reachPoint() {
    // Advanced before the messages go out, so a receiver that asks `moving` gets the new state. On
    // a loop of four points, reaching point 3 makes this 4 and then 0.
    const int reached = static_cast<int>(next_++);
    if (loops) next_ %= points.size();
    for (const Event& event : events)
        if (event.point == reached) event.message.send();
}

void PathMover::turnToTravel(float degrees) {
    if (!facesTravel || next_ >= points.size()) return;
    const Vec3 travel = points[next_] - self().localPosition();
    // A leg that goes straight up or down has no heading, so the object keeps the one it has.
    if (glm::length(flat(travel)) < 0.001f) return;
    self().setLocalRotation(turnedTowards(self().localRotation(), facing(travel), degrees));
}

}  // namespace platform
