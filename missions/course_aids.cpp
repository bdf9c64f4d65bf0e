/*
 * Adds time for clock pickups, using one bonus slot drawn at the start for all of them, and puts a
 * vehicle back at a fixed pose after a hit.
 */
#include "missions/course_aids.h"

#include "platform/audio/audio.h"

namespace roadshow {

namespace {
constexpr float Bonuses[] = {10, 12, 15};
constexpr float BackAfter = 20;
}  // namespace

void timerincrease::onStart() {
    a = dice().below(static_cast<int>(std::size(Bonuses)));
}

void timerincrease::onTrigger(const Contact& contact) {
    if (!contact.other.hasTag("timer1")) return;
    sound.get<AudioSource>().play();
    const std::string& name = contact.other.name();
    const Pickup taken = name == "t1" ? T1 : name == "t2" ? T2 : AnyOther;
    contact.other.hide();
    game().timer += Bonuses[a];
    after(BackAfter, [this, taken] { wait(taken); });
}

void resetpos::onCollision(const Contact& contact) {
    check |= contact.other.hasTag("drmp");
}

void resetpos::onFrame() {
    // Reading clears the flag, so several hits before this frame cause one reset.
    if (std::exchange(check, false)) cars.setLocalPosition(Position).setLocalEuler(Angles);
}

}  // namespace roadshow
