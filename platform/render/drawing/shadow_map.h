#pragma once

#include "platform/render/drawing/draw_list.h"
#include "platform/render/drawing/view.h"

namespace platform {

/// The depth of things as the sun sees them, around the camera.
class ShadowMap {
public:
    ShadowMap();

    /// Leaves its own framebuffer bound, and the map ready on the shadow unit.
    void draw(const View& view, std::span<const Draw> casters);

private:
    gl::Texture depth_;
    gl::Framebuffer target_;
    gl::Program program_;
    GLint model_;
    std::vector<Triangle> sifted_;
};

}  // namespace platform
