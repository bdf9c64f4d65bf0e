/*
 * Copies small meshes, already placed in the world, into one mesh for each material. In a frame,
 * `add` collects triangles on the processor, `finish` moves them into GPU meshes and `clear` makes
 * those free for the next round. Materials are told apart by address and must outlive the meshes
 * listed with them.
 */
#include "platform/render/drawing/gathering.h"

namespace platform {
namespace {

/// A larger mesh is worth a draw of its own, and gathering would only copy it each frame.
constexpr std::size_t MostVertices = 400;
// Marks a vertex that the current `add` has not copied yet.
constexpr std::uint32_t NotMoved = std::numeric_limits<std::uint32_t>::max();

}  // namespace

bool Gathering::takes(const MeshRenderer& renderer, const Material& material) {
    return renderer.castsShadow && renderer.mesh->vertices.size() <= MostVertices &&
           material.blend == Blend::Opaque && material.waves == 0;
}

void Gathering::add(const MeshRenderer& renderer, std::size_t slot, const Material& material) {
    const Mesh& mesh = *renderer.mesh;
    const Placement placement{renderer.self().matrix()};
    // In the order they come, so that the same frame is drawn the same way every time.
    auto found = std::ranges::find(gathered_, &material, &std::pair<const Material*, Mesh>::first);
    // The new mesh starts with no vertices and one empty slot, which receives every index.
    if (found == gathered_.end()) found = gathered_.insert(found, {&material, Mesh{{}, {{}}}});
    Mesh& whole = found->second;
    moved_.assign(mesh.vertices.size(), NotMoved);

    const auto& indices = mesh.slots[slot];
    for (std::size_t at = 0; at + 2 < indices.size(); at += 3) {
        // A triangle that points past the vertices is dropped whole, before `moved_` is read with
        // its indices.
        if (std::max({indices[at], indices[at + 1], indices[at + 2]}) >= mesh.vertices.size()) continue;
        for (std::size_t corner : placement.corners) {
            const std::uint32_t index = indices[at + corner];
            // A shared vertex is copied once. If `whole` has 10 vertices, the triangles 0 1 2 and
            // 2 1 3 add four, numbered 10 to 13, and six indices.
            if (moved_[index] == NotMoved) {
                moved_[index] = static_cast<std::uint32_t>(whole.vertices.size());
                whole.vertices.push_back(placement(mesh.vertices[index]));
            }
            whole.slots.front().push_back(moved_[index]);
        }
    }
}

std::span<const std::pair<const Material*, GpuMesh>> Gathering::finish() {
    for (auto& [material, mesh] : gathered_) {
        if (mesh.slots.front().empty()) continue;
        if (meshesMade_ == meshes_.size()) {
            meshes_.emplace_back(material, GpuMesh{std::move(mesh)});
        } else {
            meshes_[meshesMade_].first = material;
            meshes_[meshesMade_].second.refill(std::move(mesh));
        }
        ++meshesMade_;
    }
    gathered_.clear();
    // Taken after the loop, since `emplace_back` may move the meshes.
    return std::span{meshes_}.first(meshesMade_);
}

void Gathering::clear() {
    gathered_.clear();
    meshesMade_ = 0;
}

}  // namespace platform
