/*
 * Joins the public input functions to the one `InputSystem`. Queries read what it settled for the
 * current frame, while what is fed in waits in `pending` until its next `onInput`. Feeding in the
 * middle of a frame therefore leaves that frame's answers alone, except for `keyboardInUse`, which
 * is set at once.
 */
#include "platform/input/input.h"

#include "platform/input/input_system.h"

namespace platform::input {
namespace {

using Kind = InputSystem::FingerEvent::Kind;

InputSystem& state() {
    return service<InputSystem>();
}

}  // namespace

std::span<const Touch> touches() {
    return state().touches;
}

const Touch* touch(int finger) {
    return state().touch(finger);
}

Vec2 pointer() {
    return state().pointer;
}

bool pointerPressed() {
    const Touch* first = state().pointerTouch();
    return first && first->phase == Touch::Phase::Began;
}

bool pointerHeld() {
    const Touch* first = state().pointerTouch();
    return first && !first->gone();
}

bool secondaryHeld() {
    return state().secondary;
}

bool keyPressed(Key key) {
    // A key's number is its bit in a set of 64, and this access has no range check.
    return state().keysPressed[static_cast<std::size_t>(key)];
}

bool keyHeld(Key key) {
    return state().keysHeld[static_cast<std::size_t>(key)];
}

bool keyboardInUse() {
    return state().keyboardInUse;
}

const std::string& typedText() {
    return state().typed;
}

void feed::touchDown(int finger, Vec2 position) {
    state().pending.fingers.push_back({Kind::Down, finger, position});
}

void feed::touchMove(int finger, Vec2 position) {
    state().pending.fingers.push_back({Kind::Move, finger, position});
}

void feed::touchUp(int finger) {
    state().pending.fingers.push_back({Kind::Up, finger});
}

void feed::secondaryButton(bool down) {
    // A level, not a queue: a press and release between two frames leave no trace.
    state().pending.secondary = down;
}

void feed::key(Key key, bool down) {
    state().pending.keys.push_back({key, down});
}

void feed::keyboardPressed() {
    state().keyboardInUse = true;
}

void feed::text(std::string_view typed) {
    state().pending.text += typed;
}

void feed::focusLost() {
    state().loseFocus();
}

}  // namespace platform::input
