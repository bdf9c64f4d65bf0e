/*
 * Turns queued events into one picture per frame and drives the touch areas from it. `onInput`
 * ages the touches, applies the events, lets keys act as fingers, and tells the areas of presses,
 * drags and releases. A grip ties a finger to the area it pressed until the finger goes or the
 * area can no longer be used. Events that would hide an earlier one of the same finger or key go
 * back to `pending` for the next frame.
 */
#include "platform/input/input_system.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

using Phase = Touch::Phase;
using Kind = InputSystem::FingerEvent::Kind;

/// The fingers that keys stand in for are numbered downwards from here.
constexpr int FirstKeyFinger = input::feed::MouseFinger - 1;

bool isKeyFinger(const Touch& touch) {
    return touch.finger <= FirstKeyFinger;
}

std::size_t bit(Key key) {
    return static_cast<std::size_t>(key);
}

}  // namespace

Touch* InputSystem::touch(int finger) {
    const auto found = std::ranges::find(touches, finger, &Touch::finger);
    return found == touches.end() ? nullptr : &*found;
}

const Touch* InputSystem::pointerTouch() const {
    const auto found = std::ranges::find_if_not(touches, isKeyFinger);
    return found == touches.end() ? nullptr : &*found;
}

const Touch* InputSystem::fingerOn(const TouchArea& area) {
    for (const Grip& grip : grips_)
        if (grip.area.get() == &area) return touch(grip.finger);
    return nullptr;
}

void InputSystem::withdraw(TouchArea& area) {
    std::erase(areas, &area);
    // Only marked here, since a handler called from `continueGrips` may disable an area while that
    // loop walks the grips. The loop sends the release and erases the grip; enabling the area
    // again does not mend it.
    for (Grip& grip : grips_)
        if (grip.area == Ref{area}) grip.broken = true;
}

void InputSystem::loseFocus() {
    pending = {};
    for (const Touch& touch : touches) pending.fingers.push_back({Kind::Cancel, touch.finger});
    for (std::size_t key = 0; key < keysHeld.size(); ++key)
        if (keysHeld[key]) pending.keys.push_back({static_cast<Key>(key), false});
}

void InputSystem::onInput() {
    std::erase_if(touches, [](const Touch& touch) { return touch.gone(); });
    for (Touch& touch : touches) touch.phase = Phase::Held;
    typed = std::exchange(pending.text, {});
    secondary = pending.secondary;

    takeFingerEvents();
    takeKeyEvents();
    if (const Touch* first = pointerTouch()) pointer = first->position;

    // Older key fingers are settled before new ones are added, which must show as Began for this
    // frame. Likewise grips are continued before others begin, so that an area gets no drag in the
    // frame of its press.
    moveKeyFingers();
    continueGrips();
    addKeyFingers();
    beginGrips();
}

// A finger that has just come or gone stays so for the frame, and its further events wait: no tap is lost.
void InputSystem::takeFingerEvents() {
    // The list is emptied first, so events put back wait for the next call. Take Down and Up of
    // finger 3 in one frame: Down adds it as Began, Up is put back, and the next frame, with the
    // finger Held, ends it.
    for (const FingerEvent& event : std::exchange(pending.fingers, {})) {
        const Touch* known = touch(event.finger);
        if (known && known->phase != Phase::Held) {
            pending.fingers.push_back(event);
        } else {
            apply(event);
        }
    }
}

void InputSystem::apply(const FingerEvent& event) {
    Touch* known = touch(event.finger);
    if (!known) {
        if (event.kind == Kind::Down) touches.push_back({event.finger, event.position});
        if (event.kind == Kind::Move && event.finger == input::feed::MouseFinger) pointer = event.position;
        return;
    }
    switch (event.kind) {
        case Kind::Down:
        case Kind::Move: known->position = event.position; break;
        case Kind::Up: known->phase = Phase::Ended; break;
        case Kind::Cancel: known->phase = Phase::Cancelled; break;
    }
}

void InputSystem::takeKeyEvents() {
    keysPressed.reset();
    Keys changed;
    for (const KeyEvent& event : std::exchange(pending.keys, {})) {
        const std::size_t key = bit(event.key);
        // Backspace held down counts as pressed anew with each repeat; other keys' repeats change
        // nothing.
        const bool repeats = event.key == Key::Backspace && event.down;
        if (changed[key]) {
            pending.keys.push_back(event);
        } else if (keysHeld[key] != event.down || repeats) {
            changed[key] = true;
            keysHeld[key] = keysPressed[key] = event.down;
        }
    }
}

bool InputSystem::anyKeyHeld(const TouchArea& area) const {
    return std::ranges::any_of(area.keys, [&](Key key) { return keysHeld[bit(key)]; });
}

void InputSystem::moveKeyFingers() {
    for (Touch& touch : touches) {
        if (!isKeyFinger(touch) || touch.gone()) continue;
        const auto grip = std::ranges::find(grips_, touch.finger, &Grip::finger);
        const TouchArea* area = grip == grips_.end() || grip->broken ? nullptr : grip->area.get();
        const auto point = area ? area->reachablePoint() : std::nullopt;
        touch.position = point.value_or(touch.position);
        touch.phase = !point ? Phase::Cancelled : anyKeyHeld(*area) ? Phase::Held : Phase::Ended;
    }
}

// A key is one finger: of several areas that it could press, the one shown last takes it.
void InputSystem::addKeyFingers() {
    if (keysHeld.none()) return;
    Keys free = keysHeld;
    for (auto each = areas.rbegin(); each != areas.rend(); ++each) {
        const TouchArea& area = **each;
        const auto presses = [&](Key key) {
            return free[bit(key)] && (area.takesHeldKeys || keysPressed[bit(key)]);
        };
        if (std::ranges::none_of(area.keys, presses)) continue;
        if (!fingerOn(area)) {
            const auto point = area.reachablePoint();
            if (!point) continue;
            touches.push_back({FirstKeyFinger - keyFingersMade_++, *point});
        }
        // Also for an area that already has a finger, so that its keys do not press another one
        // beneath.
        for (Key key : area.keys) free[bit(key)] = false;
    }
}

void InputSystem::continueGrips() {
    for (std::size_t index = 0; index < grips_.size();) {
        const Grip grip = grips_[index];
        const TouchArea* area = grip.area.get();
        // Never null: a touch that is gone stays in the list for this frame, and its grip is
        // erased below before the next frame removes it.
        const Touch& finger = *touch(grip.finger);
        const bool holds = area && !grip.broken && !finger.gone() && area->usable();
        if (area) notify(area->self(), holds ? &Component::onDrag : &Component::onRelease, finger.position);
        if (holds) {
            ++index;
        } else {
            // Only after the notice, so that in `onRelease` the area's `finger()` still finds the
            // touch and its phase.
            grips_.erase(grips_.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }
}

void InputSystem::beginGrips() {
    for (const Touch& finger : touches) {
        if (finger.phase != Phase::Began) continue;
        TouchArea* area = TouchArea::at(finger.position);
        // One finger at a time holds an area. A second one grips nothing, and will not later
        // either, as only its first frame counts.
        if (!area || fingerOn(*area)) continue;
        grips_.push_back({finger.finger, *area});
        notify(area->self(), &Component::onPress, finger.position);
    }
}

}  // namespace platform
