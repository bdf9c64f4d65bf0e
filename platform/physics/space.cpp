#include "platform/physics/space.h"

#include <bit>
#include <cstring>

#include "platform/physics/actor.h"

namespace platform::physics {
namespace {

constexpr float Slack = 1.5f;  ///< How far a moving fixture may stray before it is filed anew.
constexpr float WakingReach = 0.3f;
constexpr int Unbalancing = 32;  ///< New fixtures, after which the trees are looked at again.

}  // namespace

void Space::file(Fixture& fixture) {
    btDbvt& tree = trees_[fixture.trigger];
    if (fixture.leaf) {
        btDbvtVolume roomy = fixture.bounds;
        tree.update(fixture.leaf, roomy, Slack);
        if (!fixture.dynamic()) wakeAround(fixture);
    } else {
        fixture.leaf = tree.insert(fixture.bounds, &fixture);
        ++filedSinceBalance_;
    }
    if (!std::exchange(fixture.movedThisStep, true)) moved_.push_back(&fixture);
}

void Space::remove(Fixture& fixture) {
    if (!fixture.leaf) return;
    trees_[fixture.trigger].remove(std::exchange(fixture.leaf, nullptr));
    if (fixture.body || fixture.standIn) wakeAround(fixture);
    if (std::exchange(fixture.movedThisStep, false)) std::erase(moved_, &fixture);
}

bool Space::unbalanced() {
    if (filedSinceBalance_ < Unbalancing) return false;
    filedSinceBalance_ = 0;
    // A tree built from the top is about half as deep as this.
    return std::ranges::any_of(trees_, [](const btDbvt& tree) {
        return tree.m_root &&
               btDbvt::maxdepth(tree.m_root) >
                   2 * static_cast<int>(std::bit_width(static_cast<unsigned>(tree.m_leaves))) + 2;
    });
}

void Space::rebalance() {
    for (btDbvt& tree : trees_) tree.optimizeTopDown(4);
    filedSinceBalance_ = 0;
}

void Space::clearMoved() {
    for (Fixture* fixture : moved_) fixture->movedThisStep = false;
    moved_.clear();
}

void Space::wakeAround(const Fixture& fixture) const {
    if (fixture.trigger) return;
    btDbvtVolume reach = fixture.bounds;
    reach.Expand(toBullet(Vec3{WakingReach}));
    within(Solids, reach, [](Fixture& near) {
        if (near.dynamic()) near.body->wake();
    });
}

std::optional<Impact> Neighbourhood::castRay(const Fixture& fixture, const Ray& ray, float length) {
    if (!fixture.shape->keepsPatches()) return fixture.shape->castRay(fixture.pose, ray, length);
    auto entry = std::ranges::find(entries_, fixture.serial, &Entry::serial);
    if (entry == entries_.end()) {
        entry = entries_.insert(entries_.end(), {fixture.serial, fixture.shape});
    } else if (entry->shape != fixture.shape) {
        *entry = {fixture.serial, fixture.shape};
    }
    entry->used = true;
    return fixture.shape->castRay(fixture.pose, ray, length, entry->patch);
}

void Neighbourhood::forgetUnused() {
    std::erase_if(entries_, [](const Entry& entry) { return !entry.used; });
    for (Entry& entry : entries_) entry.used = false;
}

namespace {

/// A ray's test against bounds, grown a little so that a ray along a face still meets them. It is made at
/// every node of the tree that the ray comes near, all three axes at once.
struct Crossing {
    using Lanes = float __attribute__((vector_size(16)));

    Crossing(const Ray& ray, float length) : length(length) {
        for (int axis = 0; axis < 3; ++axis) {
            origin[axis] = ray.origin[axis];
            inverse[axis] = std::abs(ray.direction[axis]) < 1e-9f ? 1e9f : 1 / ray.direction[axis];
        }
    }

    static_assert(sizeof(btVector3) == sizeof(Lanes), "a corner of the bounds fills the four lanes");

    static Lanes lanesOf(const btVector3& corner) {
        Lanes lanes;
        std::memcpy(&lanes, static_cast<const btScalar*>(corner), sizeof lanes);
        return lanes;
    }

    [[gnu::always_inline]] bool operator()(const btDbvtVolume& bounds) const {
        // The fourth lane holds nothing and is never read.
        const Lanes toLow = (lanesOf(bounds.Mins()) - 0.01f - origin) * inverse;
        const Lanes toHigh = (lanesOf(bounds.Maxs()) + 0.01f - origin) * inverse;
        const Lanes in = toHigh < toLow ? toHigh : toLow;
        const Lanes out = toLow < toHigh ? toHigh : toLow;
        return std::max(std::max(in[0], in[1]), std::max(in[2], 0.0f)) <=
               std::min(std::min(out[0], out[1]), std::min(out[2], length));
    }

    Lanes origin{}, inverse{};
    float length;  ///< Drawn in to the nearest hit so far, so that what lies beyond it is passed over.
};

}  // namespace

std::optional<RayHit> Space::castRay(const Ray& ray, float length, const RayFilter& filter,
                                     Neighbourhood* near) const {
    Crossing crosses{ray, length};
    std::optional<RayHit> nearest;
    auto test = [&](const Fixture& fixture) {
        // The cheapest first: a wheel's ray starts within its own vehicle, which moves.
        if (!filter.movables && fixture.dynamic()) return;
        if (!(filter.layers & maskOf(fixture.object.layer()))) return;
        if (filter.ignoring && fixture.object.isWithin(filter.ignoring)) return;
        if (const auto impact = near ? near->castRay(fixture, ray, length)
                                     : fixture.shape->castRay(fixture.pose, ray, length)) {
            crosses.length = length = impact->distance;
            nearest = {fixture.object, ray.at(length), impact->normal, length};
        }
    };
    search(trees_[Solids].m_root, crosses, test);
    if (filter.triggers) search(trees_[Triggers].m_root, crosses, test);
    if (near) near->forgetUnused();
    return nearest;
}

}  // namespace platform::physics
