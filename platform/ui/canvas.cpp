/*
 * Turns touches and typing into the state, messages and looks of the canvas's widgets. For a
 * button, slider or pad, the `TouchArea` tests or converts the finger's point, and one setter
 * applies the result and updates what is shown. An input field instead polls the keyboard every
 * frame. Pads list themselves in a shared service while enabled, and `touchAxis` searches that
 * list.
 */
#include "platform/ui/canvas.h"

#include "platform/input/touch_area.h"
#include "platform/runtime/service.h"
#include "platform/runtime/time.h"
#include "platform/ui/font.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

namespace platform {
namespace {

// Holds plain pointers and owns nothing; each pad must take itself out in `onDisable`.
struct RunningPads : std::vector<const TouchPad*> {};

std::vector<Message> named(std::vector<Message> messages) {
    std::erase_if(messages, [](const Message& message) { return message.name.empty(); });
    return messages;
}

void slideTo(Object object, Vec2 place) {
    if (object) object.setLocalPosition({place, object.localPosition().z});
}

// Removes a whole UTF-8 character: the continuation bytes first, then the byte that leads them.
void dropLastCharacter(std::string& text) {
    while (!text.empty() && continuesCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

void Button::addClickListener(std::function<void()> listener) {
    clickListeners_.push_back(std::move(listener));
}

std::vector<Message> Button::wiredMessages() const {
    return named({pressed, released, clicked});
}

void Button::onPress(Vec2) {
    setHeld(true);
}

void Button::onDrag(Vec2 point) {
    // Sliding back on does not press again, since only `onPress` sets the hold.
    if (held_ && !self().get<TouchArea>().covers(point)) setHeld(false);
}

void Button::onRelease(Vec2 point) {
    const auto& area = self().get<TouchArea>();
    // Worked out before the hold is cleared below, which would make it false. A touch that ends in
    // any phase but `Ended` is no click.
    const bool isClick = held_ && area.finger()->phase == Touch::Phase::Ended && area.covers(point);
    setHeld(false);
    if (!isClick) return;
    clicked.send();
    // A listener may add another.
    for (const auto& listener : std::vector{clickListeners_}) listener();
}

void Button::onDisable() {
    setHeld(false);
}

void Button::setHeld(bool held) {
    // Keeps `pressed` and `released` strictly alternating: lifting a finger that has already slid
    // off sends nothing more.
    if (held == held_) return;
    held_ = held;
    if (auto* sprite = self().tryGet<Sprite>(); sprite && heldFrame != 0)
        sprite->frame = held ? heldFrame : 0;
    (held ? pressed : released).send();
}

void Slider::setValue(float value) {
    value = clamp01(value);
    // Also stops the exchange when a receiver of `changed` sets the same value again.
    if (value == value_) return;
    value_ = value;
    showValue();
    changed.send();
}

std::vector<Message> Slider::wiredMessages() const {
    return named({changed});
}

void Slider::onEnable() {
    showValue();
}

void Slider::onPress(Vec2 point) {
    onDrag(point);
}

void Slider::onDrag(Vec2 point) {
    // The track's centre is 0.5: with a length of 3, a point 0.75 along gives 0.75 / 3 + 0.5 =
    // 0.75. `showValue` does the reverse.
    if (const auto local = self().get<TouchArea>().localPoint(point))
        setValue((vertical ? local->y : local->x) / length + 0.5f);
}

void Slider::showValue() const {
    const float along = (value_ - 0.5f) * length;
    slideTo(handle, vertical ? Vec2{0, along} : Vec2{along, 0});
    if (fill) fill.get<Sprite>().clip = vertical ? Rect{0, 0, 1, value_} : Rect{0, 0, value_, 1};
}

void InputField::onFrame() {
    constexpr float PlaceholderAlpha = 0.4f;
    edit();
    if (!label) return;
    Text& shown = label.get<Text>();
    shown.text = text.empty() ? placeholder : text;
    shown.color.a = text.empty() ? PlaceholderAlpha : 1;
    if (!caret) return;
    // The text is centred, so its end lies half its width to the right; before a placeholder the
    // caret stands at the left end.
    slideTo(caret, {shown.extent().x * (text.empty() ? -0.5f : 0.5f), 0});
    caret.setShown(std::fmod(time::realNow(), 1.0) < 0.6);
}

// Skips control bytes; the unsigned comparison keeps the bytes of multi-byte characters. The limit
// counts characters, not bytes, and is applied only when something was typed.
void InputField::edit() {
    if (input::keyPressed(Key::Backspace)) dropLastCharacter(text);
    if (input::typedText().empty()) return;
    for (const char byte : input::typedText())
        if (static_cast<unsigned char>(byte) >= ' ') text += byte;
    while (decodeUtf8(text).size() > longest) dropLastCharacter(text);
}

void TouchPad::onEnable() {
    service<RunningPads>().push_back(this);
}

void TouchPad::onDisable() {
    std::erase(service<RunningPads>(), this);
    deflect(Vec2{0});
}

void TouchPad::onPress(Vec2 point) {
    onDrag(point);
}

void TouchPad::onDrag(Vec2 point) {
    const Vec2 offset = self().get<TouchArea>().localPoint(point).value_or(Vec2{0});
    // Within the radius the deflection is proportional, beyond it the length stays 1: with a
    // radius of 1, an offset of (3, 4) gives (0.6, 0.8).
    deflect(offset / std::max(radius, glm::length(offset)));
}

void TouchPad::onRelease(Vec2) {
    deflect(Vec2{0});
}

void TouchPad::deflect(Vec2 deflection) {
    deflection_ = deflection;
    slideTo(knob, deflection * radius);
}

float touchAxis(std::string_view name) {
    // The pad enabled earliest wins if several share an axis name.
    for (const TouchPad* pad : service<RunningPads>()) {
        if (pad->horizontalAxis == name) return pad->deflection().x;
        if (pad->verticalAxis == name) return pad->deflection().y;
    }
    return 0;
}

}  // namespace platform
