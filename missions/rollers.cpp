#include "missions/rollers.h"

#include "core/level/outcome.h"

namespace roadshow {

void roller::onCollision(const Contact& contact) {
    if (!contact.other.hasTag("roller")) return;
    // It lasts to the end of the frame, and could bounce and be counted again before that.
    contact.other.setTag({}).destroy();
    if (++i != Needed) return;
    hide();
    markWonWithExtraTime();
    after(0.5f, &roller::wait);
}

void roller::hide() {
    hud::scaleDrivingButtons(controls, 0);
    controls[Wheel].setLocalScale(0);
    hud::showItems(controls, {Tools, Extras}, false);
    map.hide();
    hud::showClockAndPause(false);
}

void roller::wait() {
    endStep();
}

}  // namespace roadshow
