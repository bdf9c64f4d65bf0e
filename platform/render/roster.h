#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/render/renderer.h"
#include "platform/runtime/service.h"

namespace platform {

/// Mesh renderers that are drawn together. Any change of membership is a new edition.
struct MeshGroup {
    std::vector<MeshRenderer*> members;
    unsigned edition = 0;
};

/// The world's running renderers. It only keeps lists, so that a world that nobody draws pays next to
/// nothing.
class RenderRoster final : public System {
public:
    static constexpr float CellSize = 48;
    using Cells = std::map<std::pair<int, int>, std::shared_ptr<MeshGroup>>;

    /// The renderers that are drawn one by one. Each begins here.
    const std::vector<MeshRenderer*>& looseMeshes() const { return loose_.members; }
    /// The fixed renderers, by the square of ground that they stand on.
    const Cells& cells() const { return cells_; }
    /// The fixed renderers that are too large for a cell.
    const MeshGroup& landmarks() const { return landmarks_; }
    const std::vector<QuadRenderer*>& quadRenderers() const { return quads_; }

    void add(MeshRenderer& renderer) { join(renderer, loose_); }
    void remove(MeshRenderer& renderer);
    void add(QuadRenderer& renderer);
    void remove(QuadRenderer& renderer);

    /// Moves a fixed renderer into the cell of a point, where it stays until it is hidden or moves after all.
    void settle(MeshRenderer& renderer, Vec3 point);
    void settleAlone(MeshRenderer& renderer) { settleIn(renderer, landmarks_); }
    void unsettle(MeshRenderer& renderer);

private:
    void onSceneUnloaded() override;

    void settleIn(MeshRenderer& renderer, MeshGroup& group);
    static void join(MeshRenderer& renderer, MeshGroup& group);

    template <class T>
    static void takeOut(std::vector<T*>& list, T& renderer);

    MeshGroup loose_;
    MeshGroup landmarks_;
    Cells cells_;
    std::vector<QuadRenderer*> quads_;
};

}  // namespace platform
