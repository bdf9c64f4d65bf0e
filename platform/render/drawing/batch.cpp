/*
 * Places meshes in the world and merges the fixed ones of a group into a single mesh.
 * `Batch::follow` drops the merged mesh and takes new bounds when the group's edition changes, and
 * `merge` builds it again with one slot for each distinct style. `styles` and the slots of that
 * mesh share their indices, which is how a merged piece finds its material.
 */
#include "platform/render/drawing/batch.h"

namespace platform {
namespace {

constexpr float SpeckDistancePerRadius = 330;

/// Few different distances make few batches.
float coarse(float drawDistance) {
    // Rounds up, so that merging makes nothing vanish sooner than it should: 90 becomes 130, and
    // anything over 200 loses its limit.
    for (float step : {40.0f, 80.0f, 130.0f, 200.0f})
        if (drawDistance <= step) return step;
    return std::numeric_limits<float>::max();
}

}  // namespace

Placement::Placement(const Mat4& model)
    : model(model),
      normals(normalMatrix(model)),
      corners{0, mirrors(model) ? 2u : 1u, mirrors(model) ? 1u : 2u} {}

Vertex Placement::operator()(Vertex vertex) const {
    vertex.position = Vec3{model * Vec4{vertex.position, 1}};
    // The normal matrix carries the model's scale, so the result is brought back to unit length.
    vertex.normal = unit(normals * Vec3{vertex.normal});
    return vertex;
}

Bounds boundsOf(const MeshRenderer& renderer, GpuStore& store) {
    return store.about(renderer.mesh).bounds.transformed(renderer.self().matrix());
}

const MaterialRef& materialOf(const MeshRenderer& renderer, std::size_t slot) {
    static const MaterialRef none;
    const auto& materials = renderer.materials;
    return materials.empty() ? none : materials[std::min(slot, materials.size() - 1)];
}

float drawDistanceOf(const MeshRenderer& renderer, const Bounds& bounds) {
    // A radius of 0.1 gives 33. A renderer that asks for 50 then gets 33, and so does one that
    // asks for 0.
    const float speck = bounds.radius() * SpeckDistancePerRadius;
    return renderer.drawDistance > 0 ? std::min(renderer.drawDistance, speck) : speck;
}

void Batch::follow(const MeshGroup& group, GpuStore& store) {
    if (edition_ == group.edition) return;
    edition_ = group.edition;
    merged.release();
    styles.clear();
    bounds = {};
    for (const MeshRenderer* member : group.members)
        if (member->mesh) bounds.include(boundsOf(*member, store));
}

std::size_t Batch::merge(const MeshGroup& group, GpuStore& store) {
    Mesh whole;
    styles.clear();
    for (const MeshRenderer* member : group.members)
        if (member->mesh) append(whole, *member, coarse(drawDistanceOf(*member, boundsOf(*member, store))));
    const std::size_t vertices = whole.vertices.size();
    merged.upload(std::move(whole));
    return vertices;
}

std::size_t Batch::slotFor(const SlotStyle& style) {
    const auto slot = static_cast<std::size_t>(std::ranges::find(styles, style) - styles.begin());
    if (slot == styles.size()) styles.push_back(style);
    return slot;
}

void Batch::append(Mesh& whole, const MeshRenderer& member, float drawDistance) {
    const Placement placement{member.self().matrix()};
    // Indices count within their own mesh, so they are shifted by the vertices already there: with
    // 100 before it, index 2 becomes 102.
    const auto first = static_cast<std::uint32_t>(whole.vertices.size());
    for (const Vertex& vertex : member.mesh->vertices) whole.vertices.push_back(placement(vertex));

    for (std::size_t slot = 0; slot < member.mesh->slots.size(); ++slot) {
        const auto& indices = member.mesh->slots[slot];
        const MaterialRef& material = materialOf(member, slot);
        if (!material || indices.empty()) continue;
        const std::size_t target =
            slotFor({material, member.self().layer(), member.castsShadow, drawDistance});
        // `slotFor` may just have added a style, so the mesh needs a slot for it before `target`
        // is used.
        whole.slots.resize(styles.size());
        for (std::size_t at = 0; at + 2 < indices.size(); at += 3)
            for (std::size_t corner : placement.corners)
                whole.slots[target].push_back(first + indices[at + corner]);
    }
}

}  // namespace platform
