#pragma once

#include <vector>

#include "core/state/engine.h"
#include "platform/render/renderer.h"

namespace roadshow {

/// The shadow that an outline throws away from a light, in the world's x-y plane.
class FlatShadow final : public platform::QuadRenderer {
public:
    Object light;
    std::vector<Vec2> outline;  ///< Convex and anticlockwise, in its object's space. Two points make a wall.
    Color color = colors::Black;

    void addQuads(std::vector<platform::Quad>& quads, const Camera& camera) const override;
};

}  // namespace roadshow
