#include "platform/physics/contacts.h"

#include "platform/physics/simulation.h"

namespace platform::physics {
namespace {

Vec3 sweptMotion(const Fixture& fixture) {
    return fixture.dynamic() && fixture.body->fast ? fixture.body->motion() : Vec3{0};
}

bool mayOverlap(const Fixture& first, const Fixture& second) {
    if (first.owner() == second.owner()) return false;
    return first.body || second.body || first.hasMoved || second.hasMoved;
}

}  // namespace

void Contacts::addCollision(const Fixture& first, const Fixture& second, Vec3 point, Vec3 normal,
                            float speed) {
    add(first, second, false, {second.owner(), point, normal, speed});
    add(second, first, false, {first.owner(), point, -normal, speed});
}

void Contacts::add(const Fixture& fixture, const Fixture& other, bool overlap, const Contact& contact) {
    const Pair cause{fixture.serial, other.serial};
    current_.push_back({fixture.object, overlap, contact, cause});
    if (fixture.owner() != fixture.object) current_.push_back({fixture.owner(), overlap, contact, cause});
}

void Contacts::findOverlaps() {
    std::erase_if(overlaps_, [&](Pair pair) {
        const Fixture *first = simulation_.fixture(pair.first), *second = simulation_.fixture(pair.second);
        return !first || !second || first->movedThisStep || second->movedThisStep;
    });
    for (const Fixture* moved : simulation_.space().moved()) findOverlapsOf(*moved);

    for (Pair pair : overlaps_) {
        const Fixture &first = *simulation_.fixture(pair.first), &second = *simulation_.fixture(pair.second);
        add(first, second, true, {second.object});
        add(second, first, true, {first.object});
    }
}

// The library's broadphase could pair the triggers with what they meet instead, holding every fixture under
// the same bounds for the same shape tests. It found the same overlaps (every level ended as before, at the
// same game times), but ran 8% slower over all levels headless (11.11 s against 10.28 s, the best of three
// each; up to 19% in the slowest levels), since each fixture that moves is tried there against all the
// scenery about it, which only the triggers need; here it searches the triggers' tree alone.
void Contacts::findOverlapsOf(const Fixture& moved) {
    const Vec3 motion = sweptMotion(moved);
    const bool swept = motion != Vec3{0};
    const auto test = [&](const Fixture& other) {
        if (!mayOverlap(moved, other)) return;
        if (!swept && other.movedThisStep && other.serial < moved.serial) return;  // Tested from its side.
        if (moved.shape->overlaps(moved.pose, *other.shape, other.pose) ||
            (swept && moved.shape->sweep(moved.pose, motion, *other.shape, other.pose)))
            overlaps_.push_back({moved.serial, other.serial});
    };
    const btDbvtVolume reach = moved.sweptBounds(motion);
    simulation_.space().within(Space::Triggers, reach, test);
    if (moved.trigger) simulation_.space().within(Space::Solids, reach, test);
}

bool Contacts::standing(const Report& report) const {
    return simulation_.fixture(report.cause.first) && simulation_.fixture(report.cause.second) &&
           report.contact.other;
}

void Contacts::report() {
    std::ranges::sort(current_, {}, [](const Report& report) {
        return std::tuple{report.key(), -report.contact.speed, report.cause.first, report.cause.second};
    });
    current_.erase(std::ranges::unique(current_, {}, &Report::key).begin(), current_.end());

    // Both sides hear of a contact even if the first to hear hides itself, as a pickup does. What a report
    // does to the colliders shows in the next step.
    for (Report& now : current_) {
        const auto old = std::ranges::lower_bound(previous_, now.key(), {}, &Report::key);
        now.continues = old != previous_.end() && old->key() == now.key() && standing(*old);
    }
    for (const Report& old : previous_)
        if (!std::ranges::binary_search(current_, old.key(), {}, &Report::key) && standing(old))
            notify(old.receiver, old.overlap ? &Component::onTriggerEnd : &Component::onCollisionEnd,
                   old.contact);

    for (const Report& now : current_) {
        if (!now.continues) {
            notify(now.receiver, now.overlap ? &Component::onTrigger : &Component::onCollision, now.contact);
        } else if (standing(now)) {
            notify(now.receiver, now.overlap ? &Component::onTriggerStay : &Component::onCollisionStay,
                   now.contact);
        }
    }
    previous_.swap(current_);
    current_.clear();
}

}  // namespace platform::physics
