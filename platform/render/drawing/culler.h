#pragma once

#include "platform/render/drawing/batch.h"
#include "platform/render/drawing/draw_list.h"
#include "platform/render/drawing/gathering.h"
#include "platform/render/drawing/view.h"

namespace platform {

/// Finds the meshes that a view needs. Fixed ones are merged as their cells come into sight, a few cells a
/// frame; until then they are drawn one by one. Small moving ones are gathered each frame.
class Culler {
public:
    explicit Culler(GpuStore& store) : store_(store) {}

    /// In the first frame of a scene there is no limit to the merging.
    void beginFrame(bool newScene);
    /// The still map's place matters only when it is redrawn.
    const DrawList& list(const View& view, StillShadows stillShadows, const StillMapPlace& stillMap);
    /// Changes whenever a fixed renderer comes or goes, and with each new scene.
    unsigned long stillEdition() const { return stillEdition_; }
    void sweep();

private:
    void settleFixedRenderers();
    void survey(bool newScene);
    bool matters(const View& view, const Bounds& bounds) const;
    void addCell(const View& view, const std::shared_ptr<const MeshGroup>& cell);
    void addRenderer(const View& view, const MeshRenderer& renderer, bool still);
    void addPiece(const View& view, Draw draw, bool castsShadow, bool still);

    GpuStore& store_;
    Notes<MeshGroup, Batch> batches_;
    // Where the fixed things are, in compact lists: nearly all of them are out of sight at any time.
    std::vector<std::pair<Bounds, const MeshRenderer*>> landmarks_;
    std::vector<std::pair<Vec2, std::shared_ptr<const MeshGroup>>> cells_;
    unsigned landmarksEdition_ = 0;
    DrawList list_;
    Gathering gathering_;
    StillShadows stillShadows_ = StillShadows::Direct;
    StillMapPlace stillMap_;
    unsigned long stillEdition_ = 0;
    unsigned long cellEditions_ = 0;
    Layers cellLayers_ = 0;  ///< Those that what the cells hold is on.
    long verticesToMerge_ = 0;
};

}  // namespace platform
