#pragma once

#include "platform/render/drawing/batch.h"
#include "platform/render/drawing/draw_list.h"
#include "platform/render/drawing/view.h"

namespace platform {

/// Finds the meshes that a view needs. Fixed ones are merged as their cells come into sight, a few cells a
/// frame; until then they are drawn one by one.
class Culler {
public:
    explicit Culler(GpuStore& store) : store_(store) {}

    /// With `patient` there is no limit to the merging: for the first frame of a scene.
    void beginFrame(bool patient);
    const DrawList& list(const View& view);
    void sweep();

private:
    void settleFixedRenderers();
    void addCell(const View& view, const std::shared_ptr<const MeshGroup>& cell);
    void addRenderer(const View& view, const MeshRenderer& renderer);
    void addPiece(const View& view, Draw draw, bool castsShadow);

    GpuStore& store_;
    Notes<MeshGroup, Batch> batches_;
    DrawList list_;
    long verticesToMerge_ = 0;
};

}  // namespace platform
