#pragma once

#include <bitset>
#include <string>
#include <vector>

#include "platform/input/touch_area.h"
#include "platform/runtime/service.h"

namespace platform {

/// Turns what was fed in into each frame's fingers and keys, and hands the fingers to the touch areas.
class InputSystem final : public System {
public:
    struct FingerEvent {
        enum class Kind { Down, Move, Up, Cancel };

        Kind kind;
        int finger;
        Vec2 position{0};
    };

    struct KeyEvent {
        Key key;
        bool down;
    };

    /// What has been handed in and does not show yet.
    struct Pending {
        std::vector<FingerEvent> fingers;
        std::vector<KeyEvent> keys;
        std::string text;
        bool secondary = false;
    };

    using Keys = std::bitset<64>;

    Pending pending;
    std::vector<Touch> touches;
    Vec2 pointer{0};
    bool secondary = false;
    Keys keysHeld;
    Keys keysPressed;
    std::string typed;
    bool keyboardInUse = false;  ///< For the whole run: losing the focus does not forget it.
    std::vector<TouchArea*> areas;

    Touch* touch(int finger);
    const Touch* pointerTouch() const;
    const Touch* fingerOn(const TouchArea& area);
    void withdraw(TouchArea& area);
    void loseFocus();

private:
    /// A finger that has pressed an area and not yet left the screen.
    struct Grip {
        int finger{};
        Ref<TouchArea> area;
        bool broken = false;  ///< The area has stopped running since.
    };

    void onInput() override;
    void takeFingerEvents();
    void apply(const FingerEvent& event);
    void takeKeyEvents();
    void moveKeyFingers();
    void addKeyFingers();
    void continueGrips();
    void beginGrips();
    bool anyKeyHeld(const TouchArea& area) const;

    std::vector<Grip> grips_;
    int keyFingersMade_ = 0;
};

}  // namespace platform
