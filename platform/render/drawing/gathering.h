#pragma once

#include "platform/render/drawing/batch.h"
#include "platform/render/renderer.h"

namespace platform {

/// Small moving meshes, put together afresh each frame into one mesh for each material. A software driver
/// spends as much on a draw as on some dozens of triangles, and the riders, wheels and coins of a level are
/// many small meshes.
class Gathering {
public:
    /// Whether a renderer is small enough to gather, and is drawn as it would be alone once gathered: opaque,
    /// shaded by the sun, without waves.
    static bool takes(const MeshRenderer& renderer, const Material& material);

    /// Its triangles of one slot, placed in the world.
    void add(const MeshRenderer& renderer, std::size_t slot, const Material& material);
    /// Makes this frame's meshes, which last until the next `clear`.
    std::span<const std::pair<const Material*, GpuMesh>> finish();
    void clear();

private:
    std::vector<std::pair<const Material*, Mesh>> gathered_;
    /// Kept from frame to frame, so that their buffers are filled again instead of made anew.
    std::vector<std::pair<const Material*, GpuMesh>> meshes_;
    std::size_t meshesMade_ = 0;        ///< This frame's, at the front of `meshes_`.
    std::vector<std::uint32_t> moved_;  ///< Where each vertex of the mesh being added went.
};

}  // namespace platform
