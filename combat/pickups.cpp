/*
 * Offers pickups in timed cycles, and turns what the player collects into ammunition or health.
 * active() and disable() schedule each other through after(), 30 seconds for the offer and 25 for
 * the gap. active() also clears the flags that limit the player to one pickup of each kind until
 * the next timed offer. onFrame() copies the ammunition counts to the display and hides a weapon's
 * button when its count reaches zero.
 */
#include "combat/pickups.h"

#include "combat/arena_rules.h"
#include "platform/audio/audio.h"

namespace roadshow {
namespace {

constexpr float FirstOffer = 15;
constexpr float OfferTime = 30;
constexpr float LowHealthOfferTime = 15;
constexpr float Interval = 25;
constexpr float LowHealth = 0.25f;
/// Each pickup taken and each spell of low health begins another endless cycle of offers. Unchecked, they
/// would double every minute.
constexpr int MostCycles = 8;

}  // namespace

weaponcollect::Ration weaponcollect::rationOf(int level) {
    if (level < 1) return {};
    if (level > LastArenaLevel) return {10, 5};
    const int rank = arenaRank(level);
    return rank == 1 ? Ration{4, 2} : rank <= 5 ? Ration{6, 3} : Ration{8, 4};
}

void weaponcollect::onStart() {
    beginCycle(FirstOffer, &weaponcollect::active);
}

void weaponcollect::beginCycle(float delay, void (weaponcollect::*step)()) {
    // No cycle ever ends, so the count never goes down.
    if (cycles_ == MostCycles) return;
    ++cycles_;
    after(delay, step);
}

void weaponcollect::active() {
    check = check1 = check2 = check3 = false;
    no = dice().below(KindCount);
    offer(no);
    after(OfferTime, &weaponcollect::disable);
}

void weaponcollect::disable() {
    latestOf(no).hide();
    after(Interval, &weaponcollect::active);
}

void weaponcollect::offer(int kind) {
    // Written through placeOf()'s reference, so that latestOf() finds the same pickup afterwards.
    placeOf(kind) = dice().below(PerKind);
    latestOf(kind).show().get<AudioSource>().play();
}

Object weaponcollect::latestOf(int kind) {
    return (kind == Missiles ? missile : kind == Shots ? fire : health)[placeOf(kind)];
}

void weaponcollect::onTrigger(const Contact& contact) {
    if (!self().hasTag("Collect") || !take(contact.other)) return;
    self().get<AudioSource>().play();
    contact.other.hide();
    beginCycle(Interval, &weaponcollect::active);
}

bool weaponcollect::take(Object pickup) {
    const auto isFirst = [&](const char* tag, bool& taken) {
        // The tag comes first, so that a pickup of another kind does not use up this one's flag.
        return pickup.hasTag(tag) && !std::exchange(taken, true);
    };
    const Ration ration = rationOf(game().i_CurrentLevel);
    if (isFirst("collectbullet", check1)) {
        // Arms the test in onFrame() again; otherwise the button would stay on screen when these
        // shots run out.
        check4 = false;
        // True means that there are shots: onFrame() clears it at zero.
        game().fireempty = true;
        game().shoot += ration.shots;
        shootbtn.show();
    } else if (isFirst("collectmissile", check2)) {
        check5 = false;
        game().missempty = true;
        game().missile += ration.missiles;
        missilebtn.show();
    } else if (isFirst("Playerhealth", check3)) {
        filling->setFill(1);
    } else {
        return false;
    }
    return true;
}

void weaponcollect::onFrame() {
    shoottext->text = std::to_string(game().shoot);
    missiletext->text = std::to_string(game().missile);

    // `check` prevents a new offer on every frame of low health; active() resets it.
    if (filling->fill() < LowHealth && !std::exchange(check, true)) {
        offer(Health);
        beginCycle(LowHealthOfferTime, &weaponcollect::disable);
    }
    if (game().shoot == 0 && !std::exchange(check4, true)) {
        game().fireempty = false;
        shootbtn.hide();
    }
    if (game().missile == 0 && !std::exchange(check5, true)) {
        game().missempty = false;
        missilebtn.hide();
    }
}

}  // namespace roadshow
