/*
 * Turns touch callbacks into a drag: the base runs the derived class's grip or pull first and the
 * subscribers after it, so they see the object already moved.
 */
#include "missions/drags.h"

#include "platform/render/camera.h"
#include "platform/tween/tween.h"
#include "platform/window/screen.h"

namespace roadshow {

namespace {

void raise(const Draggable::Subscribers& event) {
    for (const auto& subscriber : event) subscriber();
}

Vec3 under(Vec2 finger) {
    return Camera::main().screenToWorld(finger, 0);
}

}  // namespace

void Draggable::onPress(Vec2 finger) {
    grip(finger);
    raise(ActionDownEvent);
}

void Draggable::onDrag(Vec2 finger) {
    pull(finger);
    raise(ActionMoveEvent);
}

void Draggable::onRelease(Vec2) {
    screen().cursorVisible = true;
    raise(ActionUpEvent);
}

void PlaneDrag::grip(Vec2 finger) {
    // Keeps the object from jumping to the finger: held at x 312 by a finger at 311, it gets the
    // offset of 1 back on each pull.
    offset = self().position() - under(finger);
}

void PlaneDrag::pull(Vec2 finger) {
    tween::scale(card, {.x = limits_.heldScale, .y = limits_.heldScale, .time = 1.5f});
    self().setPosition({glm::clamp(Vec2{under(finger) + offset}, limits_.low, limits_.high), Plane});
}

void Drag1::pull(Vec2 finger) {
    game().checkcount = false;
    PlaneDrag::pull(finger);
}

}  // namespace roadshow
