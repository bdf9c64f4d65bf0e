#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/state/engine.h"
#include "platform/audio/audio.h"
#include "platform/input/input.h"

namespace roadshow {

/// A picture that the player presses, which sends named messages to an object. It works in real time, so it
/// answers while the game is paused. Its collider is the `TouchArea` on its object, added if there is none.
class SpriteButton final : public Component {
public:
    using ButtonHandlerDelegate = std::function<void(SpriteButton&)>;
    using Subscribers = std::vector<ButtonHandlerDelegate>;

    Object targetObject;
    std::string ActionDown;  ///< Sent when the press begins.
    std::string ActionUp;    ///< Sent when the finger lifts over the button.
    int itemNumber = 0;      ///< The argument of `ActionUp`, unless it is 0.
    /// For a control that acts for as long as it is held: `ActionUp` follows `ActionDown` however the press
    /// ends, also when the finger slides off or the button is hidden.
    bool alwaysLetsGo = false;

    // Names of the sprite's frames; an empty one leaves the frame alone.
    std::string buttonDownSprite;
    std::string buttonUpSprite;
    std::string buttonPressedSprite;

    SoundRef buttonDownSound;
    SoundRef buttonUpSound;  ///< When the finger slides off.
    SoundRef buttonPressedSound;

    float targetScale = 1.1f;  ///< While held, against its size at rest.
    float scaleTime = 0.05f;
    float pressedWaitTime = 0.3f;  ///< It takes no new press for so long after a completed one.

    Subscribers ButtonPressedEvent;
    Subscribers ButtonAutoFireEvent;  ///< Every frame while held.
    Subscribers ButtonDownEvent;
    Subscribers ButtonUpEvent;

    /// Whether a press is being handled, so that no new one can begin.
    bool busy() const { return buttonDown; }
    void UpdateSpriteIds();
    void PlaySound(const SoundRef& clip);

    std::vector<platform::Message> wiredMessages() const override;

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void onPress(Vec2 point) override;

    Routine coHandleButtonPress(int fingerId);
    Routine completePress();
    Routine coScale(float startFactor, float endFactor);
    static Routine LocalWaitForSeconds(float duration);
    void setScaleFactor(float factor);
    void showDown();
    void showUp();
    void showFrame(int id);
    void sendActionDown();
    void sendActionUp();
    void raise(const Subscribers& event);
    void abandonPress();

    int buttonDownSpriteId = -1;
    int buttonUpSpriteId = -1;
    int buttonPressedSpriteId = -1;
    bool buttonDown = false;

    bool owesActionUp_ = false;
    Vec3 defaultScale_{1};
    float scaleFactor_ = 1;
};

}  // namespace roadshow
