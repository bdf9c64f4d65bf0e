#pragma once

#include <array>
#include <limits>

#include "platform/math/math.h"

namespace platform {

/// A box along the axes, empty to begin with.
struct Bounds {
    Vec3 low{std::numeric_limits<float>::max()};
    Vec3 high{std::numeric_limits<float>::lowest()};

    static Bounds around(Vec3 centre, Vec3 half) { return {centre - half, centre + half}; }

    bool empty() const { return low.x > high.x; }
    Vec3 centre() const { return (low + high) * 0.5f; }
    Vec3 half() const { return (high - low) * 0.5f; }
    float radius() const { return glm::length(half()); }
    float distanceTo(Vec3 point) const { return glm::distance(point, glm::clamp(point, low, high)); }

    void include(Vec3 point) { include({point, point}); }
    void include(const Bounds& other) {
        low = glm::min(low, other.low);
        high = glm::max(high, other.high);
    }

    Bounds transformed(const Mat4& matrix) const {
        const Vec3 size = half();
        const Vec4 reach =
            glm::abs(matrix[0]) * size.x + glm::abs(matrix[1]) * size.y + glm::abs(matrix[2]) * size.z;
        return around(Vec3{matrix * Vec4{centre(), 1}}, Vec3{reach});
    }
};

/// The part of the world that a projection shows.
class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const Mat4& worldToClip) {
        const Mat4 rows = glm::transpose(worldToClip);
        for (int side = 0; side < 6; ++side)
            planes_[side] = rows[3] + rows[side / 2] * (side % 2 ? -1.0f : 1.0f);
    }

    /// Whether a box does anywhere on a way that it is pushed along. May also be true just outside a corner.
    bool touches(const Bounds& bounds, Vec3 way = Vec3{0}) const {
        const Vec3 centre = bounds.centre(), half = bounds.half();
        return std::ranges::all_of(planes_, [&](const Vec4& plane) {
            const Vec3 inwards{plane};
            const float reach = glm::dot(glm::abs(inwards), half) + std::max(glm::dot(inwards, way), 0.0f);
            return glm::dot(inwards, centre) + plane.w + reach >= 0;
        });
    }

private:
    std::array<Vec4, 6> planes_{};
};

/// Turns normals as a matrix turns their surfaces. Unlike the inverse, it exists at scale zero too.
inline glm::mat3 normalMatrix(const Mat4& matrix) {
    const Vec3 x{matrix[0]}, y{matrix[1]}, z{matrix[2]};
    const glm::mat3 cofactors{glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)};
    return glm::dot(x, cofactors[0]) < 0 ? -cofactors : cofactors;
}

/// A mirror image has its triangles wound the other way round.
inline bool mirrors(const Mat4& matrix) {
    return glm::determinant(glm::mat3{matrix}) < 0;
}

}  // namespace platform
