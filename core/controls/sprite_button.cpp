/*
 * Runs each press as one routine that follows a single finger from touch to release. `onPress`
 * starts it unless `buttonDown` is set, and that flag stays set through the wait after a completed
 * press. Sliding off and back on replays the up and down looks, while a release over the button
 * goes on to `completePress`. If the button is disabled midway, `abandonPress` stops the routine
 * and restores the resting look. `owesActionUp_` records whether a sent `ActionDown` still needs
 * its `ActionUp`.
 */
#include "core/controls/sprite_button.h"

#include "platform/input/touch_area.h"
#include "platform/ui/sprite.h"

namespace roadshow {

using platform::Argument;
using platform::Message;

void SpriteButton::onCreate() {
    // An area that is already there keeps its own size; only an added one is fitted to the sprite.
    if (self().has<TouchArea>()) return;
    auto& area = self().add<TouchArea>();
    if (const auto* sprite = self().tryGet<Sprite>()) {
        area.size = {sprite->size, 0.2f};
        // Moves the area from the pivot to the picture's middle: a pivot of 0.5 gives no shift,
        // and a pivot of 0 on a sprite 2 wide gives 1.
        area.centre = {(0.5f - sprite->pivot) * sprite->size, 0};
    }
}

void SpriteButton::onStart() {
    UpdateSpriteIds();
    const bool sounds = buttonDownSound || buttonUpSound || buttonPressedSound;
    if (sounds && !self().has<AudioSource>()) self().add<AudioSource>().ignoresListener = true;
}

void SpriteButton::onEnable() {
    buttonDown = false;
}

void SpriteButton::onDisable() {
    // When only the component is switched off and its object stays active, the press is abandoned
    // just for a button that always lets go.
    if (buttonDown && (alwaysLetsGo || !self().active())) abandonPress();
}

void SpriteButton::onPress(Vec2) {
    // The finger's number is kept for the whole press, so a second finger cannot take it over.
    if (!buttonDown) runRoutine(coHandleButtonPress(self().get<TouchArea>().finger()->finger));
}

void SpriteButton::UpdateSpriteIds() {
    const auto* sprite = self().tryGet<Sprite>();
    const auto idOf = [&](const std::string& name) {
        return sprite && !name.empty() ? sprite->frameNamed(name) : -1;
    };
    buttonDownSpriteId = idOf(buttonDownSprite);
    buttonUpSpriteId = idOf(buttonUpSprite);
    buttonPressedSpriteId = idOf(buttonPressedSprite);
}

void SpriteButton::PlaySound(const SoundRef& clip) {
    if (auto* source = self().tryGet<AudioSource>(); source && clip) source->playOnce(clip);
}

std::vector<Message> SpriteButton::wiredMessages() const {
    std::vector<Message> messages;
    for (const std::string& name : {ActionDown, ActionUp})
        if (targetObject && !name.empty()) messages.push_back({targetObject, name});
    return messages;
}

Routine SpriteButton::coHandleButtonPress(int fingerId) {
    const auto& area = self().get<TouchArea>();
    buttonDown = true;
    bool buttonPressed = true;
    // `ActionDown` goes out after the button has grown. If it is hidden before that, nothing is
    // owed and no `ActionUp` is sent.
    co_await coScale(1, targetScale);
    showDown();
    sendActionDown();
    raise(ButtonDownEvent);

    while (self().active()) {
        const platform::Touch* finger = input::touch(fingerId);
        const bool gone = !finger || finger->gone();
        // A lifted finger is not tested by position; the previous frame's answer stands, provided
        // the area is still usable.
        const bool over = gone ? buttonPressed && area.usable() : area.covers(finger->position);
        if (buttonPressed && !over) {
            co_await coScale(targetScale, 1);
            showUp();
            // A plain button sends nothing on sliding off or back on. One that always lets go
            // sends a full pair for each stretch under the finger.
            if (owesActionUp_) sendActionUp();
            raise(ButtonUpEvent);
        } else if (!buttonPressed && over) {
            co_await coScale(1, targetScale);
            showDown();
            if (alwaysLetsGo) sendActionDown();
            raise(ButtonDownEvent);
        }
        buttonPressed = over;
        if (gone) break;
        if (buttonPressed) raise(ButtonAutoFireEvent);
        co_await nextFrame();
    }

    // The loop also ends when the object is hidden, and that must not count as a completed press.
    if (buttonPressed && self().active()) co_await completePress();
    buttonDown = false;
}

Routine SpriteButton::completePress() {
    co_await coScale(targetScale, 1);
    PlaySound(buttonPressedSound);
    showFrame(buttonPressedSpriteId);
    sendActionUp();
    raise(ButtonUpEvent);
    raise(ButtonPressedEvent);
    if (self().active()) co_await LocalWaitForSeconds(pressedWaitTime);
    showFrame(buttonUpSpriteId);
}

Routine SpriteButton::coScale(float startFactor, float endFactor) {
    if (startFactor == endFactor) co_return;
    // With 0.05 s and frames of 0.02 s, growing from 1 to 1.1 passes 1, 1.04 and 1.08, and the
    // line after the loop sets the exact end. A `scaleTime` of 0 skips the loop, so nothing is
    // divided by it.
    for (float elapsed = 0; elapsed < scaleTime; elapsed += time::realFrame()) {
        setScaleFactor(glm::mix(startFactor, endFactor, elapsed / scaleTime));
        co_await nextFrame();
    }
    setScaleFactor(endFactor);
}

Routine SpriteButton::LocalWaitForSeconds(float duration) {
    if (duration > 0) co_await platform::realSeconds(duration);
}

// A scale that the game has set meanwhile, to put the control away perhaps, is the new size at rest.
void SpriteButton::setScaleFactor(float factor) {
    // If the game scales a held button to 0, its resting size becomes 0 and the remaining steps of
    // the press keep it at 0.
    if (self().localScale() != defaultScale_ * scaleFactor_) defaultScale_ = self().localScale();
    scaleFactor_ = factor;
    self().setLocalScale(defaultScale_ * factor);
}

void SpriteButton::showDown() {
    PlaySound(buttonDownSound);
    showFrame(buttonDownSpriteId);
}

void SpriteButton::showUp() {
    PlaySound(buttonUpSound);
    showFrame(buttonUpSpriteId);
}

void SpriteButton::showFrame(int id) {
    if (id != -1) self().get<Sprite>().frame = id;
}

void SpriteButton::sendActionDown() {
    // Set before sending, so that if the receiver hides the button at once, `abandonPress` still
    // sends the matching `ActionUp`.
    owesActionUp_ = alwaysLetsGo;
    Message{targetObject, ActionDown}.send();
}

void SpriteButton::sendActionUp() {
    // Cleared before sending, so that a receiver that hides the button does not cause a second
    // `ActionUp`.
    owesActionUp_ = false;
    Message{targetObject, ActionUp, itemNumber == 0 ? Argument{} : Argument{itemNumber}}.send();
}

void SpriteButton::raise(const Subscribers& event) {
    for (const auto& subscriber : event) subscriber(*this);
}

void SpriteButton::abandonPress() {
    stopRoutines();
    buttonDown = false;
    setScaleFactor(1);
    showFrame(buttonUpSpriteId);
    if (owesActionUp_) sendActionUp();
}

}  // namespace roadshow
