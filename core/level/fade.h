#pragma once

#include "core/state/game_manager.h"

namespace roadshow {

/// The pace of a fade, in game time.
struct FadeTiming {
    float alphaStep = 0.5f;
    float darkenWait = 0.05f;  ///< Before each step toward black.
    float hold = 0.2f;         ///< At black.
    float brightenWait = 0.05f;
};

/// Base of a mission that fades the screen to black and back, to change the scene unseen:
///
///     co_await fadeOut(Timing);  handOver();  co_await fadeIn(Timing);  latchFirstFade();
class FadingMission : public Component {
public:
    Object fadeImg;  ///< A full-screen image, hidden at rest.

protected:
    /// Shows the image, steps to black and holds there.
    Routine fadeOut(FadeTiming timing);
    /// Steps back to clear and hides the image.
    Routine fadeIn(FadeTiming timing);
    /// True once a level, after its first fade, which also resets the alphas. A later fade that finds them
    /// not reset takes a single step each way.
    bool latchFirstFade();
    void resetAlphas();

private:
    void setAlpha(float alpha);

    float tranparancy = 0;   ///< The alpha on the way to black.
    float tranparancy1 = 1;  ///< The alpha on the way back.
};

}  // namespace roadshow
