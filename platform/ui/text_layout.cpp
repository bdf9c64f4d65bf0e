/*
 * Breaks text into lines and makes glyph quads of them, in units of a line's height. The
 * constructor takes lines off the decoded text until nothing is left, noting where each letter
 * starts, and `addQuads` then only shifts the lines to align them.
 */
#include "platform/ui/text_layout.h"

#include "platform/ui/flat_quad.h"
#include "platform/ui/font.h"

namespace platform {
namespace {

/// Takes the next line off the front of a text. It breaks at a space if it can, and else within the word.
TextLayout::Line takeLine(std::u32string_view& rest, float wrapWidth) {
    TextLayout::Line line;
    std::size_t count = 0;
    for (; count < rest.size() && rest[count] != U'\n'; ++count) {
        const float step = font::advance(rest[count], count + 1 < rest.size() ? rest[count + 1] : 0);
        // The first character is taken however wide it is, so each call uses up some text and the
        // constructor's loop ends.
        if (wrapWidth > 0 && count > 0 && line.width + step > wrapWidth) {
            // If each character is 0.5 wide and the limit is 2, "ab cd" overflows at d. The space
            // at index 2 cuts the line to ab, of width 1, and leaves cd.
            if (const std::size_t space = rest.rfind(U' ', count); space < count) {
                line.width = line.letters[space].x;
                line.letters.resize(count = space);
            }
            break;
        }
        line.letters.push_back({rest[count], line.width});
        line.width += step;
    }
    // The separator at a break is dropped, while a break within a word loses nothing.
    const bool atSeparator = count < rest.size() && (rest[count] == U' ' || rest[count] == U'\n');
    rest.remove_prefix(count + (atSeparator ? 1 : 0));
    return line;
}

}  // namespace

TextLayout::TextLayout(std::string text, float wrapWidth) : text(std::move(text)), wrapWidth(wrapWidth) {
    const std::u32string characters = decodeUtf8(this->text);
    // A newline at the very end starts no further line, but an empty line between two newlines
    // counts.
    for (std::u32string_view rest = characters; !rest.empty();) lines.push_back(takeLine(rest, wrapWidth));
}

Vec2 TextLayout::extent() const {
    float widest = 0;
    for (const Line& line : lines) widest = std::max(widest, line.width);
    return {widest, lines.size()};
}

void TextLayout::addQuads(std::vector<Quad>& quads, const Mat4& space, Align align, Color color,
                          float edge) const {
    const float shareOnLeft = align == Align::Left ? 0 : align == Align::Centre ? 0.5f : 1;
    // The top of the first line is at 0, so its baseline is one ascent below.
    float baseline = -font::ascent();
    for (const Line& line : lines) {
        for (const Letter& letter : line.letters) {
            const font::Glyph& glyph = font::glyph(letter.character);
            if (!glyph.texture) continue;
            const Vec2 pen{letter.x - line.width * shareOnLeft, baseline};
            Quad& quad = quads.emplace_back(
                flatQuad(space, pen + glyph.low, pen + glyph.high, glyph.uvLow, glyph.uvHigh));
            quad.color = color;
            quad.texture = glyph.texture;
            quad.edge = edge;
        }
        baseline -= 1;
    }
}

}  // namespace platform
