#pragma once

#include "platform/render/drawing/gpu_store.h"
#include "platform/render/roster.h"

namespace platform {

/// How one slot of a renderer is drawn. Slots that agree in all of it can be merged.
struct SlotStyle {
    MaterialRef material;
    Layer layer = Layer::World;
    bool castsShadow = true;
    float drawDistance = 0;

    bool operator==(const SlotStyle&) const = default;
};

/// In the world. The renderer must have a mesh.
Bounds boundsOf(const MeshRenderer& renderer, GpuStore& store);
/// Null for a slot that is not drawn. Slots beyond the renderer's list share its last material.
const MaterialRef& materialOf(const MeshRenderer& renderer, std::size_t slot);
/// The distance it asks for, or sooner that at which something of its size is a mere speck.
float drawDistanceOf(const MeshRenderer& renderer, const Bounds& bounds);

/// How a model puts its mesh in the world: where its vertices go, and in which order to take a triangle's
/// corners so that its front stays its front, also where the model mirrors it.
struct Placement {
    explicit Placement(const Mat4& model);
    Vertex operator()(Vertex vertex) const;

    Mat4 model;
    glm::mat3 normals;
    std::array<std::size_t, 3> corners;
};

/// The fixed renderers of one cell, merged into a single mesh in world space.
class Batch {
public:
    explicit Batch(const MeshGroup&) {}

    /// Takes note of any change of members, which undoes the merge.
    void follow(const MeshGroup& group, GpuStore& store);
    /// Returns the number of vertices, as a measure of the work done.
    std::size_t merge(const MeshGroup& group, GpuStore& store);

    Bounds bounds;
    LeasedMesh merged;
    std::vector<SlotStyle> styles;  ///< One for each slot of the merged mesh.

private:
    std::size_t slotFor(const SlotStyle& style);
    void append(Mesh& whole, const MeshRenderer& member, float drawDistance);

    unsigned edition_ = 0;
};

}  // namespace platform
