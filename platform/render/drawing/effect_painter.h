#pragma once

#include "platform/render/camera.h"
#include "platform/render/drawing/gpu_store.h"
#include "platform/render/drawing/render_target.h"
#include "platform/render/image_effect.h"

namespace platform {

/// Runs the image effects on a camera's object over the picture.
class EffectPainter {
public:
    explicit EffectPainter(GpuStore& store) : store_(store) {}

    void draw(const Camera& camera, RenderTarget& target);
    void sweep() { shaders_.forgetTheDead(); }

private:
    struct Compiled {
        explicit Compiled(const Shader& shader);

        std::optional<gl::Program> program;  ///< None for a faulty shader, which leaves the picture as it is.
    };

    void apply(const EffectMaterial& material, RenderTarget& target);

    GpuStore& store_;
    Notes<Shader, Compiled> shaders_;
    gl::VertexArray noVertices_;
};

}  // namespace platform
