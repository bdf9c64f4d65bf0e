#include "platform/render/drawing/shadow_map.h"

#include <glm/ext/matrix_transform.hpp>

#include "platform/render/drawing/shaders.h"

namespace platform {

namespace {

/// How many texels the still map reaches beyond a frame's map on each side: enough for a few steps.
constexpr int StillMargin = 3 * ShadowStepTexels;
constexpr int StillMapSize = ShadowMapSize + 2 * StillMargin;

}  // namespace

ShadowMap::Target::Target(int side) {
    gl::bindTexture(gl::ShadowUnit, depth);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, side, side);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
}

ShadowMap::ShadowMap()
    : still_(StillMapSize),
      live_(ShadowMapSize),
      program_(shaders::shadowCaster()),
      model_(glGetUniformLocation(program_, "model")) {}

StillShadows ShadowMap::plan(const View& view, unsigned long stillEdition) {
    // A map of the fixed things costs more than drawing what of them is seen, so it pays only if it is kept
    // for a few frames. It waits until the sun and the fixed things have stayed as they are for some, as they
    // do unless the day goes by or a level is being built.
    constexpr int SteadyFrames = 2;
    const float pixel = view.uniforms.towardsSun.w;
    const Basis basis{view.toSun, pixel, view.shadowCentre.z, stillEdition};
    steadyFrames_ = lastBasis_ == basis ? steadyFrames_ + 1 : 0;
    lastBasis_ = basis;
    if (drawn_ && drawn_->basis == basis) {
        if (const std::optional<glm::ivec2> corner = cornerIn(*drawn_, view)) {
            corner_ = *corner;
            return StillShadows::Kept;
        }
    }
    if (steadyFrames_ < SteadyFrames) return StillShadows::Direct;

    planned_ = Still{basis, view.shadowCentre};
    corner_ = glm::ivec2{StillMargin};
    const float margin = static_cast<float>(StillMargin) * pixel;
    place_ = {Frustum{view.shadowMapAround(planned_->centre, margin)}, margin};
    return StillShadows::Redrawn;
}

std::optional<glm::ivec2> ShadowMap::cornerIn(const Still& still, const View& view) {
    // Both maps' middles lie on whole steps, so the frame's map begins on a whole texel of the still one.
    const Vec2 apart = Vec2{view.shadowCentre - still.centre} / still.basis.pixel;
    const glm::ivec2 corner = glm::ivec2{glm::round(apart)} + StillMargin;
    if (glm::any(glm::lessThan(corner, glm::ivec2{0})) ||
        glm::any(glm::greaterThan(corner, glm::ivec2{2 * StillMargin})))
        return std::nullopt;
    return corner;
}

void ShadowMap::draw(const View& view, const DrawList& list, StillShadows stillShadows) {
    gl::setBlending(false);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1, 4);
    glUseProgram(program_);

    if (stillShadows == StillShadows::Redrawn) {
        glBindFramebuffer(GL_FRAMEBUFFER, still_.framebuffer);
        glViewport(0, 0, StillMapSize, StillMapSize);
        glClear(GL_DEPTH_BUFFER_BIT);
        drawCasters(view, view.shadowMapAround(planned_->centre, place_.slack), list.stillCasters);
        drawn_ = planned_;
    }
    // The frame's own map holds only what the still one leaves out, so that it need not start from a copy.
    glViewport(0, 0, ShadowMapSize, ShadowMapSize);
    glBindFramebuffer(GL_FRAMEBUFFER, live_.framebuffer);
    glClear(GL_DEPTH_BUFFER_BIT);
    drawCasters(view, view.worldToShadowMap, list.casters);
    glDisable(GL_POLYGON_OFFSET_FILL);

    const GLint filter = view.shadows == Shadows::Soft ? GL_LINEAR : GL_NEAREST;
    gl::bindTexture(gl::StillShadowUnit, stillShadows == StillShadows::Direct ? live_.depth : still_.depth);
    gl::setSampling(filter, filter, GL_CLAMP_TO_EDGE);
    gl::bindTexture(gl::ShadowUnit, live_.depth);
    gl::setSampling(filter, filter, GL_CLAMP_TO_EDGE);
}

Vec4 ShadowMap::inStillMap(StillShadows stillShadows) const {
    if (stillShadows == StillShadows::Direct) return {1, 1, 0, 0};
    constexpr float Scale = static_cast<float>(ShadowMapSize) / StillMapSize;
    return {Scale, Scale, Vec2{corner_} / static_cast<float>(StillMapSize)};
}

void ShadowMap::drawCasters(const View& view, const Mat4& worldToMap, std::span<const Draw> casters) {
    constexpr float LeastPixels = 0.05f;
    const Vec4 towardsSun{Vec3{view.uniforms.towardsSun}, 0};
    const float speck = 2 * LeastPixels * view.uniforms.towardsSun.w * view.uniforms.towardsSun.w;
    for (const Draw& caster : casters) {
        const Mat4 model = worldToMap * *caster.model;
        glUniformMatrix4fv(model_, 1, GL_FALSE, &model[0][0]);
        gl::setEnabled(GL_CULL_FACE, !caster.material->twoSided);
        glFrontFace(mirrors(*caster.model) ? GL_CCW : GL_CW);
        const Sieve sieve = caster.material->twoSided ? Sieve{} : Sieve{*caster.model, towardsSun, speck};
        caster.mesh->draw(*caster.piece, sieve, sifted_);
    }
}

}  // namespace platform
