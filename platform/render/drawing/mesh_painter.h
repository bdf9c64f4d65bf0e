#pragma once

#include <map>

#include "platform/render/drawing/draw_list.h"
#include "platform/render/drawing/gpu_store.h"
#include "platform/render/drawing/shaders.h"
#include "platform/render/drawing/view.h"

namespace platform {

/// Draws meshes, each with the cheapest shader that does it justice.
class MeshPainter {
public:
    explicit MeshPainter(GpuStore& store) : store_(store) {}

    void draw(const View& view, std::span<const Draw> draws);
    /// Drivers compile a shader when it is first used. This uses all that the scene may come to need, hidden
    /// things included, so that play does not stutter later. It changes no pixel.
    void rehearse(const View& view);

private:
    struct Variant {
        explicit Variant(shaders::SurfaceKind kind);

        gl::Program program;
        GLint model, normalMatrix, material, toLamps, lampColors;
    };

    const Variant& variant(shaders::SurfaceKind kind);
    void handOver();
    void apply(const Variant& shader, const Material& material);
    static void light(const Variant& shader, const View& view, LampSet lamps);
    static void place(const Variant& shader, Mat4 model, Vec3 eye);

    GpuStore& store_;
    std::map<shaders::SurfaceKind, Variant> variants_;
    std::vector<Triangle> sifted_;
    bool inSoftware_ = gl::drawsInSoftware();
    std::size_t trianglesHeld_ = 0;
};

}  // namespace platform
