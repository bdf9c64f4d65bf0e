#pragma once

#include "platform/render/drawing/quad_painter.h"

namespace platform {

/// Fills what the meshes have left bare: the gradient, then stars, the sun or moon, and drifting clouds.
class SkyPainter {
public:
    explicit SkyPainter(QuadPainter& quadPainter);

    void draw(const View& view);

private:
    void addStars(const Sky& sky);
    void addSun(const Sky& sky, Vec3 direction);
    void addClouds(const Sky& sky, float time, Vec3 facing);

    QuadPainter& quadPainter_;
    gl::Program gradient_;
    gl::VertexArray noVertices_;
    TextureRef disc_;
    TextureRef clouds_;
    std::vector<std::pair<Quad, float>> stars_;  ///< Each with its share of the stars' brightness.
    std::vector<Quad> quads_;
};

}  // namespace platform
