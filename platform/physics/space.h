#pragma once

#include <vector>

#include "platform/physics/fixture.h"

namespace platform::physics {

/// What one ray, cast again and again from about the same place, has lately crossed of the meshes, so that
/// the next cast need not search them all over. Each wheel casts one every step: left to search the library's
/// tree of each mesh instead, they took 3.7% longer over all levels headless (11.23 s against 10.83 s).
class Neighbourhood {
public:
    std::optional<Impact> castRay(const Fixture& fixture, const Ray& ray, float length);
    /// Lets go of what the last cast did not cross.
    void forgetUnused();

private:
    struct Entry {
        std::uint32_t serial;
        std::shared_ptr<const Shape> shape;  ///< Held, so that no new shape can take its place unnoticed.
        Patch patch;                         ///< In the shape's space, which goes wherever the fixture does.
        bool used = true;
    };

    std::vector<Entry> entries_;
};

/// Finds fixtures by where they are, and knows which have moved, so that those at rest cost nothing. The
/// library's world holds only the bodies and the scenery near them, for the solver; these trees serve the ray
/// casts, the swept test and the triggers, and find the scenery that it calls up. Each was measured against
/// the library's own (see `castRay`, the simulation's swept test and its scenery, and the triggers'
/// overlaps).
class Space {
public:
    enum Kind { Solids, Triggers };

    /// Files a fixture under its present bounds. Like `remove`, this wakes the bodies that it may have held
    /// up.
    void file(Fixture& fixture);
    void remove(Fixture& fixture);
    /// Filed one by one, fixtures may make a poor tree: those along a road, a list that every search walks.
    /// Looks again only once a good many have been filed.
    bool unbalanced();
    void rebalance();
    /// The most steps from the root of a tree to a fixture, which every search of the tree may take.
    int depth(Kind kind) const { return trees_[kind].m_root ? btDbvt::maxdepth(trees_[kind].m_root) : 0; }

    const std::vector<Fixture*>& moved() const { return moved_; }
    void clearMoved();

    /// Visits the fixtures whose bounds meet a volume. The visit must leave the space as it is.
    template <class Visit>
    void within(Kind kind, const btDbvtVolume& volume, Visit visit) const {
        search(
            trees_[kind].m_root, [&](const btDbvtVolume& bounds) { return Intersect(bounds, volume); },
            visit);
    }

    /// With `near`, the meshes are tried through the patches that it keeps.
    ///
    /// The library's world casts rays too, once all the scenery is kept in it, but there every ray took 13%
    /// longer over all levels headless (12.62 s against 11.18 s), and the plain casts alone 4% (11.59 s
    /// against 11.10 s). Its bounds and compounds are also only brought up to date at a step, so a ray
    /// between steps missed a collider that had been moved within its body, and its hits were not to the bit
    /// those of a wheel's repeated ray.
    std::optional<RayHit> castRay(const Ray& ray, float length, const RayFilter& filter,
                                  Neighbourhood* near = nullptr) const;

private:
    template <class Meets, class Visit>
    static void search(const btDbvtNode* node, const Meets& meets, Visit& visit) {
        for (; node && meets(node->volume); node = node->childs[1]) {
            if (node->isleaf()) {
                if (auto& fixture = *static_cast<Fixture*>(node->data); meets(fixture.bounds)) visit(fixture);
                return;
            }
            search(node->childs[0], meets, visit);
        }
    }

    void wakeAround(const Fixture& fixture) const;

    btDbvt trees_[2];
    std::vector<Fixture*> moved_;
    int filedSinceBalance_ = 0;
};

}  // namespace platform::physics
