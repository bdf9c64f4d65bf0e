#include "platform/render/drawing/gpu_store.h"

namespace platform {
namespace {

Pixel premultiplied(Pixel pixel) {
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
        *channel = static_cast<std::uint8_t>((*channel * pixel.a + 127) / 255);
    return pixel;
}

}  // namespace

GpuStore::MeshNote::MeshNote(const Mesh& mesh) {
    for (const Vertex& vertex : mesh.vertices) bounds.include(vertex.position);
}

GpuStore::TextureNote::TextureNote(const Texture& texture) {
    std::vector<Pixel> pixels(texture.pixels.size());
    std::ranges::transform(texture.pixels, pixels.begin(), premultiplied);

    glBindTexture(GL_TEXTURE_2D, copy);
    gl::setSampling(gl::drawsInSoftware() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR,
                    texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width, texture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
}

void GpuStore::bind(const TextureRef& texture, int unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, textures_.about(texture).copy);
}

void GpuStore::sweep() {
    textures_.forgetTheDead();
    meshes_.forgetTheDead();
    meshes_.forEach([](MeshNote& note) { note.copy.sweep(); });
}

}  // namespace platform
