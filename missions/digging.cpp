#include "missions/digging.h"

#include "core/level/outcome.h"
#include "platform/animation/particles.h"
#include "platform/tween/tween.h"

namespace roadshow {

namespace {

constexpr float BucketTime = 1.5f;

bool hasDug() {
    return game().dig >= 1 && game().dig <= std::ssize(digobj::Digs);
}

bool isLastDig() {
    return game().dig == std::ssize(digobj::Digs) || (game().dig == 3 && game().i_CurrentLevel == 1);
}

}  // namespace

void digobj::onStart() {
    // The count left by an earlier level would let one tip win this one.
    game().dig = 0;
}

void digobj::onTriggerStay(const Contact& contact) {
    const Object trigger = contact.other;
    const auto spot = std::ranges::find(Digs, trigger.name(), &Dig::trigger);
    if (spot != Digs.end() && trigger.hasTag("Dig") && game().down) {
        game().dig = static_cast<int>(spot - Digs.begin()) + 1;
        after(BucketTime, &digobj::wait);
    } else if (trigger.hasTag("Enter") && game().up && hasDug()) {
        part.get<Particles>().play();
        game().up = false;
        after(BucketTime, &digobj::wait1);
    }
}

void digobj::wait() {
    if (!hasDug()) return;
    const Dig& dig = Digs.at(game().dig - 1);
    obje[Soil].show();
    obje[dig.hole].show();
    stops[dig.marker].hide();
    if (game().dig != 1) return;
    obje[FirstSpill].show();
    if (stops[DumpMarker]) stops[DumpMarker].show();
}

void digobj::wait1() {
    if (!hasDug()) return;
    obje[Soil].hide();
    part.get<Particles>().stop();
    if (game().dig == 1) {
        obje[Pile].show();
        if (stops[DumpMarker]) stops[DumpMarker].destroy();
    } else {
        const float height = isLastDig() ? FullPile : Digs.at(game().dig - 1).pileHeight;
        tween::scale(obje[Pile], {.y = height, .time = 0.5f, .ease = Ease::OutElastic});
    }

    if (isLastDig()) {
        markWonWithExtraTime();
        hide();
        after(1, &digobj::win);
    } else {
        stops[Digs.at(game().dig).marker].show();
    }
}

void digobj::hide() {
    hud::showItems(controls, {0, 1}, false);
    hud::showClockAndPause(false);
}

void digobj::win() {
    endStep();
}

}  // namespace roadshow
