#include "platform/render/texture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <climits>
#include <cstring>

namespace platform {
namespace {

constexpr int Channels = 4;
static_assert(sizeof(Pixel) == Channels);

/// Picture files begin with the top row, textures with the bottom one.
Texture upsideDown(const void* rows, int width, int height) {
    Texture flipped(width, height);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * Channels;
    for (int y = 0; y < height; ++y) {
        void* row = &flipped.at(0, height - 1 - y);
        std::memcpy(row, static_cast<const std::uint8_t*>(rows) + y * rowBytes, rowBytes);
    }
    return flipped;
}

/// The decoder knows many more formats, and a picture from the network should reach none of them.
bool isPngOrJpeg(std::span<const std::uint8_t> file) {
    const std::string_view bytes{reinterpret_cast<const char*>(file.data()), file.size()};
    return bytes.starts_with("\x89PNG") || bytes.starts_with("\xff\xd8");
}

}  // namespace

std::vector<std::uint8_t> encodePng(const Texture& texture) {
    std::vector<std::uint8_t> file;
    if (texture.pixels.empty()) return file;
    const auto append = [](void* context, void* data, int size) {
        auto& bytes = *static_cast<std::vector<std::uint8_t>*>(context);
        const auto* first = static_cast<const std::uint8_t*>(data);
        bytes.insert(bytes.end(), first, first + size);
    };
    const Texture flipped = upsideDown(texture.pixels.data(), texture.width, texture.height);
    stbi_write_png_to_func(append, &file, flipped.width, flipped.height, Channels, flipped.pixels.data(), 0);
    return file;
}

TextureRef decodePicture(std::span<const std::uint8_t> file, int longestSide) {
    if (file.size() > INT_MAX || !isPngOrJpeg(file)) return nullptr;
    const int size = static_cast<int>(file.size());
    int width = 0, height = 0;
    if (!stbi_info_from_memory(file.data(), size, &width, &height, nullptr)) return nullptr;
    if (std::min(width, height) < 1 || std::max(width, height) > longestSide) return nullptr;

    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> rows{
        stbi_load_from_memory(file.data(), size, &width, &height, nullptr, Channels), stbi_image_free};
    return rows ? std::make_shared<Texture>(upsideDown(rows.get(), width, height)) : nullptr;
}

}  // namespace platform
