#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/math.h"

namespace platform {

struct Vertex {
    Vec3 position{0};
    Vec3 normal = AxisY;
    Vec2 uv{0};
    Pixel color;
    /// 0 to 1: how far it shines by itself when the sky is dark, as lamps and windows do.
    float glow = 0;
};

/// Triangles. The front of a, b, c is the side that cross(b - a, c - a) points to.
struct Mesh {
    std::vector<Vertex> vertices;
    /// The indices drawn with each of the renderer's material slots.
    std::vector<std::vector<std::uint32_t>> slots;
};

using MeshRef = std::shared_ptr<const Mesh>;

}  // namespace platform
