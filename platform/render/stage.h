#pragma once

#include <memory>
#include <vector>

#include "platform/render/renderer.h"

namespace platform {

/// Mesh renderers that are drawn together. Any change of membership is a new edition.
struct MeshGroup {
    std::vector<MeshRenderer*> members;
    unsigned edition = 0;
};

/// The world's running renderers. It only keeps lists, so that a world that nobody draws pays next to
/// nothing.
class Stage {
public:
    /// The renderers that are drawn one by one. Each begins here.
    const std::vector<MeshRenderer*>& looseMeshes() const { return loose_.members; }
    const std::vector<QuadRenderer*>& quadRenderers() const { return quads_; }

    void add(MeshRenderer& renderer) { join(renderer, loose_); }
    void remove(MeshRenderer& renderer);
    void add(QuadRenderer& renderer);
    void remove(QuadRenderer& renderer);

    /// A group that the stage keeps for as long as it has members.
    std::shared_ptr<MeshGroup> newGroup();
    /// Moves a fixed renderer into a group, where it stays until it is hidden or moves after all.
    void settle(MeshRenderer& renderer, MeshGroup& group);
    void unsettle(MeshRenderer& renderer);

private:
    static void join(MeshRenderer& renderer, MeshGroup& group);

    template <class T>
    static void takeOut(std::vector<T*>& list, T& renderer);

    MeshGroup loose_;
    std::vector<std::shared_ptr<MeshGroup>> groups_;
    std::vector<QuadRenderer*> quads_;
};

}  // namespace platform
