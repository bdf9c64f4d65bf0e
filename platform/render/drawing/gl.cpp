/*
 * Wraps the OpenGL calls that the painters share. `create` and `destroy` serve the owning handles,
 * and `link` turns two sources into a program whose shared inputs are already connected to their
 * fixed units and binding. The rest sets state of the context, which stays as it is until the next
 * call changes it.
 */
#include "platform/render/drawing/gl.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace platform::gl {
namespace {

using Message = std::array<char, 1024>;

void attachShader(GLuint program, GLenum stage, const std::string& source) {
    const std::size_t version = source.find("#version");
    // A version line has to come first, so whatever stands before one is cut off. A source without
    // one also gets a default precision for floats, which fragment shaders in ES 3 lack.
    const std::string whole = version == std::string::npos
                                  ? "#version 300 es\nprecision highp float;\n" + source
                                  : source.substr(version);
    const char* text = whole.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);

    GLint compiled = 0;
    // Filled with zeros, so that it is a valid, empty string even if the driver writes no message.
    Message message{};
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    // The shader is only marked here: it lives on while attached, and goes with the program.
    // Deleting it before the check means that a failure leaves nothing behind.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(std::string{"a shader does not compile: "} + message.data());
}

void connectSharedInputs(GLuint program) {
    // `glUniform1i` acts on the program in use. A name that the program lacks has location -1,
    // which GL ignores, so shaders need not have all these inputs.
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "picture"), PictureUnit);
    glUniform1i(glGetUniformLocation(program, "shadowMap"), ShadowUnit);
    glUniform1i(glGetUniformLocation(program, "nearShadowMap"), NearShadowUnit);
    if (const GLuint block = glGetUniformBlockIndex(program, "View"); block != GL_INVALID_INDEX)
        glUniformBlockBinding(program, block, ViewBinding);
}

}  // namespace

GLuint create(Kind kind) {
    GLuint name = 0;
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &name); break;
        case Kind::Texture: glGenTextures(1, &name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
        case Kind::Program: name = glCreateProgram(); break;
    }
    return name;
}

void destroy(Kind kind, GLuint name) {
    // Zero is what a handle holds after it was moved from.
    if (name == 0) return;
    switch (kind) {
        case Kind::Buffer: glDeleteBuffers(1, &name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
        case Kind::Texture: glDeleteTextures(1, &name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
        case Kind::Program: glDeleteProgram(name); break;
    }
}

Program link(const std::string& vertexSource, const std::string& fragmentSource) {
    // Owned from the start, so an exception from either stage or from linking deletes it.
    Program program;
    attachShader(program, GL_VERTEX_SHADER, vertexSource);
    attachShader(program, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program);

    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        Message message{};
        glGetProgramInfoLog(program, message.size(), nullptr, message.data());
        throw std::runtime_error(std::string{"a shader does not link: "} + message.data());
    }
    connectSharedInputs(program);
    return program;
}

void attribute(GLuint location, int size, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // All types but floats are normalised: an unsigned byte of 255 reads as 1. The offset counts
    // from the start of the buffer bound to `GL_ARRAY_BUFFER`, though GL takes it as a pointer.
    glVertexAttribPointer(location, size, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

void bindTexture(int unit, GLuint texture) {
    // The unit stays active, so a following `setSampling` works on this texture.
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

void setSampling(GLint shrinking, GLint enlarging, GLint wrapping) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinking);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarging);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapping);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapping);
}

void setBlending(bool blended) {
    setEnabled(GL_BLEND, blended);
    // Half-clear red, stored as (0.5, 0, 0, 0.5), over white gives (1, 0.5, 0.5). With alpha 0 the
    // colour is simply added, which makes a glow.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Blended things leave no depth, so they do not hide what is drawn after them. Turning
    // blending off turns depth writes on again.
    glDepthMask(!blended);
}

void setEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

bool drawsInSoftware() {
    // Needs a current context, without which there is no name to read. The known names are sought
    // anywhere in it, as drivers add details around them.
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                               [&](const char* known) { return name.find(known) != std::string_view::npos; });
}

}  // namespace platform::gl
