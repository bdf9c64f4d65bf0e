#pragma once

#include <optional>

#include "platform/render/drawing/draw_list.h"
#include "platform/render/drawing/view.h"

namespace platform {

/// The depth of things as the sun sees them, around the camera. The fixed things are drawn into a map of
/// their own only when the map moves or they change; each frame starts from a copy of it.
class ShadowMap {
public:
    ShadowMap();

    /// Whether the fixed things must be drawn again, so that the list must hold them.
    bool needsStillCasters(const View& view, unsigned long stillEdition) const;
    /// Leaves its own framebuffer bound, and the map ready on the shadow unit.
    void draw(const View& view, const DrawList& list, unsigned long stillEdition);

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
    std::optional<std::pair<Mat4, unsigned long>> stillDrawn_;  ///< Where, and of which edition.
};

}  // namespace platform
