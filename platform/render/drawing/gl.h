// Owners for OpenGL's objects. All of them need the context to be current, and must go before it does.
#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <string>
#include <utility>

namespace platform::gl {

enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

GLuint create(Kind kind);
void destroy(Kind kind, GLuint name);

/// Makes an object, and deletes it at the end.
template <Kind kind>
class Handle {
public:
    Handle() : name_(create(kind)) {}
    Handle(Handle&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    Handle& operator=(Handle&& other) noexcept {
        std::swap(name_, other.name_);
        return *this;
    }
    ~Handle() { destroy(kind, name_); }

    operator GLuint() const { return name_; }

private:
    GLuint name_;
};

using Buffer = Handle<Kind::Buffer>;
using VertexArray = Handle<Kind::VertexArray>;
using Texture = Handle<Kind::Texture>;
using Framebuffer = Handle<Kind::Framebuffer>;
using Renderbuffer = Handle<Kind::Renderbuffer>;
using Program = Handle<Kind::Program>;

/// Texture units, and the uniform buffer that every built-in shader shares.
inline constexpr int PictureUnit = 0;
inline constexpr int ShadowUnit = 1;
inline constexpr int NearShadowUnit = 2;  ///< The finer map of the shadows near the camera.
inline constexpr int UploadUnit = 7;      ///< Where pictures are bound to be filled, and never read.
inline constexpr int ViewBinding = 0;

/// Adds the version line to a source that lacks one. Throws `std::runtime_error` with the compiler's message.
Program link(const std::string& vertexSource, const std::string& fragmentSource);

/// Describes one attribute of the bound vertex buffer. Bytes are read as shares of their range.
void attribute(GLuint location, int size, GLenum type, std::size_t stride, std::size_t offset);
void bindTexture(int unit, GLuint texture);
/// For the bound texture.
void setSampling(GLint shrinking, GLint enlarging, GLint wrapping);
/// Blends colours that are already multiplied by their alpha, so that one setting serves glass and glow
/// alike.
void setBlending(bool blended);
void setEnabled(GLenum capability, bool enabled);

/// Whether the processor does the drawing, so that every pixel is dear.
bool drawsInSoftware();

}  // namespace platform::gl
