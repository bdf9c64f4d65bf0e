// The pieces that screens are made of. Sizes and places are overlay units: the screen is 10 high. Every piece
// is a new child of `parent` at scale 1, lying just in front of it; of two siblings the later is on top.
// What must cover deeper pieces, as a dialog covers the HUD, goes in a `layer` of its own.
#pragma once

#include <string>
#include <vector>

#include "core/controls/sprite_button.h"
#include "platform/input/touch_area.h"
#include "platform/ui/canvas.h"
#include "platform/ui/overlay.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "scenes/ui/icons.h"
#include "scenes/ui/palette.h"

namespace roadshow::ui {

// Grouping

Object group(Object parent, std::string name, Vec2 at = Vec2{0});
/// A group that lies in front of everything in a lower layer of the same parent. Levels run from -8 to 8.
Object layer(Object parent, std::string name, float level);

inline constexpr Vec2 TopLeft{-1, 1}, Top{0, 1}, TopRight{1, 1}, LeftEdge{-1, 0}, RightEdge{1, 0},
    BottomLeft{-1, -1}, Bottom{0, -1}, BottomRight{1, -1};
/// A group whose origin stays at a corner or an edge of the screen.
Object anchored(Object parent, Vec2 side);

// Surfaces

struct PanelLook {
    Color color = Navy;
    float corner = 0.45f;
    bool raised = true;    ///< With a rim and a soft shadow; otherwise flat.
    bool shields = false;  ///< Keeps touches from what is behind it.
};
/// The object carries the panel's one `Sprite`, whose colour may be changed.
Object panel(Object parent, std::string name, Vec2 at, Vec2 size, const PanelLook& look = {});
/// A flat, dark, see-through lozenge that keeps a read-out legible over the world.
Object plate(Object parent, std::string name, Vec2 at, Vec2 size);
/// A panel with its heading on a ribbon across the top edge. It shields.
Object dialog(Object parent, std::string name, Vec2 size, std::string heading, Color ribbon = Orange);
/// Dims the whole screen and takes every touch. It is large enough to slide in with a dialog, if need be.
Object shield(Object parent, float dimming = 0.55f);
/// Fills the screen with a gradient and faint sun rays, behind its parent's other parts.
Object backdrop(Object parent, Color top = Sky, Color bottom = Navy);
/// A black `Image` over the whole screen, in front of every layer. Its object is hidden.
Object fade(Object parent, std::string name);

// Words and pictures

struct TextLook {
    float size = 0.5f;
    Color color = White;
    platform::Align align = platform::Align::Centre;
    float wrap = 0;
    Color outline = colors::Clear;
    std::string name = "Label";  ///< Of its object.
};
Object label(Object parent, std::string text, Vec2 at, const TextLook& look = {});
/// Makes a label's words about keys a keyboard player's alone, since one with only a finger or a mouse has
/// none to press. Until a key has been used the label is not drawn or, given other words, reads those
/// instead.
Object keyHint(Object label, std::string untilKeysUsed = {});
/// Outlined text, which reads over anything.
Object title(Object parent, std::string text, Vec2 at, float size = 0.9f, Color color = White);
Object icon(Object parent, Icon icon, Vec2 at, float size = 0.8f, Color color = White);
Object picture(Object parent, std::string name, TextureRef texture, Vec2 at, Vec2 size);
Object coin(Object parent, Vec2 at, float size = 0.8f);
/// A plate, 2.8 by 0.8, with a coin on it. Returns its child that carries the number's `Text`.
Object coinBadge(Object parent, std::string name, Vec2 at);
/// The same, named "CoinBadge", showing the player's balance.
Object walletBadge(Object parent, Vec2 at);
/// Darkens a card or a button and shows a padlock on it. It takes no touches unless given a `TouchArea`.
Object padlock(Object parent, std::string name, Vec2 at, Vec2 size, float corner = 0.45f);
/// An `Image` of a steering wheel, with a `TouchArea`.
Object steeringWheel(Object parent, std::string name, Vec2 at, float size = 3.4f);

// Buttons

/// What a button sends: `{menu, "play"}`, or `{.target = menu, .up = "level", .item = 3}`.
struct Action {
    Object target;
    std::string up;    ///< When the finger lifts.
    int item = 0;      ///< The argument of `up`.
    std::string down;  ///< When the press begins. A button with both lets go however the press ends.
};

struct ButtonLook {
    Color color = Blue;      ///< `Glass` for one that lies over the world.
    float size = 1.4f;       ///< Its height.
    float width = 0;         ///< Of a text button; 0 fits the words.
    Icon icon = Icon::None;  ///< Before a text button's words.
    std::vector<Key> keys;
};

/// A round `SpriteButton` that is one `Sprite`, icon and all.
Object button(Object parent, std::string name, Icon icon, Vec2 at, const Action& action,
              const ButtonLook& look = {});
/// A wide `SpriteButton`; its words are its child "Label". With no words it is a card to put things on.
Object textButton(Object parent, std::string name, std::string text, Vec2 at, const Action& action,
                  const ButtonLook& look = {});
/// Makes anything a `SpriteButton` that clicks and takes touches over `size`.
Object pressable(Object object, Vec2 size, const Action& action, std::vector<Key> keys = {});

/// A round canvas `Button` that sends `down` and `up`, and looks pressed while it is held.
Object holdButton(Object parent, std::string name, Icon icon, Vec2 at, const Action& action,
                  const ButtonLook& look = {.color = Glass, .size = 1.9f});
/// The same as a pedal, `size` high and `width` wide (0: two thirds of its height).
Object pedal(Object parent, std::string name, Icon icon, Vec2 at, const Action& action,
             const ButtonLook& look = {.color = Green, .size = 2.6f});
/// A wide canvas `Button` that sends a message when it is clicked.
Object canvasButton(Object parent, std::string name, std::string text, Vec2 at, platform::Message clicked,
                    const ButtonLook& look = {});

// Gauges and fields

struct Bar {
    Object holder;  ///< The trough.
    Object fill;    ///< Its only child, with an `Image` (which is a `Sprite`), full at first.
};
/// It serves in the world too, where its size is metres.
Bar bar(Object parent, std::string name, Vec2 at, Vec2 size, Color color = Green);

struct SliderLook {
    float length = 4;
    bool vertical = false;
    bool displayOnly = false;
    Color color = Orange;
    Icon icon = Icon::None;  ///< On the handle.
};
Object slider(Object parent, std::string name, Vec2 at, const SliderLook& look = {},
              platform::Message changed = {});
Object inputField(Object parent, std::string name, Vec2 at, float width, std::string placeholder);
Object touchPad(Object parent, std::string name, Vec2 at, float radius, std::string horizontalAxis,
                std::string verticalAxis);

}  // namespace roadshow::ui
