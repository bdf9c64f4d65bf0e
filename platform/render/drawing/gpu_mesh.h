#pragma once

#include <span>

#include "platform/render/drawing/bounds.h"
#include "platform/render/drawing/gl.h"
#include "platform/render/drawing/sieve.h"
#include "platform/render/mesh.h"

namespace platform {

/// A mesh in the graphics card's memory. A wide one is cut into pieces, so that only what is seen is drawn.
class GpuMesh {
public:
    struct Piece {
        std::size_t slot = 0;
        std::size_t firstTriangle = 0;
        std::size_t triangles = 0;
        Bounds bounds;
    };

    explicit GpuMesh(Mesh mesh) { refill(std::move(mesh)); }

    /// Takes another mesh in place of this one, into the same buffers.
    void refill(Mesh mesh);

    const std::vector<Piece>& pieces() const { return pieces_; }
    /// Leaves out what the sieve holds back, if the processor does the drawing. Returns the triangles drawn.
    std::size_t draw(const Piece& piece, const Sieve& sieve, std::vector<Triangle>& room) const;

private:
    static void halveLongSides(std::vector<Vertex>& vertices, std::vector<Triangle>& triangles,
                               std::size_t first);
    void cut(const std::vector<Vertex>& vertices, std::span<Triangle> triangles, std::size_t slot,
             std::size_t first);

    gl::VertexArray layout_;
    gl::Buffer vertices_;
    gl::Buffer indices_;
    std::vector<Piece> pieces_;
    std::vector<Sieve::Facet> facets_;  ///< Empty where there is a graphics card.
};

}  // namespace platform
