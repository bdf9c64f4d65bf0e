#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/math.h"

namespace platform {

/// How many steps a byte of a vertex holds from 0 to 1: as many as the graphics card is given.
inline constexpr int ByteSteps = 127;

/// A way that a surface faces, in three bytes: as finely as the graphics card is given it, in a quarter of
/// the room, which counts in the many vertices of a level. It stands in for a vector, both ways.
class Facing {
public:
    constexpr Facing() = default;
    /// Of length 1, or less.
    Facing(Vec3 way) {
        for (int axis = 0; axis < 3; ++axis)
            steps_[axis] =
                static_cast<std::int8_t>(std::lround(std::clamp(way[axis], -1.0f, 1.0f) * ByteSteps));
    }
    operator Vec3() const { return Vec3{steps_[0], steps_[1], steps_[2]} / static_cast<float>(ByteSteps); }

private:
    std::array<std::int8_t, 3> steps_{0, ByteSteps, 0};
};

/// A share from 0 to 1 in a byte, as finely as the graphics card is given it.
class Share {
public:
    constexpr Share() = default;
    Share(float value) : steps_(static_cast<std::uint8_t>(std::lround(clamp01(value) * ByteSteps))) {}
    operator float() const { return static_cast<float>(steps_) / ByteSteps; }

private:
    std::uint8_t steps_ = 0;
};

/// In 28 bytes.
struct Vertex {
    Vec3 position{0};
    Facing normal;
    /// How far it shines by itself when the sky is dark, as lamps and windows do.
    Share glow;
    Vec2 uv{0};
    Pixel color;
};

/// Triangles. The front of a, b, c is the side that cross(b - a, c - a) points to.
struct Mesh {
    std::vector<Vertex> vertices;
    /// The indices drawn with each of the renderer's material slots.
    std::vector<std::vector<std::uint32_t>> slots;
};

using MeshRef = std::shared_ptr<const Mesh>;

}  // namespace platform
