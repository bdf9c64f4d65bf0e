/*
 * Files each running renderer in a list and records its place there, so that removal needs no
 * search. Mesh renderers start in the loose group; settling moves them to a cell or to the
 * landmarks, and a move after that brings them back. Joining or leaving a group raises its
 * edition.
 */
#include "platform/render/roster.h"

namespace platform {

template <class T>
void RenderRoster::takeOut(std::vector<T*>& list, T& renderer) {
    // The recorded place counts only if the list holds this very renderer there; otherwise nothing
    // is taken out.
    if (renderer.place_ >= list.size() || list[renderer.place_] != &renderer) return;
    list.back()->place_ = renderer.place_;
    list[renderer.place_] = list.back();
    list.pop_back();
}

void RenderRoster::join(MeshRenderer& renderer, MeshGroup& group) {
    renderer.group_ = &group;
    renderer.place_ = group.members.size();
    group.members.push_back(&renderer);
    ++group.edition;
}

void RenderRoster::remove(MeshRenderer& renderer) {
    MeshGroup* group = std::exchange(renderer.group_, nullptr);
    if (!group) return;
    takeOut(group->members, renderer);
    ++group->edition;
}

void RenderRoster::add(QuadRenderer& renderer) {
    renderer.place_ = quads_.size();
    quads_.push_back(&renderer);
}

void RenderRoster::remove(QuadRenderer& renderer) {
    takeOut(quads_, renderer);
}

void RenderRoster::onSceneUnloaded() {
    // Renderers point to their group without owning it, so only cells without members may go.
    std::erase_if(cells_, [](const auto& cell) { return cell.second->members.empty(); });
}

void RenderRoster::settle(MeshRenderer& renderer, Vec3 point) {
    // Floor keeps squares equally wide on both sides of zero: x = -10 gives -10 / 48 and so square
    // -1, where truncation would give 0. Height plays no part.
    const glm::ivec3 square{glm::floor(point / CellSize)};
    auto& cell = cells_[{square.x, square.z}];
    if (!cell) cell = std::make_shared<MeshGroup>();
    settleIn(renderer, *cell);
}

void RenderRoster::settleIn(MeshRenderer& renderer, MeshGroup& group) {
    remove(renderer);
    join(renderer, group);
    renderer.watchMoves();
}

void RenderRoster::unsettle(MeshRenderer& renderer) {
    if (!renderer.group_ || renderer.group_ == &loose_) return;
    remove(renderer);
    renderer.fixed = false;
    add(renderer);
}

void MeshRenderer::onEnable() {
    service<RenderRoster>().add(*this);
}

void MeshRenderer::onDisable() {
    service<RenderRoster>().remove(*this);
}

void MeshRenderer::onMoved() {
    service<RenderRoster>().unsettle(*this);
}

void QuadRenderer::onEnable() {
    service<RenderRoster>().add(*this);
}

void QuadRenderer::onDisable() {
    service<RenderRoster>().remove(*this);
}

}  // namespace platform
