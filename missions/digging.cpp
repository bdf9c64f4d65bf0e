#include "missions/digging.h"

#include "core/level/outcome.h"
#include "core/level/story.h"
#include "platform/animation/particles.h"
#include "platform/tween/tween.h"

namespace roadshow {

namespace {

constexpr float BucketTime = 1.5f;

/// The first level digs three spots; the others all five.
int roundsOfLevel() {
    return game().i_CurrentLevel == 1 ? 3 : std::ssize(digobj::Digs);
}

}  // namespace

void digobj::onStart() {
    // The count left by an earlier level would let one tip win this one.
    game().dig = 0;
    runRoutine(rounds());
}

Routine digobj::rounds() {
    for (int dig = 1; dig <= roundsOfLevel(); ++dig) {
        // The marked spot waits for the bucket to go down in it, and the bucket comes up full.
        round_ = Round::Scooping;
        co_await until([this] { return std::exchange(scooped_, false); });
        game().dig = dig;
        round_ = Round::Filling;
        co_await seconds(BucketTime);
        wait();

        // Then it tips over the dumper, and the soil falls onto the pile.
        round_ = Round::Full;
        co_await until([this] { return std::exchange(emptied_, false); });
        part.get<Particles>().play();
        game().up = false;
        round_ = Round::Tipping;
        co_await seconds(BucketTime);
        wait1();
    }
    round_ = Round::Done;
    markWonWithExtraTime();
    hide();
    after(1, &digobj::win);
}

void digobj::onTriggerStay(const Contact& contact) {
    const Object trigger = contact.other;
    // The dig under way is the one after those done.
    if (round_ == Round::Scooping && game().down && trigger.hasTag("Dig"))
        scooped_ = scooped_ || trigger.name() == Digs.at(game().dig).trigger;
    if (round_ == Round::Full && game().up && trigger.hasTag("Enter")) emptied_ = true;
}

void digobj::wait() {
    const Dig& dig = Digs.at(game().dig - 1);
    obje[Soil].show();
    obje[dig.hole].show();
    stops[dig.marker].hide();
    if (game().dig != 1) return;
    obje[FirstSpill].show();
    if (stops[DumpMarker]) stops[DumpMarker].show();
}

void digobj::wait1() {
    ++tipped_;
    obje[Soil].hide();
    part.get<Particles>().stop();
    const bool last = game().dig == roundsOfLevel();
    if (game().dig == 1) {
        obje[Pile].show();
        if (stops[DumpMarker]) stops[DumpMarker].destroy();
    } else {
        const float height = last ? FullPile : Digs.at(game().dig - 1).pileHeight;
        tween::scale(obje[Pile], {.y = height, .time = 0.5f, .ease = Ease::OutElastic});
    }
    if (!last) stops[Digs.at(game().dig).marker].show();
}

void digobj::hide() {
    hud::showItems(controls, {0, 1}, false);
    hud::showClockAndPause(false);
}

void digobj::win() {
    endStep();
}

}  // namespace roadshow
