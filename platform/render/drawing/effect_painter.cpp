/*
 * Lets each running image effect on a camera's object repaint the whole picture in turn. `draw`
 * asks an effect for its material and `apply` draws with it, reading a snapshot of the target as
 * `_MainTex`. Programs are kept by shader in `shaders_`.
 */
#include "platform/render/drawing/effect_painter.h"

#include "platform/render/drawing/shaders.h"
#include "platform/runtime/log.h"

namespace platform {

// A failure leaves `program` empty, which `apply` takes as the sign to skip the effect.
EffectPainter::Compiled::Compiled(const Shader& shader) {
    try {
        program = shaders::imageEffect(shader.source);
    } catch (const std::runtime_error& failure) {
        logError("An image effect is left out, as {}", failure.what());
    }
}

void EffectPainter::draw(const Camera& camera, RenderTarget& target) {
    // The size is read anew at each pass and no iterator is held, so `onImage` may add components.
    for (std::size_t index = 0; index < camera.self().components().size(); ++index) {
        auto* effect = dynamic_cast<ImageEffect*>(camera.self().components()[index].get());
        if (!effect || !effect->running()) continue;
        const EffectMaterial* material = nullptr;
        guarded(*effect, [&] { material = effect->onImage(); });
        if (material && material->shader) apply(*material, target);
    }
}

void EffectPainter::apply(const EffectMaterial& material, RenderTarget& target) {
    const auto& program = shaders_.about(material.shader).program;
    if (!program) return;
    const auto location = [&](const std::string& name) {
        return glGetUniformLocation(*program, name.c_str());
    };

    gl::bindTexture(gl::PictureUnit, target.snapshot());
    glUseProgram(*program);
    glUniform1i(location("_MainTex"), gl::PictureUnit);
    for (const auto& [name, number] : material.numbers) glUniform1f(location(name), number);
    // Raised before use, so the first texture gets unit 3 and the next unit 4. Binding 0 first
    // keeps an earlier effect's texture from showing where this one is null.
    int unit = gl::NearShadowUnit;
    for (const auto& [name, texture] : material.textures) {
        gl::bindTexture(++unit, 0);
        if (texture) store_.bind(texture, unit);
        glUniform1i(location(name), unit);
    }

    gl::setBlending(false);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(noVertices_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace platform
