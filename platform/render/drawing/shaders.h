// The built-in shaders. Where there is no graphics card every operation on a pixel counts, so each comes in
// variants that leave out what a surface does not need.
#pragma once

#include "platform/render/drawing/gl.h"

namespace platform::shaders {

struct SurfaceKind {
    bool textured = false;
    bool water = false;
    bool shadowed = false;
    unsigned lamps = 0;

    auto operator<=>(const SurfaceKind&) const = default;
};

enum class QuadFill { Plain, Picture, Glyph };

gl::Program surface(SurfaceKind kind);
gl::Program shadowCaster();
gl::Program quads(QuadFill fill);

// These two cover the screen with three vertices, and need no buffer.
gl::Program skyGradient();
gl::Program imageEffect(const std::string& fragmentSource);

}  // namespace platform::shaders
