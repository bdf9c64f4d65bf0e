#pragma once

#include <optional>

#include "platform/math/math.h"
#include "platform/render/drawing/gl.h"
#include "platform/render/texture.h"

namespace platform {

/// The picture that the cameras draw into. Its edges are smoothed where a graphics card makes that cheap.
class RenderTarget {
public:
    explicit RenderTarget(glm::ivec2 size);

    glm::ivec2 size() const { return size_; }
    void bind() const;
    /// A copy of the picture so far, as a texture.
    GLuint snapshot();
    Texture read();
    void showInWindow(glm::ivec2 windowSize);

private:
    struct Snapshot {
        explicit Snapshot(glm::ivec2 size);

        gl::Texture texture;
        gl::Framebuffer framebuffer;
    };

    void attach(GLuint buffer, GLenum format, GLenum attachment) const;
    void bindForReading();

    glm::ivec2 size_;
    int samples_;
    gl::Renderbuffer color_;
    gl::Renderbuffer depth_;
    gl::Framebuffer framebuffer_;
    std::optional<Snapshot> snapshot_;
};

}  // namespace platform
