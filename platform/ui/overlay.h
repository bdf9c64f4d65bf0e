#pragma once

#include <string>

#include "platform/math/color.h"
#include "platform/render/texture.h"
#include "platform/runtime/component.h"

namespace platform {

/// The overlay is 10 units high at every screen size, and 13.3 (4:3) to 23.3 (21:9) wide, with the origin in
/// the middle. Smaller z is nearer the player; its camera sees z from -90 to 90.
namespace overlay {

inline constexpr float HalfHeight = 5;
float halfWidth();

/// A new object on the overlay layer, to build a screen below. One camera, which outlives scenes, draws them
/// all.
Object create(std::string name);

// Immediate-mode drawing, on top of everything, for `Component::onOverlay`. Rectangles are pixels from the
// top left.
void drawLabel(Rect area, const std::string& text, int fontSize, Color color);
void drawTexture(Rect area, TextureRef texture, Color tint);

}  // namespace overlay

/// Holds its object at an edge or corner of the screen, whatever its shape: `side` is -1 to 1 on each axis.
class Anchor final : public Component {
public:
    explicit Anchor(Vec2 side) : side(side) {}

    Vec2 side;

private:
    void onEnable() override;
    void onAfterFrame() override;
    void place() const;
};

}  // namespace platform
