/*
 * Draws a block of text from a cached layout measured in lines, which is scaled by `size` only on
 * use.
 */
#include "platform/ui/text.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/ui/font.h"
#include "platform/ui/text_layout.h"

namespace platform {

const TextLayout& Text::layout() const {
    const float wrapLines = size > 0 ? wrapWidth / size : 0;
    // Size counts only through the wrap width, so resizing unwrapped text keeps its layout.
    if (!layout_ || layout_->text != text || layout_->wrapWidth != wrapLines)
        layout_ = std::make_shared<TextLayout>(text, wrapLines);
    return *layout_;
}

Vec2 Text::extent() const {
    return layout().extent() * size;
}

void Text::addQuads(std::vector<Quad>& quads, const Camera&) const {
    if (text.empty() || color.a <= 0) return;
    const TextLayout& lines = layout();
    // In lines, as the space is already scaled: three lines start 1.5 above the object.
    const float top = hangsFromTop ? 0 : lines.extent().y / 2;
    const Mat4 space = glm::translate(glm::scale(self().matrix(), Vec3{size}), {0, top, 0});
    if (outline.a > 0) {
        // Set a little low, the outline doubles as a shadow.
        constexpr Vec3 Drop{0, -0.025f, 0};
        // Goes in before the letters, to lie behind them, and fades with their colour.
        lines.addQuads(quads, glm::translate(space, Drop), align, outline.withAlpha(outline.a * color.a),
                       font::OutlineEdge);
    }
    lines.addQuads(quads, space, align, color, font::Edge);
}

}  // namespace platform
