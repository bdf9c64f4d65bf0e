// The pictures that the kit's parts are drawn with, each painted once.
#pragma once

#include "platform/ui/sprite.h"
#include "scenes/ui/icons.h"

namespace roadshow::ui::skin {

/// The share of a picture's half width that its shape takes; the rest is for its shadow.
inline constexpr float Body = 0.8f;

// White, to be tinted and stretched.
platform::SpriteFrame flatPanel();
platform::SpriteFrame raisedPanel();
platform::SpriteFrame barFill();
TextureRef gradient();  ///< Opaque at the top, clear at the bottom.
TextureRef sunRays();

// A button's frames, "up" and "down". A colour that is see-through gives a pane of glass instead of a key.
List<platform::SpriteFrame> roundButton(Color color, Icon icon);
List<platform::SpriteFrame> wideButton(Color color);
List<platform::SpriteFrame> pedal(Color color, Icon icon, float aspect);

TextureRef coin();
TextureRef steeringWheel();

}  // namespace roadshow::ui::skin
