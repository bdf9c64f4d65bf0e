#pragma once

#include "platform/render/drawing/culler.h"
#include "platform/render/drawing/effect_painter.h"
#include "platform/render/drawing/mesh_painter.h"
#include "platform/render/drawing/shadow_map.h"
#include "platform/render/drawing/sky_painter.h"

namespace platform {

/// Draws the current world through its cameras. It needs an OpenGL ES 3 context for all its life.
class FramePainter {
public:
    /// The picture has the size of the world's screen, and lasts until the next call.
    RenderTarget& draw();

private:
    void beginFrame();
    void drawCamera(const Camera& camera);
    void clear(Color color, GLbitfield buffers);

    GpuStore store_;
    Culler culler_{store_};
    ShadowMap shadowMap_;
    MeshPainter meshes_{store_};
    QuadPainter quads_{store_};
    SkyPainter sky_{quads_};
    EffectPainter effects_{store_};
    gl::Buffer viewUniforms_;
    std::optional<RenderTarget> target_;
    /// Of the last camera that had shadows, by its id.
    std::optional<std::pair<std::uint32_t, Vec3>> lastShadowCentre_;
    int framesSinceSweep_ = 0;
    bool meshRehearsalDue_ = false;
};

}  // namespace platform
