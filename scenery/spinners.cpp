/*
 * Starts turns as tweens, or adds a turn in each frame. The crank starts its tween once and
 * afterwards only changes its duration, pauses it or resumes it, so the base class's start has to
 * run before the first `rotate_round`.
 */
#include "scenery/spinners.h"

namespace roadshow {
namespace {

constexpr float RestingSpeed = 0.3f;

}  // namespace

void LoopRotateQarv::onStart() {
    if (speed > 0) tween::rotate(self(), {.y = 1080, .speed = speed, .loop = Loop::Repeat});
}

void moveTOO::onStart() {
    // Only the first character of `axis` counts, and any text other than "speed" makes the value a
    // time.
    Motion turn{.axis = axis[0], .to = value, .delay = delay, .loop = Loop::Once};
    (timeOrSpeed == "speed" ? turn.speed : turn.time) = ThatValueTime;
    tween::rotate(self(), turn.tween());
}

void LoopRotate_X::onStart() {
    Spinner::onStart();
    rotate_round();
}

// Below a speed of 10 the duration stays as it was last set.
void LoopRotate_X::rotate_round() {
    // The angle to cover stays the same, so the shorter duration is the faster spin.
    if (speed >= 10) tween::setDuration(self(), speed > 10 && speed < 20 ? 360 : 225);
    if (speed < RestingSpeed) {
        tween::pause(self());
    } else {
        tween::resume(self());
    }
    after(0.5f, &LoopRotate_X::rotate_round);
}

void LoopRotate_X::onFrame() {
    // Checked in every frame so that a stop shows at once; setting off again waits for the next
    // half-second call.
    if (speed < RestingSpeed) tween::pause(self());
}

void AxisRotator::onFrame() {
    self().turn(Axis * time::frame() * smooth);
}

void rotate::onFrame() {
    self().setLocalEuler(self().localEuler() + 2.0f * AxisZ);
}

}  // namespace roadshow
