#pragma once

#include "platform/render/renderer.h"

namespace platform {

/// A rectangle of the x-y plane of a space, between two corners, showing a rectangle of a texture.
inline Quad flatQuad(const Mat4& space, Vec2 low, Vec2 high, Vec2 uvLow = Vec2{0}, Vec2 uvHigh = Vec2{1}) {
    const auto corner = [&](float x, float y) { return Vec3{space[0] * x + space[1] * y + space[3]}; };
    return {.corners = {corner(low.x, low.y), corner(high.x, low.y), corner(high.x, high.y),
                        corner(low.x, high.y)},
            .uvs = {uvLow, Vec2{uvHigh.x, uvLow.y}, uvHigh, Vec2{uvLow.x, uvHigh.y}}};
}

}  // namespace platform
