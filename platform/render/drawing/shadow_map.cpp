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
      combined_(StillMapSize),
      near_(NearShadowMapSize),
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

    glBindFramebuffer(GL_FRAMEBUFFER, combined_.framebuffer);
    if (stillShadows == StillShadows::Direct) {
        // Without a still map to use, all of it is drawn into a corner of the combined map, which is then
        // wholly wiped once there is one again.
        glViewport(0, 0, ShadowMapSize, ShadowMapSize);
        glClear(GL_DEPTH_BUFFER_BIT);
        drawCasters(view, view.worldToShadowMap, list.casters);
        marks_ = {{{0, 0}, glm::ivec2{StillMapSize}}};
    } else {
        glViewport(0, 0, StillMapSize, StillMapSize);
        if (stillShadows == StillShadows::Redrawn) drawn_ = planned_;
        const Mat4 worldToStill =
            view.shadowMapAround(drawn_->centre, static_cast<float>(StillMargin) * drawn_->basis.pixel);
        if (stillShadows == StillShadows::Redrawn) {
            glBindFramebuffer(GL_FRAMEBUFFER, still_.framebuffer);
            glClear(GL_DEPTH_BUFFER_BIT);
            drawCasters(view, worldToStill, list.stillCasters);
            copyStill({{0, 0}, glm::ivec2{StillMapSize}});
            marks_.clear();
        }
        // What moved is drawn over a copy of the still map, and wiped off it again in the next frame.
        for (const Area& rect : std::exchange(marks_, {})) copyStill(rect);
        glBindFramebuffer(GL_FRAMEBUFFER, combined_.framebuffer);
        drawCasters(view, worldToStill, list.casters);
        for (const Draw& caster : list.casters) mark(worldToStill, caster.bounds);
    }
    drawNear(view, list);
    glDisable(GL_POLYGON_OFFSET_FILL);

    const GLint filter = view.shadows == Shadows::Soft ? GL_LINEAR : GL_NEAREST;
    gl::bindTexture(gl::ShadowUnit, combined_.depth);
    gl::setSampling(filter, filter, GL_CLAMP_TO_EDGE);
    gl::bindTexture(gl::NearShadowUnit, near_.depth);
    gl::setSampling(filter, filter, GL_CLAMP_TO_EDGE);
}

void ShadowMap::drawNear(const View& view, const DrawList& list) {
    glBindFramebuffer(GL_FRAMEBUFFER, near_.framebuffer);
    glViewport(0, 0, NearShadowMapSize, NearShadowMapSize);
    glClear(GL_DEPTH_BUFFER_BIT);
    drawCasters(view, view.worldToNearShadowMap, list.nearCasters);
}

void ShadowMap::copyStill(const Area& rect) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, still_.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, combined_.framebuffer);
    glBlitFramebuffer(rect.low.x, rect.low.y, rect.high.x, rect.high.y, rect.low.x, rect.low.y, rect.high.x,
                      rect.high.y, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
}

void ShadowMap::mark(const Mat4& worldToStill, const Bounds& bounds) {
    // A texel more all round, for the filter and for the offset that keeps surfaces from shading themselves.
    constexpr int Border = 2;
    Vec2 low{std::numeric_limits<float>::max()}, high{-std::numeric_limits<float>::max()};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point{corner & 1 ? bounds.high.x : bounds.low.x, corner & 2 ? bounds.high.y : bounds.low.y,
                         corner & 4 ? bounds.high.z : bounds.low.z};
        const Vec2 texel =
            (Vec2{worldToStill * Vec4{point, 1}} * 0.5f + 0.5f) * static_cast<float>(StillMapSize);
        low = glm::min(low, texel);
        high = glm::max(high, texel);
    }
    Area rect{glm::clamp(glm::ivec2{glm::floor(low)} - Border, 0, StillMapSize),
              glm::clamp(glm::ivec2{glm::ceil(high)} + Border, 0, StillMapSize)};
    if (rect.low.x >= rect.high.x || rect.low.y >= rect.high.y) return;
    // Overlapping marks become one, so that no texel is copied twice.
    for (auto other = marks_.begin(); other != marks_.end();) {
        if (glm::any(glm::greaterThan(other->low, rect.high)) ||
            glm::any(glm::lessThan(other->high, rect.low))) {
            ++other;
            continue;
        }
        rect = {glm::min(rect.low, other->low), glm::max(rect.high, other->high)};
        other = marks_.erase(other);
    }
    marks_.push_back(rect);
}

Vec4 ShadowMap::inStillMap(StillShadows stillShadows) const {
    constexpr float Scale = static_cast<float>(ShadowMapSize) / StillMapSize;
    if (stillShadows == StillShadows::Direct) return {Scale, Scale, 0, 0};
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
