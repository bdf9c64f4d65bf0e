#pragma once

#include "platform/render/drawing/gpu_mesh.h"
#include "platform/render/material.h"

namespace platform {

/// One piece of a mesh, placed in the world. It is good for the frame in which it was listed.
struct Draw {
    /// The ground nearby is many pixels for few triangles. With that begun, a software driver has work for
    /// its other threads while this one goes through the rest.
    enum class Turn { NearGround, Standing, FarGround };

    const GpuMesh* mesh = nullptr;
    const GpuMesh::Piece* piece = nullptr;
    const Material* material = nullptr;
    const Mat4* model = nullptr;
    Bounds bounds;
    Turn turn = Turn::Standing;
    float order = 0;  ///< Within its turn.
};

/// What a view has to draw, each list in the order of drawing.
struct DrawList {
    std::vector<Draw> casters;  ///< Of shadows that may be seen; none of them fixed.
    /// The fixed things that cast a shadow anywhere in the shadow map, only when they were asked for.
    std::vector<Draw> stillCasters;
    std::vector<Draw> opaque;
    std::vector<Draw> blended;
};

}  // namespace platform
