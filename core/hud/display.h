// Small components that a scene carries for the display and the pointer.
#pragma once

#include "core/state/engine.h"

namespace roadshow {

/// Shows the frames drawn in a second of game time, at the bottom left.
class FpsDisplay final : public Component {
public:
    float interval = 0.2f;  ///< Game time over which frames are counted.

    int rate() const { return fps; }

private:
    void onAfterFrame() override;
    void onOverlay() override;

    double startTime = 0;
    int flameCnt = 0;  ///< Frames since `startTime`.
    int fps = 0;
};

/// Asks for 60 frames a second.
class SetFPS final : public Component {
    void onStart() override;
};

/// Switches between a window and full screen on F5.
class FullScreenOption final : public Component {
    void onFrame() override;
};

/// Hides the cursor and holds it in the middle of the window, for as long as it runs.
class CursorLockHide final : public Component {
    void onFrame() override;
    void onDisable() override;
};

/// Markers that a scene may carry; they do nothing.
class LevelHandler final : public Component {};
class CamsHandler final : public Component {};
class CapsuleManController final : public Component {};

}  // namespace roadshow
