/*
 * Builds the controls of the user interface out of pictures, labels, touch areas and platform
 * components. A control is made in two steps: faced, wideFace or trough makes the object and its
 * look, and then pressable, holdable or the function itself adds touches and behaviour. The look
 * has to come first, since several touch areas are read from the finished sprite's size. Messages
 * reach the game through the target and method names in an Action, or through a Message handed to
 * the component.
 */
#include "scenes/sounds/sounds.h"
#include "scenes/ui/parts.h"

namespace roadshow::ui {

using platform::Argument;
using platform::Message;

namespace {

constexpr int DownFrame = 1;

/// A child with a picture whose shape, without its shadow, is `size` high.
Object faced(Object parent, std::string name, Vec2 at, List<platform::SpriteFrame> frames, Vec2 size) {
    const Object object = group(parent, std::move(name), at);
    auto& sprite = object.add<Sprite>();
    sprite.frames = std::move(frames);
    sprite.size = size;
    // Body is the share of the picture's height that the shape fills, and the margin is what
    // remains on one side. Were it 0.8, a shape 1 high would get 0.125 above and below, a picture
    // 1.25 high. `size` leaves the shadow out, so touch areas taken from it do too.
    sprite.margin = size.y / 2 * (1 / skin::Body - 1);
    return object;
}

Object wideFace(Object parent, std::string name, std::string text, Vec2 at, const ButtonLook& look) {
    const Object object = group(parent, std::move(name), at);
    auto& sprite = object.add<Sprite>();
    // Text, icon and corners stop growing at 1.6, while the button itself may be taller.
    const float height = std::min(look.size, 1.6f);
    const float lift = look.color.a < 1 ? 0 : 0.04f * height;
    const float iconSize = look.icon == Icon::None ? 0 : 0.52f * height;
    const float iconRoom = text.empty() ? iconSize : 1.3f * iconSize;

    const Object words = label(object, std::move(text), {iconRoom / 2, lift},
                               {.size = 0.5f * height, .outline = Ink.mixed(look.color, 0.25f)});
    Text& shown = words.get<Text>();
    const float width = look.width > 0 ? look.width : shown.extent().x + iconRoom + height;
    // Only a fixed width can be too narrow, since a width worked out from the text leaves room to
    // spare. At height 1 and width 4 with an icon, the room is 4 - 0.676 - 0.36 = 2.964, so text
    // 3.5 wide shrinks by 2.964 / 3.5. Without any room the text keeps its size, which would
    // otherwise become zero or negative.
    const float room = width - iconRoom - 0.36f * height;
    if (room > 0 && shown.extent().x > room) shown.size *= room / shown.extent().x;

    if (look.icon != Icon::None) {
        // Icon, gap and words are centred as one block, with the icon at its left end. This needs
        // the width of the words after they have been shrunk.
        const Vec2 place{(iconSize - iconRoom - shown.extent().x) / 2, lift};
        icon(object, look.icon, place - Vec2{0, 0.035f * height}, iconSize, shown.outline);
        icon(object, look.icon, place, iconSize);
    }
    stretch(sprite, skin::wideButton(look.color), {width, look.size}, height / 2, true);
    return object;
}

Object holdable(Object object, const Action& action, const std::vector<Key>& keys) {
    // A thumb that is busy driving is given some slack.
    constexpr float Slack = 0.2f;
    // The sprite must have its size by now, as the touch area is worked out from it: a face 1 by 1
    // takes touches over 1.2 by 1.2.
    takeTouches(object, object.get<Sprite>().size + Slack, keys).takesHeldKeys = true;
    auto& button = object.add<Button>();
    button.heldFrame = DownFrame;
    button.pressed = {action.target, action.down};
    // Item 0 counts as no item, and the release is then sent without an argument. The press never
    // carries one.
    button.released = {action.target, action.up, action.item == 0 ? Argument{} : Argument{action.item}};
    return object;
}

/// Rounded and full, inside a trough of a size.
Object fillOf(Object trough, Vec2 size, Color color) {
    const float thickness = std::min(size.x, size.y);
    // Level with the trough, so that in the world it shows from either side.
    const Object fill = trough.addChild("Fill");
    auto& image = fill.add<Image>();
    // The fill is smaller than the trough by 0.3 of the thickness in both directions, which leaves
    // an even rim of 0.15 all round.
    stretch(image, {skin::barFill()}, size - 0.3f * thickness, thickness, false);
    image.color = color;
    return fill;
}

Object trough(Object parent, std::string name, Vec2 at, Vec2 size) {
    return panel(parent, std::move(name), at, size,
                 {.color = Ink.withAlpha(0.85f), .corner = size.x + size.y, .raised = false});
}

}  // namespace

Object pressable(Object object, Vec2 size, const Action& action, std::vector<Key> keys) {
    // An action with both a down and an up message is a held one: it takes held keys, keeps its
    // size under the finger and makes no click. With only one of the two it is a tap, which grows
    // by 6% and clicks.
    const bool held = !action.down.empty() && !action.up.empty();
    takeTouches(object, size, std::move(keys)).takesHeldKeys = held;
    auto& button = object.add<SpriteButton>();
    button.targetObject = action.target;
    button.ActionDown = action.down;
    button.ActionUp = action.up;
    button.itemNumber = action.item;
    button.alwaysLetsGo = held;
    button.buttonUpSprite = button.buttonPressedSprite = "up";
    button.buttonDownSprite = "down";
    button.targetScale = held ? 1 : 1.06f;
    // Long enough to swallow a bounce, short enough for a keypad.
    button.pressedWaitTime = action.down.empty() ? 0.12f : 0;
    if (!held) button.buttonDownSound = sounds::click();
    return object;
}

Object button(Object parent, std::string name, Icon icon, Vec2 at, const Action& action,
              const ButtonLook& look) {
    const Vec2 size{look.size};
    return pressable(faced(parent, std::move(name), at, skin::roundButton(look.color, icon), size), size,
                     action, look.keys);
}

Object textButton(Object parent, std::string name, std::string text, Vec2 at, const Action& action,
                  const ButtonLook& look) {
    const Object object = wideFace(parent, std::move(name), std::move(text), at, look);
    // The width may depend on the text, so it is read back from the face and not from the look.
    return pressable(object, object.get<Sprite>().size, action, look.keys);
}

Object holdButton(Object parent, std::string name, Icon icon, Vec2 at, const Action& action,
                  const ButtonLook& look) {
    return holdable(faced(parent, std::move(name), at, skin::roundButton(look.color, icon), Vec2{look.size}),
                    action, look.keys);
}

Object pedal(Object parent, std::string name, Icon icon, Vec2 at, const Action& action,
             const ButtonLook& look) {
    // Without a width of its own a pedal is two thirds as wide as it is high: a size of 1.5 gives
    // 1 by 1.5.
    const Vec2 size{look.width > 0 ? look.width : look.size * 2 / 3, look.size};
    return holdable(faced(parent, std::move(name), at, skin::pedal(look.color, icon, size.x / size.y), size),
                    action, look.keys);
}

Object canvasButton(Object parent, std::string name, std::string text, Vec2 at, Message clicked,
                    const ButtonLook& look) {
    const Object object = wideFace(parent, std::move(name), std::move(text), at, look);
    takeTouches(object, object.get<Sprite>().size, look.keys);
    object.add<AudioSource>().ignoresListener = true;
    auto& button = object.add<Button>();
    button.heldFrame = DownFrame;
    button.clicked = std::move(clicked);
    // The object is captured by value, since the listener runs long after this function's local
    // has gone.
    button.addClickListener([object] { object.get<AudioSource>().playOnce(sounds::click()); });
    return object;
}

Bar bar(Object parent, std::string name, Vec2 at, Vec2 size, Color color) {
    const Object holder = trough(parent, std::move(name), at, size);
    return {holder, fillOf(holder, size, color)};
}

Object slider(Object parent, std::string name, Vec2 at, const SliderLook& look, Message changed) {
    constexpr float Thickness = 0.42f;
    const float handleSize = look.displayOnly ? 0.75f : 1.05f;
    const auto oriented = [&](float along, float across) {
        return look.vertical ? Vec2{across, along} : Vec2{along, across};
    };
    // `length` is the handle's travel, and the trough is longer by its own thickness. A length of
    // 4 gives a trough of 4.42, and a touch strip of 5.05 that covers the whole handle at either
    // end.
    const Vec2 size = oriented(look.length + Thickness, Thickness);
    const Object track = trough(parent, std::move(name), at, size);
    if (!look.displayOnly) takeTouches(track, oriented(look.length + handleSize, 1.3f * handleSize));

    auto& slider = track.add<platform::Slider>();
    slider.fill = fillOf(track, size, look.color);
    slider.handle =
        faced(track, "Handle", Vec2{0}, skin::roundButton(look.color, look.icon), Vec2{handleSize});
    slider.length = look.length;
    slider.vertical = look.vertical;
    slider.changed = std::move(changed);
    return track;
}

Object inputField(Object parent, std::string name, Vec2 at, float width, std::string placeholder) {
    const Object box =
        panel(parent, std::move(name), at, {width, 1.2f}, {.color = White, .corner = 0.35f, .shields = true});
    auto& field = box.add<platform::InputField>();
    // The label needs the text before it is moved into the field below, so these steps cannot be
    // swapped.
    field.label = label(box, placeholder, Vec2{0}, {.size = 0.62f, .color = Ink});
    field.caret = panel(box, "Caret", Vec2{0}, {0.06f, 0.66f}, {.color = Blue, .raised = false});
    field.placeholder = std::move(placeholder);
    return box;
}

Object touchPad(Object parent, std::string name, Vec2 at, float radius, std::string horizontalAxis,
                std::string verticalAxis) {
    const Vec2 size{2 * radius};
    const Object base = faced(parent, std::move(name), at, skin::roundButton(Glass, Icon::None), size);
    takeTouches(base, size);
    auto& pad = base.add<platform::TouchPad>();
    pad.knob = faced(base, "Knob", Vec2{0}, skin::roundButton(Blue, Icon::Camera), Vec2{radius});
    // The knob is half as wide as the base. With a radius of 2 it is 2 wide and may move 1.2 from
    // the centre, so its edge passes the base's by 0.2.
    pad.radius = 0.6f * radius;
    pad.horizontalAxis = std::move(horizontalAxis);
    pad.verticalAxis = std::move(verticalAxis);
    return base;
}

}  // namespace roadshow::ui
