#pragma once

#include <optional>

#include "platform/render/drawing/draw_list.h"
#include "platform/render/drawing/view.h"

namespace platform {

/// The depth of things as the sun sees them, around the camera. While the map stays put, the fixed things
/// are drawn into a map of their own only once, and each frame starts from a copy of it.
class ShadowMap {
public:
    ShadowMap();

    /// Decides it for this frame, from where the map is and which edition of the fixed things there is.
    StillShadows plan(const View& view, unsigned long stillEdition);
    /// Leaves its own framebuffer bound, and the map ready on the shadow unit.
    void draw(const View& view, const DrawList& list, StillShadows stillShadows);

private:
    struct Target {
        Target();

        gl::Texture depth;
        gl::Framebuffer framebuffer;
    };

    void drawCasters(const View& view, std::span<const Draw> casters);

    Target still_;
    Target live_;
    gl::Program program_;
    GLint model_;
    std::vector<Triangle> sifted_;
    using Key = std::pair<Mat4, unsigned long>;  ///< Where the map is, and the edition of the fixed things.
    std::optional<Key> stillDrawn_;
    std::optional<Key> lastPlanned_;
    int steadyFrames_ = 0;
};

}  // namespace platform
