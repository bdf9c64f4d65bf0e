/*
 * Prepares a mesh for the GPU and draws it piece by piece. `refill` gathers the valid triangles of
 * each slot, halves the long ones, and cuts the slot into pieces with bounds of their own. All
 * pieces share one vertex and one index buffer, each owning a run of triangles in the latter. With
 * a software driver, `facets_` mirrors those triangles in the same order, so that `draw` can sift
 * them and submit only what is kept.
 */
#include "platform/render/drawing/gpu_mesh.h"

#include <glm/packing.hpp>

namespace platform {
namespace {

// A piece is cut in two as long as it exceeds both.
constexpr std::size_t PieceTriangles = 300;
// Measured along the longer of the two level axes; height does not count.
constexpr float PieceLength = 64;
/// Fog is worked out at the vertices, which is true enough only if they are not too far apart.
constexpr float LongestSide = 60;

// The normal is not brought back to length 1: halfway between (1, 0, 0) and (0, 1, 0) it is (0.5,
// 0.5, 0).
Vertex between(const Vertex& a, const Vertex& b) {
    return {.position = (a.position + b.position) / 2.0f,
            .normal = (Vec3{a.normal} + Vec3{b.normal}) / 2.0f,
            .glow = (a.glow + b.glow) / 2,
            .uv = (a.uv + b.uv) / 2.0f,
            .color = a.color.color().mixed(b.color.color(), 0.5f)};
}

// The layout in the vertex buffer. The attributes in `uploadVertices` must follow any change to
// it.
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
        // Each part becomes a signed byte and is clamped to -1 to 1, so a glow of 1.5 is stored as
        // 1.
        const std::uint32_t normalAndGlow = glm::packSnorm4x8({Vec3{vertex.normal}, vertex.glow});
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

// Takes the mesh by value, since halving adds vertices to it. The GL objects are kept and only
// their contents replaced.
void GpuMesh::refill(Mesh mesh) {
    pieces_.clear();
    facets_.clear();
    std::vector<Triangle> triangles;
    for (std::size_t slot = 0; slot < mesh.slots.size(); ++slot) {
        // Where this slot's triangles begin in the list shared by all slots.
        const std::size_t first = triangles.size();
        const auto& indices = mesh.slots[slot];
        for (std::size_t at = 0; at + 2 < indices.size(); at += 3) {
            const Triangle triangle{indices[at], indices[at + 1], indices[at + 2]};
            // Skips triangles with an index out of range, which would be read past the end below.
            if (std::ranges::max(triangle) < mesh.vertices.size()) triangles.push_back(triangle);
        }
        // Halving must come before cutting: it appends triangles, which may move the list under
        // the span that `cut` works on, and the pieces must count them.
        halveLongSides(mesh.vertices, triangles, first);
        if (triangles.size() > first) cut(mesh.vertices, std::span{triangles}.subspan(first), slot, first);
    }

    // The layout records the index buffer bound to it, so it has to be bound before that buffer
    // is.
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    uploadVertices(mesh.vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(triangles) * sizeof(Triangle), triangles.data(),
                 GL_STATIC_DRAW);

    // Empty facets tell `draw` to submit pieces whole. They are built after `cut`, which reorders
    // the triangles, so that `firstTriangle` fits both lists.
    if (!gl::drawsInSoftware()) return;
    facets_.reserve(triangles.size());
    for (const Triangle& corners : triangles)
        facets_.emplace_back(corners, mesh.vertices[corners[0]].position, mesh.vertices[corners[1]].position,
                             mesh.vertices[corners[2]].position);
}

// Triangles that share a side halve it alike, so no crack opens between them.
void GpuMesh::halveLongSides(std::vector<Vertex>& vertices, std::vector<Triangle>& triangles,
                             std::size_t first) {
    for (std::size_t at = first; at < triangles.size();) {
        // A copy, as the `push_back` below may move the list.
        const Triangle whole = triangles[at];
        std::array<float, 3> sides{};
        for (std::size_t side = 0; side < 3; ++side)
            sides[side] =
                glm::distance(vertices[whole[side]].position, vertices[whole[(side + 1) % 3]].position);
        const auto longest = static_cast<std::size_t>(std::ranges::max_element(sides) - sides.begin());
        // An infinite side would stay infinite however often it was halved, and the loop would
        // never end.
        if (sides[longest] > LongestSide && std::isfinite(sides[longest])) {
            const std::uint32_t from = whole[longest], to = whole[(longest + 1) % 3],
                                across = whole[(longest + 2) % 3];
            const auto middle = static_cast<std::uint32_t>(vertices.size());
            vertices.push_back(between(vertices[from], vertices[to]));
            // Both halves keep the winding of the whole. The first takes its place and is tested
            // again at once, the second when the loop gets to it. A right triangle with sides 100,
            // 100 and 141 ends as eight, with no side above about 50.
            triangles[at] = {from, middle, across};
            triangles.push_back({middle, to, across});
        } else {
            ++at;
        }
    }
}

void GpuMesh::cut(const std::vector<Vertex>& vertices, std::span<Triangle> triangles, std::size_t slot,
                  std::size_t first) {
    Bounds bounds;
    for (const Triangle& triangle : triangles)
        for (std::uint32_t index : triangle) bounds.include(vertices[index].position);

    const Vec3 size = bounds.high - bounds.low;
    const int axis = size.x > size.z ? 0 : 2;
    // Either limit is enough to stop: 1000 triangles within a length of 64 stay one piece, and so
    // do 300 spread over 500.
    if (triangles.size() <= PieceTriangles || size[axis] <= PieceLength) {
        pieces_.push_back({slot, first, triangles.size(), bounds});
        return;
    }
    // Neighbours stay together, so that their shared vertices are still worked out only once.
    const auto upper = std::ranges::stable_partition(triangles, [&](const Triangle& triangle) {
        // Goes by the first corner alone, so triangles may reach over the middle and the bounds of
        // two pieces may overlap.
        return vertices[triangle[0]].position[axis] < bounds.centre()[axis];
    });
    const bool parted = !upper.empty() && upper.size() < triangles.size();
    // If all first corners lie on one side, the triangles are halved by number instead. Otherwise
    // one part would be empty and the other as large as before, and the recursion would not end.
    const std::size_t lower = parted ? triangles.size() - upper.size() : triangles.size() / 2;
    cut(vertices, triangles.first(lower), slot, first);
    // `first` counts from the start of the whole index buffer, so the upper part begins `lower`
    // triangles later.
    cut(vertices, triangles.subspan(lower), slot, first + lower);
}

std::size_t GpuMesh::draw(const Piece& piece, const Sieve& sieve, std::vector<Triangle>& room) const {
    const std::size_t offset = piece.firstTriangle * sizeof(Triangle);
    std::size_t count = piece.triangles;
    // Also brings back this mesh's index buffer, which `glBufferSubData` then writes to.
    glBindVertexArray(layout_);
    if (!facets_.empty()) {
        const auto kept = sieve.sift(std::span{facets_}.subspan(piece.firstTriangle, count), room);
        if (kept.empty()) return 0;
        // Overwrites the piece's own run from its start. What an earlier draw left out is not
        // lost, as `facets_` still holds the corners of every triangle.
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLintptr>(offset),
                        static_cast<GLsizeiptr>(kept.size_bytes()), kept.data());
        count = kept.size();
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 3), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(offset));
    // The number of triangles submitted, which after sifting may be less than the piece has.
    return count;
}

}  // namespace platform
