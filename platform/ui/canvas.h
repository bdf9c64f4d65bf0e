// The canvas's widgets. Each needs a `TouchArea` on its object, and follows one finger of its own.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/runtime/component.h"

namespace platform {

/// A button that is held from the press until the finger lifts or slides off, or the button is hidden.
class Button final : public Component {
public:
    Message pressed;
    Message released;   ///< Follows every press, however it ends.
    Message clicked;    ///< The finger lifted over the button.
    int heldFrame = 0;  ///< The frame that the object's sprite shows while it is held.

    bool held() const { return held_; }
    void addClickListener(std::function<void()> listener);

    std::vector<Message> wiredMessages() const override;

private:
    void onPress(Vec2 point) override;
    void onDrag(Vec2 point) override;
    void onRelease(Vec2 point) override;
    void onDisable() override;
    void setHeld(bool held);

    bool held_ = false;
    std::vector<std::function<void()>> clickListeners_;
};

/// A slider or scroll bar with a value from 0 to 1. Without a `TouchArea` it only shows its value.
class Slider final : public Component {
public:
    Object handle;  ///< Moved along the track, which is centred on the slider's object.
    Object fill;    ///< An optional sprite, clipped to the value.
    float length = 3;
    bool vertical = false;
    Message changed;

    float value() const { return value_; }
    void setValue(float value);  ///< Clamps it, and sends `changed` if it differs.

    std::vector<Message> wiredMessages() const override;

private:
    void onEnable() override;
    void onPress(Vec2 point) override;
    void onDrag(Vec2 point) override;
    void showValue() const;

    float value_ = 0;
};

/// One line of text, which takes whatever is typed while it is running.
class InputField final : public Component {
public:
    std::string text;
    std::string placeholder;
    std::size_t longest = 16;
    Object label;  ///< Carries the `Text` that shows it.
    Object caret;  ///< Optional: blinks at the end of the text, which is centred.

private:
    void onFrame() override;
    void edit();
};

/// A pad that reports how far a finger is from its centre as two named axes.
class TouchPad final : public Component {
public:
    std::string horizontalAxis;
    std::string verticalAxis;
    float radius = 1;
    Object knob;

    Vec2 deflection() const { return deflection_; }

private:
    void onEnable() override;
    void onDisable() override;
    void onPress(Vec2 point) override;
    void onDrag(Vec2 point) override;
    void onRelease(Vec2 point) override;
    void deflect(Vec2 deflection);

    Vec2 deflection_{0};
};

/// -1 to 1; 0 if no running pad has the axis.
float touchAxis(std::string_view name);

}  // namespace platform
