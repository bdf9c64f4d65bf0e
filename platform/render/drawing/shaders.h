// The built-in shaders. Where there is no graphics card every operation on a pixel counts, so each comes in
// variants that leave out what a surface does not need.
#pragma once

#include "platform/render/drawing/gl.h"

namespace platform::shaders {

enum SurfaceFeature : unsigned { Textured = 1, Shadowed = 2, Lamplit = 4, Water = 8 };
inline constexpr unsigned SurfaceVariants = 16;

enum class QuadFill { Plain, Picture, Glyph };

gl::Program surface(unsigned features);
gl::Program shadowCaster();
gl::Program quads(QuadFill fill);

// These two cover the screen with three vertices, and need no buffer.
gl::Program skyGradient();
gl::Program imageEffect(const std::string& fragmentSource);

}  // namespace platform::shaders
