#pragma once

#include <string>
#include <vector>

#include "platform/ui/text.h"

namespace platform {

/// A text broken into lines. Lengths are in heights of a line.
struct TextLayout {
    struct Letter {
        char32_t character;
        float x;
    };

    struct Line {
        std::vector<Letter> letters;
        float width = 0;
    };

    /// A wrap width of 0 breaks at newlines only.
    TextLayout(std::string text, float wrapWidth);

    Vec2 extent() const;
    /// Adds the glyphs, hanging from the origin of a space. `edge` is where their distance fields are cut.
    void addQuads(std::vector<Quad>& quads, const Mat4& space, Align align, Color color, float edge) const;

    std::string text;
    float wrapWidth;
    std::vector<Line> lines;
};

}  // namespace platform
