#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/math/math.h"

namespace platform {

using Triangle = std::array<std::uint32_t, 3>;

/// Holds back the triangles of a mesh that face away or are mere specks, which is more than half of them. A
/// software driver would drop them too, but only after it has lit their corners.
class Sieve {
public:
    /// A triangle, and what is known of it beforehand.
    struct Facet {
        Facet(Triangle corners, Vec3 a, Vec3 b, Vec3 c);

        Vec4 plane{};  ///< Its normal is as long as twice the area.
        Triangle corners;
    };

    /// Lets everything through.
    Sieve() = default;
    /// The viewer is a point of the world, with a w of 1, or with 0 the way to one infinitely far. A triangle
    /// is a speck if twice its area, times the viewer's height above its plane, is no more than `speck`.
    Sieve(const Mat4& model, Vec4 viewer, float speck);

    /// The result lies in `room`.
    std::span<const Triangle> sift(std::span<const Facet> facets, std::vector<Triangle>& room) const;

private:
    // In the mesh's own space.
    Vec4 viewer_{0};
    float speck_ = -1;
};

}  // namespace platform
