// The HUD's texts that type, blink or count.
#pragma once

#include "core/state/game_manager.h"
#include "platform/ui/text.h"

namespace roadshow {

/// Types out the briefing of a fruit-delivery level.
class BookReadingScript final : public Component {
public:
    Ref<Text> storywrite;

    void btnBook(int);  ///< Stops the typing where it is.

    const Operations& operations() const override;

private:
    void onStart() override;
    Routine type();
};

/// Two seconds of red, then two of white.
Routine blinkRed(Ref<Text> text);

/// Blinks the text on its object for as long as the clock warns, if it does so when the text first shows.
class Blinktext final : public Component {
    void onStart() override;
    Routine blink();
};

/// Blinks a sprite: a second of green, then one of white.
class BlinkEffect final : public Component {
public:
    Object mate;  ///< Carries the sprite.

private:
    void onFrame() override;
    void onDisable() override;

    float phase_ = 0;  ///< Seconds into the blink.
};

/// Shows the hint "tag1" for a few seconds at the start of level 1.
class tagScrript final : public Component {
public:
    void hidetags();

    const Operations& operations() const override;

private:
    void onFrame() override;
};

/// The count of shots left. With none the level is lost.
class remainshoot final : public Component {
public:
    Ref<Text> shoot;

private:
    void onFrame() override;
};

}  // namespace roadshow
