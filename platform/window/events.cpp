/*
 * Empties SDL's event queue and passes on what the game can use: keys by their place, text, and
 * mouse and fingers alike as touches in screen points. The mouse's left button has a fixed finger
 * number, while real fingers get small numbers that fingers_ remembers from down to up. Mouse
 * motion is fed whether or not a button is down.
 */
#include "platform/window/events.h"

#include <optional>

#include "platform/input/input.h"

namespace platform {
namespace {

namespace feed = input::feed;

// By place on the keyboard, so that the driving keys lie together in every layout.
constexpr std::pair<SDL_Scancode, Key> Keys[] = {
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_W, Key::W},
    {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_S, Key::S},
    {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_ESCAPE, Key::Back},
    {SDL_SCANCODE_AC_BACK, Key::Back},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_P, Key::P},
    {SDL_SCANCODE_F5, Key::F5},
    {SDL_SCANCODE_C, Key::C},
    {SDL_SCANCODE_E, Key::E},
    {SDL_SCANCODE_F, Key::F},
    {SDL_SCANCODE_H, Key::H},
    {SDL_SCANCODE_Q, Key::Q},
    {SDL_SCANCODE_R, Key::R},
    {SDL_SCANCODE_LSHIFT, Key::Shift},
    {SDL_SCANCODE_RSHIFT, Key::Shift},
};

// Digits are found by their distance from the 1 key: SDL_SCANCODE_3 is at place 2 and gives 3, and
// SDL_SCANCODE_0 is at place 9, where (9 + 1) % 10 gives 0.
std::optional<Key> gameKey(SDL_Scancode scancode) {
    for (const auto& [code, key] : Keys)
        if (code == scancode) return key;
    // Both sets of digits run from 1 to 9, and then 0.
    for (const int one : {SDL_SCANCODE_1, SDL_SCANCODE_KP_1})
        if (const int place = scancode - one; place >= 0 && place < 10) return digitKey((place + 1) % 10);
    return std::nullopt;
}

void onKey(const SDL_KeyboardEvent& event) {
    // A held key sends repeated downs; dropping them leaves one down for each press.
    if (event.repeat) return;
    const std::optional<Key> key = gameKey(event.keysym.scancode);
    if (!key) return;
    const bool down = event.state == SDL_PRESSED;
    if (down) feed::keyboardPressed();
    feed::key(*key, down);
}

Vec2 mousePoint(const Window& window, int x, int y) {
    // A locked cursor counts as the middle of the screen. Otherwise the share of the window is
    // scaled to screen points, so 0.5 across a width of 1280 is 640.
    return (screen().cursorLocked ? Vec2{0.5f} : window.shareAt(x, y)) * screen().size();
}

}  // namespace

void EventPump::pump(const Window& window) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: screen().quitRequested = true; break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: onKey(event.key); break;
            case SDL_TEXTINPUT: feed::text(event.text.text); break;
            case SDL_MOUSEMOTION:
                feed::touchMove(feed::MouseFinger, mousePoint(window, event.motion.x, event.motion.y));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: onMouseButton(event.button, window); break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: onFinger(event.tfinger); break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    // Fingers still down are forgotten, so their later moves and ups find no entry
                    // in onFinger and are ignored.
                    fingers_.clear();
                    feed::focusLost();
                }
                break;
            default: break;
        }
    }
}

void EventPump::onMouseButton(const SDL_MouseButtonEvent& event, const Window& window) {
    const bool down = event.state == SDL_PRESSED;
    if (event.button == SDL_BUTTON_RIGHT) feed::secondaryButton(down);
    if (event.button != SDL_BUTTON_LEFT) return;
    if (down) {
        feed::touchDown(feed::MouseFinger, mousePoint(window, event.x, event.y));
    } else {
        feed::touchUp(feed::MouseFinger);
    }
}

void EventPump::onFinger(const SDL_TouchFingerEvent& event) {
    // A laptop's touch pad reports fingers too, but they are not on the screen.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.touchId);
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;

    // SDL gives shares of the window from the top left, hence the flip: y = 0.25 on a height of
    // 720 becomes 540.
    const Vec2 point = Vec2{event.x, 1 - event.y} * screen().size();
    const std::pair id{event.touchId, event.fingerId};
    if (event.type == SDL_FINGERDOWN) {
        // Numbering restarts only when no finger is down, so a number in use is not given out
        // twice.
        if (fingers_.empty()) nextFinger_ = 0;
        // A finger already known keeps its old number, though the counter still moves on.
        feed::touchDown(fingers_.try_emplace(id, nextFinger_++).first->second, point);
    } else if (const auto finger = fingers_.find(id); finger != fingers_.end()) {
        // An up passes here too, so the touch reaches its last point before it ends.
        feed::touchMove(finger->second, point);
        if (event.type != SDL_FINGERUP) return;
        feed::touchUp(finger->second);
        fingers_.erase(finger);
    }
}

}  // namespace platform
