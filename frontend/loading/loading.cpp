/*
 * Runs the loading dots as an endless chain, in which each step names its successor: dots appear a
 * second apart, then all vanish and 0.15 seconds later the first returns.
 */
#include "frontend/loading/loading.h"

#include "platform/tween/tween.h"

namespace roadshow {

void Loadingdots::showDot(int dot, void (Loadingdots::*next)()) {
    dots[dot].show();
    after(1, next);
}

void Loadingdots::wait2() {
    for (Object dot : dots) dot.hide();
    after(0.15f, &Loadingdots::wait3);
}

void ScaleBtnEffect1::onStart() {
    tween::scale(
        self(),
        {.x = 1.1f, .y = 1.1f, .z = 1.1f, .time = 1.5f, .ease = Ease::InOutExpo, .loop = Loop::BackAndForth});
}

}  // namespace roadshow
