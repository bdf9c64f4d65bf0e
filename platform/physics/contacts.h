#pragma once

#include <tuple>
#include <vector>

#include "platform/physics/fixture.h"

namespace platform::physics {

/// Turns what touches in each step into beginnings, stays and ends. An object hears of another once, however
/// many of their colliders touch, and the reports go out in the order in which the objects were made.
class Contacts {
public:
    explicit Contacts(const Simulation& simulation) : simulation_(simulation) {}

    /// `normal` points from the second to the first.
    void addCollision(const Fixture& first, const Fixture& second, Vec3 point, Vec3 normal, float speed);
    /// Looks again at the overlaps of whatever has moved, and keeps the rest.
    void findOverlaps();
    void report();

private:
    struct Pair {
        std::uint32_t first, second;  ///< The serials of two fixtures.
    };
    struct Report {
        Object receiver;
        bool overlap{};
        Contact contact;
        Pair cause{};
        bool continues = false;

        auto key() const { return std::tuple{receiver.id(), contact.other.id(), overlap}; }
    };

    void findOverlapsOf(const Fixture& moved);
    void add(const Fixture& fixture, const Fixture& other, bool overlap, const Contact& contact);
    bool standing(const Report& report) const;

    const Simulation& simulation_;
    std::vector<Pair> overlaps_;
    std::vector<Report> current_;
    std::vector<Report> previous_;
};

}  // namespace platform::physics
