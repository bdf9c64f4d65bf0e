#pragma once

#include "platform/render/drawing/gpu_mesh.h"
#include "platform/render/material.h"

namespace platform {

/// One piece of a mesh, placed in the world. It is good for the frame in which it was listed.
struct Draw {
    const GpuMesh* mesh = nullptr;
    const GpuMesh::Piece* piece = nullptr;
    const Material* material = nullptr;
    const Mat4* model = nullptr;
    Bounds bounds;
    float order = 0;
};

/// What a view has to draw, each list in the order of drawing.
struct DrawList {
    std::vector<Draw> casters;
    std::vector<Draw> opaque;
    std::vector<Draw> blended;
};

}  // namespace platform
