#include "frontend/loading/loading.h"

#include "platform/tween/tween.h"

namespace roadshow {

namespace {
constexpr int LastDot = 2;
}

void Loadingdots::showDot(int dot) {
    dots[dot].show();
    after(1, [=, this] { dot < LastDot ? showDot(dot + 1) : hideDots(); });
}

void Loadingdots::hideDots() {
    for (Object dot : dots) dot.hide();
    after(0.15f, [this] { showDot(0); });
}

void ScaleBtnEffect1::onStart() {
    tween::scale(
        self(),
        {.x = 1.1f, .y = 1.1f, .z = 1.1f, .time = 1.5f, .ease = Ease::InOutExpo, .loop = Loop::BackAndForth});
}

}  // namespace roadshow
