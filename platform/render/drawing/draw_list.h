#pragma once

#include "platform/render/drawing/gpu_mesh.h"
#include "platform/render/drawing/view.h"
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
    /// What a driver colours alike. At each change of shader, texture or lamps, a software driver copies
    /// much of its state, so within the standing turn opaque things are drawn in order of this, and then of
    /// `order`. Compared member by member.
    struct Shading {
        bool textured = false;
        unsigned long lamps = 0;
        bool beyondShadows = false;

        auto operator<=>(const Shading&) const = default;
    };

    Turn turn = Turn::Standing;
    Shading shading;  ///< Left as it is in other turns, which go by `order` alone.
    float order = 0;  ///< Within its turn.
    bool inShadowRange = false;
    LampSet lamps;  ///< That light it.
};

/// Where the shadows of fixed things come from in a frame.
enum class StillShadows {
    Kept,     ///< A map of them drawn in an earlier frame. The list leaves them out.
    Redrawn,  ///< That map, drawn anew. The list holds all that cast a shadow anywhere in it.
    Direct,   ///< They are drawn with the rest, as they are seen, while the map moves too often to keep.
};

/// What a view has to draw, each list in the order of drawing.
struct DrawList {
    std::vector<Draw> casters;       ///< Of shadows that may be seen.
    std::vector<Draw> stillCasters;  ///< For a map of the fixed things' shadows that is drawn anew.
    std::vector<Draw> nearCasters;   ///< Fixed or not, of the finer map around what the camera watches.
    std::vector<Draw> opaque;
    std::vector<Draw> blended;
};

}  // namespace platform
