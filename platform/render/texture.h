#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/math/color.h"

namespace platform {

/// A picture in memory. Row 0 is the bottom one, where the texture coordinate v is 0.
struct Texture {
    Texture() = default;
    Texture(int width, int height, Color fill = colors::Clear)
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
    bool repeats = false;

    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

using TextureRef = std::shared_ptr<const Texture>;

std::vector<std::uint8_t> encodePng(const Texture& texture);
/// Reads a PNG or JPEG. Null if it is malformed, a side is longer than `longestSide`, or decoding it would
/// cost far more memory or time than its size promises. It may be called from any thread.
TextureRef decodePicture(std::span<const std::uint8_t> file, int longestSide);

}  // namespace platform
