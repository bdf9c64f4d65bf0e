#include "platform/render/drawing/gpu_store.h"

#include <bit>

namespace platform {
namespace {

Pixel premultiplied(Pixel pixel) {
    if (pixel.a == 255) return pixel;
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
        *channel = static_cast<std::uint8_t>((*channel * pixel.a + 127) / 255);
    return pixel;
}

Pixel mixed(Pixel from, Pixel to, int share) {
    if (from == to) return from;
    for (auto channel : {&Pixel::r, &Pixel::g, &Pixel::b, &Pixel::a})
        from.*channel =
            static_cast<std::uint8_t>((from.*channel * (256 - share) + to.*channel * share + 128) / 256);
    return from;
}

/// Half as wide and high. Left to a software driver, this would begin with compiling shaders for it.
Texture halved(const Texture& whole) {
    Texture half(std::max(whole.width / 2, 1), std::max(whole.height / 2, 1));
    // The two pixels around the middle of a new one, and the second one's weight in 256ths.
    const auto sources = [](int index, int halfSize, int size) {
        const int place = (2 * index + 1) * size * 128 / halfSize - 128;
        return std::array{place / 256, std::min(place / 256 + 1, size - 1), place % 256};
    };
    std::vector<std::array<int, 3>> columns(half.width);
    for (int x = 0; x < half.width; ++x) columns[x] = sources(x, half.width, whole.width);
    for (int y = 0; y < half.height; ++y) {
        const auto [below, above, up] = sources(y, half.height, whole.height);
        for (int x = 0; x < half.width; ++x) {
            const auto [left, right, across] = columns[x];
            half.at(x, y) = mixed(mixed(whole.at(left, below), whole.at(right, below), across),
                                  mixed(whole.at(left, above), whole.at(right, above), across), up);
        }
    }
    return half;
}

}  // namespace

GpuStore::MeshNote::MeshNote(const Mesh& mesh) {
    for (const Vertex& vertex : mesh.vertices) bounds.include(vertex.position);
}

GpuStore::TextureNote::TextureNote(const Texture& texture) {
    Texture picture = texture;
    for (Pixel& pixel : picture.pixels) pixel = premultiplied(pixel);

    // On a unit of its own, since a picture may be first seen in the middle of a frame, while others are
    // bound for drawing.
    gl::bindTexture(gl::UploadUnit, copy);
    gl::setSampling(gl::drawsInSoftware() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR,
                    texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    if (picture.pixels.empty()) return;
    const auto levels =
        static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(picture.width, picture.height))));
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, picture.width, picture.height);
    for (int level = 0; level < levels; ++level) {
        if (level > 0) picture = halved(picture);
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        picture.pixels.data());
    }
}

void GpuStore::bind(const TextureRef& texture, int unit) {
    // A picture seen for the first time is filled before it is bound.
    const GLuint copy = textures_.about(texture).copy;
    gl::bindTexture(unit, copy);
}

void GpuStore::sweep() {
    textures_.forgetTheDead();
    meshes_.forgetTheDead();
    meshes_.forEach([](MeshNote& note) { note.copy.sweep(); });
}

}  // namespace platform
