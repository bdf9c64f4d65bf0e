/*
 * Turns UTF-8 into characters and characters into pictures. A glyph that is asked for is traced
 * from the embedded font into a distance field, painted on a texture that grows as it fills, and
 * kept in the `Typeface` service, so that later requests are map lookups. Metrics are read from
 * the font on each call instead. Font units are multiplied by `scale` and field pixels divided by
 * `LinePixels`, so callers get line heights from both.
 */
#include "platform/ui/font.h"

#include <stb_truetype.h>

#include <bit>
#include <future>
#include <unordered_map>

#include "platform/runtime/service.h"

extern "C" const unsigned char EmbeddedFont[];

namespace platform {

std::u32string decodeUtf8(std::string_view text) {
    constexpr char32_t Replacement = 0xfffd;
    std::u32string characters;
    for (std::size_t index = 0; index < text.size();) {
        const auto lead = static_cast<unsigned char>(text[index++]);
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7fU >> length);
        int read = 1;
        // Stops before a byte that does not continue the character, so a cut-off sequence costs
        // one replacement and its successor survives: E2 82 41 gives U+FFFD and then A.
        for (; read < length && index < text.size() && continuesCharacter(text[index]); ++read)
            character = character << 6 | (static_cast<unsigned char>(text[index++]) & 0x3fU);
        // No leading ones means ASCII, and a single one a stray continuation byte. E2 82 AC has
        // three, so 2, 02 and 2C join to U+20AC.
        const bool whole = length == 0 || (length >= 2 && length <= 4 && read == length);
        characters += whole ? character : Replacement;
    }
    return characters;
}

namespace font {
namespace {

constexpr float LinePixels = 56;
constexpr int Spread = 7;  ///< Pixels of distance field around a glyph.
constexpr int AtlasWidth = 1000;

struct Typeface {
    Typeface() {
        stbtt_InitFont(&info, EmbeddedFont, 0);
        // Asking for a line one pixel high makes this the factor from font units to lines.
        scale = stbtt_ScaleForPixelHeight(&info, 1);
    }

    stbtt_fontinfo info{};
    float scale;  ///< From the font's units to lines.
    std::unordered_map<char32_t, Glyph> glyphs;
};

/// How far the pixels around a glyph are from its outline, top row first.
struct DistanceField {
    std::shared_ptr<unsigned char[]> pixels;
    int width = 0, height = 0, left = 0, top = 0;
};

DistanceField traceGlyph(const Typeface& face, char32_t character) {
    DistanceField field;
    // The field is 128 on the outline and falls by 128 / 7, about 18, per pixel, reaching 0 at
    // `Spread`. `OutlineEdge`, 0.22 of 255 or 56, thus lies about 4 pixels outside. A blank leaves
    // `pixels` null.
    field.pixels.reset(
        stbtt_GetCodepointSDF(&face.info, face.scale * LinePixels, static_cast<int>(character), Spread, 128,
                              128.0f / Spread, &field.width, &field.height, &field.left, &field.top),
        [](unsigned char* pixels) { stbtt_FreeSDF(pixels, nullptr); });
    return field;
}

/// The first picture with any text in it waits for this, so a few threads share the work.
std::vector<DistanceField> traceGlyphs(const Typeface& face, char32_t first, char32_t last) {
    constexpr std::size_t Threads = 4;
    std::vector<DistanceField> fields(last - first + 1);
    const auto trace = [&](std::size_t share) {
        // Each share takes every fourth index, so the threads write separate elements of a vector
        // that no longer grows, and need no lock. The 94 characters from ! to ~ split into 24, 24,
        // 23 and 23.
        for (std::size_t index = share; index < fields.size(); index += Threads)
            fields[index] = traceGlyph(face, first + static_cast<char32_t>(index));
    };
    std::vector<std::future<void>> others;
    for (std::size_t share = 1; share < std::min(Threads, fields.size()); ++share)
        others.push_back(std::async(trace, share));
    trace(0);
    // `trace` refers to locals, so each share must end before this returns. It also runs a share
    // that `std::async` deferred.
    for (auto& other : others) other.get();
    return fields;
}

/// Paints a glyph with its bottom left at the pen, which moves on in rows. Its uvs are left in pixels.
Glyph paintGlyph(const DistanceField& traced, const std::shared_ptr<Texture>& atlas, glm::ivec2& pen) {
    const auto& [field, width, height, left, top] = traced;
    if (!field) return {};
    // The width may change only before the first pixels go in, or the rows already painted would
    // shift. A greater height just appends rows.
    if (pen.x == 0 && pen.y == 0) atlas->width = std::max(atlas->width, width);
    if (pen.x + width > atlas->width) pen = {0, atlas->height};
    atlas->height = std::max(atlas->height, pen.y + height);
    atlas->pixels.resize(static_cast<std::size_t>(atlas->width) * atlas->height, colors::White.withAlpha(0));
    // The field has its top row first and the atlas its bottom row, hence the flip.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            atlas->at(pen.x + x, pen.y + y).a = field[(height - 1 - y) * width + x];

    // `top` counts downwards from the baseline: -40 with a height of 50 spans -10 to 40 above it.
    const Vec2 low{left, -top - height};
    const Vec2 size{width, height};
    const Vec2 place{pen};
    pen.x += width;
    return {atlas, low / LinePixels, (low + size) / LinePixels, place, place + size};
}

/// Paints a range of characters on one texture, which is at least as wide as the first of them.
void paintGlyphs(Typeface& face, char32_t first, char32_t last, int atlasWidth) {
    const auto atlas = std::make_shared<Texture>(atlasWidth, 0);
    glm::ivec2 pen{0};
    const std::vector<DistanceField> fields = traceGlyphs(face, first, last);
    for (char32_t character = first; character <= last; ++character)
        face.glyphs[character] = paintGlyph(fields[character - first], atlas, pen);
    // Only now is the height final, so the uvs can become shares of the texture.
    const Vec2 size{atlas->width, std::max(atlas->height, 1)};
    for (char32_t character = first; character <= last; ++character) {
        face.glyphs[character].uvLow /= size;
        face.glyphs[character].uvHigh /= size;
    }
}

}  // namespace

float ascent() {
    const auto& face = service<Typeface>();
    int units = 0;
    stbtt_GetFontVMetrics(&face.info, &units, nullptr, nullptr);
    return static_cast<float>(units) * face.scale;
}

float advance(char32_t character, char32_t next) {
    const auto& face = service<Typeface>();
    int units = 0;
    stbtt_GetCodepointHMetrics(&face.info, static_cast<int>(character), &units, nullptr);
    units += stbtt_GetCodepointKernAdvance(&face.info, static_cast<int>(character), static_cast<int>(next));
    return static_cast<float>(units) * face.scale;
}

const Glyph& glyph(char32_t character) {
    auto& face = service<Typeface>();
    // References into an unordered map survive later insertions, so a returned glyph stays valid
    // while others are painted.
    if (const auto found = face.glyphs.find(character); found != face.glyphs.end()) return found->second;
    if (character > U'~') {
        paintGlyphs(face, character, character, 0);
    } else if (character > U' ') {
        paintGlyphs(face, U'!', U'~', AtlasWidth);
    }
    // A space or control character gets an empty glyph here, whose null texture marks it as a
    // blank.
    return face.glyphs[character];
}

}  // namespace font
}  // namespace platform
