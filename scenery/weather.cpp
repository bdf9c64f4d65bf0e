#include "scenery/weather.h"

#include "core/state/game_manager.h"

namespace roadshow {
namespace {

constexpr float FirstChange = 100;
constexpr float LaterChanges = 150;
constexpr int Day = 0;
constexpr int Rainy = 1;

int& lastVariantOf(int period) {
    return period == Day ? game().daysky : game().nightsky;
}

/// Draws a period into `tim`, and returns a variant that this period did not have the last time.
int drawWeather() {
    while (true) {
        const int period = dice().below(2);
        if (period == game().tim) continue;
        game().tim = period;
        const int variant = dice().below(2);
        if (variant != lastVariantOf(period)) return variant;
    }
}

}  // namespace

void daynightrain::onStart() {
    game().tim = game().daysky = game().nightsky = -1;
    after(FirstChange, &daynightrain::wait);
}

void daynightrain::wait() {
    const int variant = drawWeather();
    if (variant == Rainy && !cam.shown()) return;
    rain.setShown(variant == Rainy);
    lastVariantOf(game().tim) = variant;
    platform::setSky(skyboxes[2 * game().tim + variant]);
    after(LaterChanges, &daynightrain::wait);
}

}  // namespace roadshow
