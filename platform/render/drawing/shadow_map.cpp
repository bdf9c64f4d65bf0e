#include "platform/render/drawing/shadow_map.h"

#include <glm/ext/matrix_transform.hpp>

#include "platform/render/drawing/shaders.h"

namespace platform {

ShadowMap::Target::Target() {
    gl::bindTexture(gl::ShadowUnit, depth);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, ShadowMapSize, ShadowMapSize);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
}

ShadowMap::ShadowMap() : program_(shaders::shadowCaster()), model_(glGetUniformLocation(program_, "model")) {}

StillShadows ShadowMap::plan(const View& view, unsigned long stillEdition) {
    // A map of the fixed things costs more than drawing what of them is seen, so it pays only if it is kept
    // for a few frames. It waits until the map has stayed put for some, as it does unless the camera hurries.
    constexpr int SteadyFrames = 2;
    const Key key{view.worldToShadowMap, stillEdition};
    steadyFrames_ = lastPlanned_ == key ? steadyFrames_ + 1 : 0;
    lastPlanned_ = key;
    if (stillDrawn_ == key) return StillShadows::Kept;
    return steadyFrames_ >= SteadyFrames ? StillShadows::Redrawn : StillShadows::Direct;
}

void ShadowMap::draw(const View& view, const DrawList& list, StillShadows stillShadows) {
    glViewport(0, 0, ShadowMapSize, ShadowMapSize);
    gl::setBlending(false);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1, 4);
    glUseProgram(program_);

    if (stillShadows == StillShadows::Redrawn) {
        glBindFramebuffer(GL_FRAMEBUFFER, still_.framebuffer);
        glClear(GL_DEPTH_BUFFER_BIT);
        drawCasters(view, list.stillCasters);
        stillDrawn_ = lastPlanned_;
    }
    if (stillShadows == StillShadows::Direct) {
        glBindFramebuffer(GL_FRAMEBUFFER, live_.framebuffer);
        glClear(GL_DEPTH_BUFFER_BIT);
    } else {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, still_.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, live_.framebuffer);
        glBlitFramebuffer(0, 0, ShadowMapSize, ShadowMapSize, 0, 0, ShadowMapSize, ShadowMapSize,
                          GL_DEPTH_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, live_.framebuffer);
    }
    drawCasters(view, list.casters);
    glDisable(GL_POLYGON_OFFSET_FILL);

    const GLint filter = view.shadows == Shadows::Soft ? GL_LINEAR : GL_NEAREST;
    gl::bindTexture(gl::ShadowUnit, live_.depth);
    gl::setSampling(filter, filter, GL_CLAMP_TO_EDGE);
}

void ShadowMap::drawCasters(const View& view, std::span<const Draw> casters) {
    constexpr float LeastPixels = 0.05f;
    const Vec4 towardsSun{Vec3{view.uniforms.towardsSun}, 0};
    const float speck = 2 * LeastPixels * view.uniforms.towardsSun.w * view.uniforms.towardsSun.w;
    for (const Draw& caster : casters) {
        const Mat4 model = view.worldToShadowMap * *caster.model;
        glUniformMatrix4fv(model_, 1, GL_FALSE, &model[0][0]);
        gl::setEnabled(GL_CULL_FACE, !caster.material->twoSided);
        glFrontFace(mirrors(*caster.model) ? GL_CCW : GL_CW);
        const Sieve sieve = caster.material->twoSided ? Sieve{} : Sieve{*caster.model, towardsSun, speck};
        caster.mesh->draw(*caster.piece, sieve, sifted_);
    }
}

}  // namespace platform
