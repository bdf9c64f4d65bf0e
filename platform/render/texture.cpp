#include "platform/render/texture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <array>
#include <climits>
#include <cstring>
#include <string>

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

std::uint32_t bigEndian(const std::uint8_t* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 |
           bytes[3];
}

/// The bytes that a PNG's image data must inflate to, from its header; 0 if the header is not sound.
std::size_t inflatedSizeOfPng(std::span<const std::uint8_t> file) {
    constexpr std::size_t Signature = 8, HeaderEnd = Signature + 8 + 13;
    if (file.size() < HeaderEnd || std::memcmp(file.data() + Signature + 4, "IHDR", 4) != 0) return 0;
    const std::uint8_t* header = file.data() + Signature + 8;
    const std::size_t width = bigEndian(header), height = bigEndian(header + 4);
    const std::size_t depth = header[8], interlaced = header[12];
    const std::size_t channels =
        std::array<std::size_t, 7>{1, 0, 3, 1, 2, 0, 4}.at(std::min<std::size_t>(header[9], 6));
    if (channels == 0 || depth == 0 || depth > 16) return 0;
    // Each row of each pass begins with a byte that names its filter.
    struct Pass {
        std::size_t x, y, dx, dy;
    };
    constexpr Pass Whole[] = {{0, 0, 1, 1}};
    constexpr Pass Interlaced[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                   {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    std::size_t size = 0;
    for (const Pass& pass : interlaced ? std::span<const Pass>(Interlaced) : std::span<const Pass>(Whole)) {
        const std::size_t across = (width + pass.dx - 1 - pass.x) / pass.dx;
        const std::size_t down = (height + pass.dy - 1 - pass.y) / pass.dy;
        if (width > pass.x && height > pass.y) size += down * (1 + (across * channels * depth + 7) / 8);
    }
    return size;
}

/// A PNG's image data can inflate to far more than its picture needs, and the decoder would hold it all: a
/// small file could take gigabytes. This inflates it once into room for the picture alone.
bool inflatesToItsPicture(std::span<const std::uint8_t> file) {
    const std::size_t size = inflatedSizeOfPng(file);
    if (size == 0 || size >= INT_MAX) return false;
    std::string data;
    for (std::size_t at = 8; at + 12 <= file.size();) {
        const std::size_t length = bigEndian(file.data() + at);
        if (length > file.size() - at - 12) return false;
        if (std::memcmp(file.data() + at + 4, "IDAT", 4) == 0)
            data.append(reinterpret_cast<const char*>(file.data() + at + 8), length);
        at += 12 + length;
    }
    std::vector<char> room(size + 1);
    const int inflated = stbi_zlib_decode_buffer(room.data(), static_cast<int>(room.size()), data.data(),
                                                 static_cast<int>(data.size()));
    return inflated >= 0 && static_cast<std::size_t>(inflated) <= size;
}

/// Each scan of a progressive JPEG is decoded over the whole picture, so that thousands of tiny ones take
/// seconds. Pictures made by any camera or program have a dozen at most.
bool hasFewScans(std::span<const std::uint8_t> file) {
    constexpr int MostScans = 64;
    int scans = 0;
    // Inside the coded data a 0xff is always followed by 0 or a restart marker, so this finds only the
    // scans' own markers.
    for (std::size_t at = 0; at + 1 < file.size() && scans <= MostScans; ++at)
        scans += file[at] == 0xff && file[at + 1] == 0xda;
    return scans <= MostScans;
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
    if (file[0] == 0x89 ? !inflatesToItsPicture(file) : !hasFewScans(file)) return nullptr;

    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> rows{
        stbi_load_from_memory(file.data(), size, &width, &height, nullptr, Channels), stbi_image_free};
    return rows ? std::make_shared<Texture>(upsideDown(rows.get(), width, height)) : nullptr;
}

}  // namespace platform
