#include "platform/physics/contacts.h"

#include "platform/physics/simulation.h"

namespace platform::physics {
namespace {

Vec3 sweptMotion(const Fixture& fixture) {
    return fixture.dynamic() && fixture.body->fast ? fixture.body->motion() : Vec3{0};
}

const Fixture& fixtureOf(const btBroadphaseProxy& proxy) {
    return *static_cast<const Fixture*>(proxy.m_clientObject);
}

// A fast body is swept over its step's motion, so that it does not pass a trigger by unseen.
bool meets(const Fixture& first, const Fixture& second) {
    if (first.shape->overlaps(first.pose, *second.shape, second.pose)) return true;
    const auto sweeps = [](const Fixture& moving, const Fixture& other) {
        const Vec3 motion = sweptMotion(moving);
        return motion != Vec3{0} && moving.shape->sweep(moving.pose, motion, *other.shape, other.pose);
    };
    return sweeps(first, second) || sweeps(second, first);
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
    Space& space = simulation_.space();
    for (Fixture* moved : space.moved()) space.pairUp(*moved, moved->sweptBounds(sweptMotion(*moved)));
    const btBroadphasePairArray& pairs = space.pairs();
    for (int index = 0; index < pairs.size(); ++index) {
        const btBroadphaseProxy &one = *pairs[index].m_pProxy0, &two = *pairs[index].m_pProxy1;
        const Fixture &first = fixtureOf(one), &second = fixtureOf(two);
        if (!first.movedThisStep && !second.movedThisStep) continue;  // What was found before stands.
        if (!mayOverlap(first, second)) continue;
        if (!TestAabbAgainstAabb2(one.m_aabbMin, one.m_aabbMax, two.m_aabbMin, two.m_aabbMax)) continue;
        if (meets(first, second)) overlaps_.push_back({first.serial, second.serial});
    }

    for (Pair pair : overlaps_) {
        const Fixture &first = *simulation_.fixture(pair.first), &second = *simulation_.fixture(pair.second);
        add(first, second, true, {second.object});
        add(second, first, true, {first.object});
    }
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
