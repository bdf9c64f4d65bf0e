#pragma once

#include <optional>

#include "platform/render/drawing/draw_list.h"
#include "platform/render/drawing/view.h"

namespace platform {

/// The depth of things as the sun sees them, around the camera. While the sun and the fixed things stay as
/// they are, the fixed things are drawn only once, into a map of their own that reaches a few steps farther
/// all round. Each frame, what moves is drawn over a copy of it, and wiped off that copy again in the next.
class ShadowMap {
public:
    ShadowMap();

    /// Decides it for this frame, from where the map is and which edition of the fixed things there is.
    StillShadows plan(const View& view, unsigned long stillEdition);
    /// Where the still map is drawn, if the plan is to draw it anew.
    const StillMapPlace& stillMapPlace() const { return place_; }
    /// The `inStillMap` of the view's uniforms, for the plan.
    Vec4 inStillMap(StillShadows stillShadows) const;
    /// Leaves its own framebuffer bound, and the map ready on the shadow unit.
    void draw(const View& view, const DrawList& list, StillShadows stillShadows);

private:
    struct Target {
        explicit Target(int side);

        gl::Texture depth;
        gl::Framebuffer framebuffer;
    };

    /// What a still map is good for, besides where it lies across the sun's rays.
    struct Basis {
        Mat4 toSun;
        float pixel = 0;
        float depth = 0;  ///< Of the map's middle, along the rays.
        unsigned long edition = 0;

        bool operator==(const Basis&) const = default;
    };

    struct Still {
        Basis basis;
        Vec3 centre;
    };

    /// The texel of a still map where this frame's map begins, if the still map holds all of it.
    static std::optional<glm::ivec2> cornerIn(const Still& still, const View& view);
    /// Texels of the still map, from `low` up to but not including `high`.
    struct Area {
        glm::ivec2 low;
        glm::ivec2 high;
    };

    void drawCasters(const View& view, const Mat4& worldToMap, std::span<const Draw> casters);
    /// Copies that much of the still map over the combined one.
    void copyStill(const Area& area);
    /// Takes note of where something drawn over the combined map may lie, to wipe it off later.
    void mark(const Mat4& worldToStill, const Bounds& bounds);

    /// Draws the finer map around what the camera watches, and leaves it on its own unit.
    void drawNear(const View& view, const DrawList& list);

    Target still_;
    /// The still map, with what moves drawn over it; without a still map to use, all that casts a shadow.
    Target combined_;
    Target near_;
    std::vector<Area> marks_;  ///< Of the combined map, where it differs from the still one.
    gl::Program program_;
    GLint model_;
    std::vector<Triangle> sifted_;
    std::optional<Still> drawn_;
    std::optional<Still> planned_;
    std::optional<Basis> lastBasis_;
    int steadyFrames_ = 0;
    StillMapPlace place_;
    glm::ivec2 corner_{0};  ///< Where this frame's map begins in the still map, unless it is drawn directly.
};

}  // namespace platform
