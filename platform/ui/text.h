#pragma once

#include <memory>
#include <string>

#include "platform/render/renderer.h"

namespace platform {

struct TextLayout;

enum class Align { Left, Centre, Right };

/// UTF-8 text in its object's x-y plane, seen from -z, sharp at any size.
class Text final : public QuadRenderer {
public:
    std::string text;
    float size = 0.5f;  ///< Height of a line.
    Color color;
    Color outline = colors::Clear;
    Align align = Align::Centre;
    bool hangsFromTop = false;  ///< Otherwise the block of lines is centred on the object.
    float wrapWidth = 0;        ///< 0 breaks at newlines only.

    Vec2 extent() const;
    void addQuads(std::vector<Quad>& quads, const Camera& camera) const override;

private:
    const TextLayout& layout() const;

    mutable std::shared_ptr<const TextLayout> layout_;
};

}  // namespace platform
