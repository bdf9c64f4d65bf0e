/*
 * Holds the colour and depth that the cameras draw into, with four samples a pixel on a graphics
 * card and plain pixels on a software driver. Samples cannot be read as they are, so on a card
 * read() and showInWindow() first have them merged into the snapshot, which is made at first use.
 */
#include "platform/render/drawing/render_target.h"

#include <stdexcept>

#include "platform/runtime/log.h"

namespace platform {

RenderTarget::Snapshot::Snapshot(glm::ivec2 size) {
    gl::bindTexture(gl::PictureUnit, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    gl::setSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

RenderTarget::RenderTarget(glm::ivec2 size) : size_(size), samples_(gl::drawsInSoftware() ? 0 : 4) {
    // attach() works on whichever framebuffer is bound, so this one must be.
    bind();
    attach(color_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(formatted("cannot draw a picture of {}x{}", size.x, size.y));
}

void RenderTarget::attach(GLuint buffer, GLenum format, GLenum attachment) const {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, format, size_.x, size_.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void RenderTarget::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_.x, size_.y);
}

GLuint RenderTarget::snapshot() {
    if (!snapshot_) snapshot_.emplace(size_);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, snapshot_->framebuffer);
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Making and filling the copy binds other framebuffers, so this leads further drawing back
    // here.
    bind();
    return snapshot_->texture;
}

void RenderTarget::bindForReading() {
    if (samples_ > 0) snapshot();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, samples_ > 0 ? snapshot_->framebuffer : framebuffer_);
}

Texture RenderTarget::read() {
    Texture picture(size_.x, size_.y);
    bindForReading();
    glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // What blending left in the alpha says nothing about the finished picture, so it is made
    // opaque.
    for (Pixel& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

void RenderTarget::showInWindow(glm::ivec2 windowSize) {
    bindForReading();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Smoothing is needed only when the size changes. The window stays bound for drawing, so
    // bind() must come before this target is drawn into again.
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, windowSize.x, windowSize.y, GL_COLOR_BUFFER_BIT,
                      windowSize == size_ ? GL_NEAREST : GL_LINEAR);
}

}  // namespace platform
