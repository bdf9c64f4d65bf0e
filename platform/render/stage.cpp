/*
 * Moves renderers between lists as they are enabled, settled, moved and disabled. A mesh renderer
 * is in one group at most while it settles, because it leaves the old group before it joins the
 * new one.
 */
#include "platform/render/stage.h"

namespace platform {

template <class T>
void Stage::takeOut(std::vector<T*>& list, T& renderer) {
    if (renderer.place_ >= list.size() || list[renderer.place_] != &renderer) return;
    // The last entry fills the gap, so order is not kept: taking out place 1 of 4 moves the entry
    // at 3 to 1 and leaves three.
    list.back()->place_ = renderer.place_;
    list[renderer.place_] = list.back();
    list.pop_back();
}

void Stage::join(MeshRenderer& renderer, MeshGroup& group) {
    renderer.group_ = &group;
    renderer.place_ = group.members.size();
    group.members.push_back(&renderer);
    ++group.edition;
}

void Stage::remove(MeshRenderer& renderer) {
    // With the pointer cleared here, a second removal returns early and leaves the edition alone.
    MeshGroup* group = std::exchange(renderer.group_, nullptr);
    if (!group) return;
    takeOut(group->members, renderer);
    ++group->edition;
}

void Stage::add(QuadRenderer& renderer) {
    renderer.place_ = quads_.size();
    quads_.push_back(&renderer);
}

void Stage::remove(QuadRenderer& renderer) {
    takeOut(quads_, renderer);
}

void Stage::onSceneUnloaded() {
    std::erase_if(cells_, [](const auto& cell) { return cell.second->members.empty(); });
}

void Stage::settle(MeshRenderer& renderer, Vec3 point) {
    const glm::ivec3 square{glm::floor(point / CellSize)};
    auto& cell = cells_[{square.x, square.z}];
    if (!cell) cell = std::make_shared<MeshGroup>();
    settleIn(renderer, *cell);
}

void Stage::settleIn(MeshRenderer& renderer, MeshGroup& group) {
    remove(renderer);
    join(renderer, group);
    renderer.watchMoves();
}

void Stage::unsettle(MeshRenderer& renderer) {
    // A hidden renderer has no group, and a loose one is already where this would put it.
    if (!renderer.group_ || renderer.group_ == &loose_) return;
    remove(renderer);
    renderer.fixed = false;
    add(renderer);
}

void MeshRenderer::onEnable() {
    service<Stage>().add(*this);
}

void MeshRenderer::onDisable() {
    service<Stage>().remove(*this);
}

void MeshRenderer::onMoved() {
    service<Stage>().unsettle(*this);
}

void QuadRenderer::onEnable() {
    service<Stage>().add(*this);
}

void QuadRenderer::onDisable() {
    service<Stage>().remove(*this);
}

}  // namespace platform
