#pragma once

#include "platform/render/drawing/gpu_store.h"
#include "platform/render/drawing/shaders.h"
#include "platform/render/drawing/view.h"
#include "platform/render/renderer.h"

namespace platform {

/// Draws quads in the order given, with one call for each run that shares a texture.
class QuadPainter {
public:
    explicit QuadPainter(GpuStore& store);

    /// The sprites, text and particles that the view sees, far to near.
    void drawRenderers(const View& view);
    /// Quads around the eye that lie behind everything else.
    void drawDistant(const View& view, std::span<const Quad> quads);
    /// Has the driver compile the usual ways of drawing now, and not at the first puff of smoke. It changes
    /// no pixel.
    void rehearse();

private:
    struct Corner {
        Vec4 onScreen;
        Pixel color;
        Vec3 uvAndEdge;
    };

    struct Run {
        TextureRef texture;
        shaders::QuadFill fill;
        std::size_t end;  ///< Among the corners.
    };

    void add(const Quad& quad, const std::array<Vec4, 4>& onScreen, float visibility);
    void flush();

    GpuStore& store_;
    std::array<gl::Program, 3> programs_;
    gl::VertexArray layout_;
    gl::Buffer buffer_;
    std::vector<Quad> quads_;
    std::vector<Corner> corners_;
    std::vector<Run> runs_;
};

}  // namespace platform
