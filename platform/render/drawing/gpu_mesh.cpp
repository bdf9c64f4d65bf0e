#include "platform/render/drawing/gpu_mesh.h"

#include <glm/packing.hpp>

namespace platform {
namespace {

// A piece is cut in two as long as it exceeds both.
constexpr std::size_t PieceTriangles = 300;
constexpr float PieceLength = 64;

struct PackedVertex {
    Vec3 position;
    std::uint32_t normalAndGlow;
    Pixel color;
    Vec2 uv;
};

void uploadVertices(const std::vector<Vertex>& vertices) {
    std::vector<PackedVertex> packed;
    packed.reserve(vertices.size());
    for (const Vertex& vertex : vertices) {
        const std::uint32_t normalAndGlow = glm::packSnorm4x8({vertex.normal, vertex.glow});
        packed.push_back({vertex.position, normalAndGlow, vertex.color, vertex.uv});
    }
    constexpr std::size_t Stride = sizeof(PackedVertex);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(packed) * Stride, packed.data(), GL_STATIC_DRAW);
    gl::attribute(0, 3, GL_FLOAT, Stride, offsetof(PackedVertex, position));
    gl::attribute(1, 4, GL_BYTE, Stride, offsetof(PackedVertex, normalAndGlow));
    gl::attribute(2, 4, GL_UNSIGNED_BYTE, Stride, offsetof(PackedVertex, color));
    gl::attribute(3, 2, GL_FLOAT, Stride, offsetof(PackedVertex, uv));
}

}  // namespace

GpuMesh::GpuMesh(const Mesh& mesh) {
    std::vector<Triangle> triangles;
    for (std::size_t slot = 0; slot < mesh.slots.size(); ++slot) {
        const std::size_t first = triangles.size();
        const auto& indices = mesh.slots[slot];
        for (std::size_t at = 0; at + 2 < indices.size(); at += 3) {
            const Triangle triangle{indices[at], indices[at + 1], indices[at + 2]};
            if (std::ranges::max(triangle) < mesh.vertices.size()) triangles.push_back(triangle);
        }
        if (triangles.size() > first) cut(mesh, std::span{triangles}.subspan(first), slot, first);
    }

    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    uploadVertices(mesh.vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(triangles) * sizeof(Triangle), triangles.data(),
                 GL_STATIC_DRAW);
}

void GpuMesh::cut(const Mesh& mesh, std::span<Triangle> triangles, std::size_t slot, std::size_t first) {
    Bounds bounds;
    for (const Triangle& triangle : triangles)
        for (std::uint32_t index : triangle) bounds.include(mesh.vertices[index].position);

    const Vec3 size = bounds.high - bounds.low;
    const int axis = size.x > size.z ? 0 : 2;
    if (triangles.size() <= PieceTriangles || size[axis] <= PieceLength) {
        pieces_.push_back({slot, first, triangles.size(), bounds});
        return;
    }
    // Neighbours stay together, so that their shared vertices are still worked out only once.
    const auto upper = std::ranges::stable_partition(triangles, [&](const Triangle& triangle) {
        return mesh.vertices[triangle[0]].position[axis] < bounds.centre()[axis];
    });
    const bool parted = !upper.empty() && upper.size() < triangles.size();
    const std::size_t lower = parted ? triangles.size() - upper.size() : triangles.size() / 2;
    cut(mesh, triangles.first(lower), slot, first);
    cut(mesh, triangles.subspan(lower), slot, first + lower);
}

void GpuMesh::draw(const Piece& piece) const {
    glBindVertexArray(layout_);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(piece.triangles * 3), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(piece.firstTriangle * sizeof(Triangle)));
}

}  // namespace platform
