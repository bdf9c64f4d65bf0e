// The one typeface. Lengths are in heights of a line.
#pragma once

#include <string>
#include <string_view>

#include "platform/math/math.h"
#include "platform/render/texture.h"

namespace platform {

/// Malformed bytes become the replacement character.
std::u32string decodeUtf8(std::string_view text);

/// Whether a byte of UTF-8 belongs to a character that an earlier byte began.
constexpr bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
}

namespace font {

/// The values of a glyph's distance field at its edge, and at the edge of its outline.
inline constexpr float Edge = 0.5f;
inline constexpr float OutlineEdge = 0.22f;

/// A character's picture, placed from its pen position on the baseline.
struct Glyph {
    TextureRef texture;  ///< Null for a blank.
    Vec2 low{0}, high{0};
    Vec2 uvLow{0}, uvHigh{0};
};

float ascent();
/// How far the pen moves on from a character when another follows.
float advance(char32_t character, char32_t next);
/// Painted when first asked for: all of ASCII on one texture, any other character on its own.
const Glyph& glyph(char32_t character);

}  // namespace font
}  // namespace platform
