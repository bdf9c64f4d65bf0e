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

    /// In the first frame of a scene there is no limit to the merging.
    void beginFrame(bool newScene);
    const DrawList& list(const View& view);
    void sweep();

private:
    void settleFixedRenderers();
    void survey(bool newScene);
    void addCell(const View& view, const std::shared_ptr<const MeshGroup>& cell);
    void addRenderer(const View& view, const MeshRenderer& renderer);
    void addPiece(const View& view, Draw draw, bool castsShadow);

    GpuStore& store_;
    Notes<MeshGroup, Batch> batches_;
    // Where the fixed things are, in compact lists: nearly all of them are out of sight at any time.
    std::vector<std::pair<Bounds, const MeshRenderer*>> landmarks_;
    std::vector<std::pair<Vec2, std::shared_ptr<const MeshGroup>>> cells_;
    unsigned landmarksEdition_ = 0;
    DrawList list_;
    long verticesToMerge_ = 0;
};

}  // namespace platform
