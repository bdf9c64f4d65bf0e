#pragma once

#include <cstdint>

namespace platform {

/// A colour as it is displayed, each channel 0 to 1, alpha not premultiplied.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    bool operator==(const Color&) const = default;

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Darker below 1, brighter above.
    constexpr Color shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
    constexpr Color mixed(Color to, float share) const {
        return {r + (to.r - r) * share, g + (to.g - g) * share, b + (to.b - b) * share,
                a + (to.a - a) * share};
    }
};

/// A colour from its 0xRRGGBB code.
constexpr Color rgb(std::uint32_t code, float alpha = 1) {
    return {(code >> 16 & 255) / 255.0f, (code >> 8 & 255) / 255.0f, (code & 255) / 255.0f, alpha};
}

/// A colour in four bytes, as textures and meshes store it.
struct Pixel {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Pixel() = default;
    constexpr Pixel(Color color) : r(byte(color.r)), g(byte(color.g)), b(byte(color.b)), a(byte(color.a)) {}
    constexpr Color color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Pixel&) const = default;

private:
    static constexpr std::uint8_t byte(float channel) {
        return channel <= 0 ? 0 : channel >= 1 ? 255 : static_cast<std::uint8_t>(channel * 255 + 0.5f);
    }
};

namespace colors {
inline constexpr Color White{1, 1, 1};
inline constexpr Color Black{0, 0, 0};
inline constexpr Color Red{1, 0, 0};
inline constexpr Color Green{0, 1, 0};
inline constexpr Color Clear{0, 0, 0, 0};
}  // namespace colors

}  // namespace platform
