#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/math/math.h"

namespace platform {

enum class Key {
    Up,
    Down,
    Left,
    Right,
    W,
    A,
    S,
    D,
    Space,
    Enter,
    Back,
    Backspace,
    P,
    F5,
    C,
    E,
    F,
    H,
    Q,
    R,
    Digit0,  ///< The other digits follow it: see `digitKey`.
    Digit9 = Digit0 + 9,
    Shift
};

constexpr Key digitKey(int digit) {
    return static_cast<Key>(static_cast<int>(Key::Digit0) + digit);
}

/// A finger on the screen. The mouse with its primary button down is one, and so is a key that stands in for
/// one.
struct Touch {
    enum class Phase { Began, Held, Ended, Cancelled };

    int finger = 0;
    Vec2 position{0};  ///< Pixels from the bottom left.
    Phase phase = Phase::Began;

    bool gone() const { return phase == Phase::Ended || phase == Phase::Cancelled; }
};

namespace input {

// What this frame sees. A touch shows as Began for one frame and as gone in a later one, however brief it
// was.
std::span<const Touch> touches();
const Touch* touch(int finger);  ///< Null if there is none.

/// The pointer is the mouse, or the first finger.
Vec2 pointer();
bool pointerPressed();  ///< Went down this frame.
bool pointerHeld();
bool secondaryHeld();

bool keyPressed(Key key);  ///< Went down this frame.
bool keyHeld(Key key);
/// Whether a key of a real keyboard has gone down since the game began. Words about keys are for such a
/// player: one with only a finger or a mouse has none to press.
bool keyboardInUse();
const std::string& typedText();

/// What the window or a test hands in. It shows from the next frame on.
namespace feed {
inline constexpr int MouseFinger = -1;

void touchDown(int finger, Vec2 position);
void touchMove(int finger, Vec2 position);  ///< For the mouse also while it only hovers.
void touchUp(int finger);
void secondaryButton(bool down);
void key(Key key, bool down);
/// A key of a real keyboard went down. What stands in for keys on the screen does not count.
void keyboardPressed();
void text(std::string_view typed);
void focusLost();  ///< Lets go of every finger and key.
}  // namespace feed

}  // namespace input
}  // namespace platform
