/*
 * Steps the alpha of a full-screen image up to black and back down, waiting between steps.
 */
#include "core/level/fade.h"

#include "platform/ui/sprite.h"

namespace roadshow {

Routine FadingMission::fadeOut(FadeTiming timing) {
    setAlpha(0);
    do {
        fadeImg.show();
        co_await seconds(timing.darkenWait);
        // The default step of 0.5 gives 0.5 and then 1, which ends the loop. The sum may pass 1;
        // `setAlpha` clamps what is shown.
        setAlpha(tranparancy += timing.alphaStep);
    } while (tranparancy < 1);
    co_await seconds(timing.hold);
}

Routine FadingMission::fadeIn(FadeTiming timing) {
    do {
        co_await seconds(timing.brightenWait);
        setAlpha(tranparancy1 -= timing.alphaStep);
    } while (tranparancy1 > 0);
    fadeImg.hide();
}

bool FadingMission::latchFirstFade() {
    // The flag lives in the shared game state, so the first caller to set it gets true.
    if (std::exchange(game().FadeProcess, true)) return false;
    resetAlphas();
    return true;
}

void FadingMission::resetAlphas() {
    tranparancy = 0;
    tranparancy1 = 1;
}

void FadingMission::setAlpha(float alpha) {
    fadeImg.get<Image>().color.a = clamp01(alpha);
}

}  // namespace roadshow
