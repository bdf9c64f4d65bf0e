/*
 * Builds the objects that screens are made of: panels, dialogs, labels, pictures, badges and
 * covers. Most start in group, which sets a part slightly in front of its parent, so nesting alone
 * settles what covers what; smaller z is nearer the player. Panels and dialogs are then dressed by
 * stretch in frames from skin, and those that should stop touches get a touch area of their own
 * size. Two small components keep text current on each frame: the coin balance and hints that
 * depend on the keyboard.
 */
#include "core/state/wallet.h"
#include "scenes/ui/parts.h"

namespace roadshow::ui {
namespace {

/// How far a part lies in front of its parent, and a layer in front of the one below.
constexpr float PartStep = 0.02f;
// Equal to 500 part steps, so the parts nested in one layer stay well short of the next.
constexpr float LayerStep = 10;
// Between whole levels, in front of layer 8 and behind layer 9.
constexpr float FadeLevel = 8.5f;
/// More than the widest screen, even for a parent that is off to one side.
constexpr Vec2 Everywhere{120, 80};

class CoinCount final : public Component {
    void onFrame() override { self().get<Text>().text = std::to_string(wallet::balance()); }
};

// Needs a Text on the same object. It has two modes: with no other words given, the hint shows
// only while the keyboard is in use; otherwise it switches between two wordings.
class KeyHint final : public Component {
public:
    KeyHint(std::string untilKeysUsed, std::string keyWords)
        : untilKeysUsed_(std::move(untilKeysUsed)), keyWords_(std::move(keyWords)) {}

    /// Also at once, so that a hint shown later in a frame is right when it is first drawn.
    void apply() const {
        Text& words = self().get<Text>();
        if (untilKeysUsed_.empty()) {
            words.setEnabled(input::keyboardInUse());
        } else {
            words.text = input::keyboardInUse() ? keyWords_ : untilKeysUsed_;
        }
    }

private:
    void onFrame() override { apply(); }

    std::string untilKeysUsed_, keyWords_;
};

// A negative amount moves the object away from the player. It adds to the step that group has
// already given.
Object nudged(Object object, float towardsPlayer) {
    return object.setLocalPosition(object.localPosition() - AxisZ * towardsPlayer);
}

}  // namespace

Object group(Object parent, std::string name, Vec2 at) {
    return parent.addChild(std::move(name), {at, -PartStep});
}

// The depth is relative to the parent: level 2 lies 20 in front of it.
Object layer(Object parent, std::string name, float level) {
    return parent.addChild(std::move(name), {0, 0, -level * LayerStep});
}

// Each axis of side runs from -1 to 1, so {1, -1} is the bottom right corner and {0, 1} the middle
// of the top edge.
Object anchored(Object parent, Vec2 side) {
    const Object anchor = group(parent, "Anchor", side * Vec2{overlay::halfWidth(), overlay::HalfHeight});
    anchor.add<platform::Anchor>(side);
    return anchor;
}

Object panel(Object parent, std::string name, Vec2 at, Vec2 size, const PanelLook& look) {
    const Object object = group(parent, std::move(name), at);
    auto& sprite = object.add<Sprite>();
    // The raised flag must reach both the choice of picture and stretch, because only the raised
    // picture keeps room for a shadow. A corner of 0.4 then becomes 0.4 / 0.8 = 0.5, with a margin
    // of 0.1.
    stretch(sprite, {look.raised ? skin::raisedPanel() : skin::flatPanel()}, size, look.corner, look.raised);
    sprite.color = look.color;
    if (look.shields) takeTouches(object, size);
    return object;
}

Object plate(Object parent, std::string name, Vec2 at, Vec2 size) {
    return panel(parent, std::move(name), at, size, {.color = Glass, .raised = false});
}

Object dialog(Object parent, std::string name, Vec2 size, std::string heading, Color ribbon) {
    // The width of the frame at the sides and at top and bottom. The inside sits 0.08 high, so the
    // frame shows 0.21 above it and 0.37 below.
    constexpr Vec2 Frame{0.22f, 0.29f};
    const Object frame = group(parent, std::move(name));
    stretch(frame.add<Sprite>(), skin::wideButton(Sky), size, 1, true);
    takeTouches(frame, size);
    // The inside is level with the frame, so that whatever is put on the dialog lies in front of it.
    nudged(panel(frame, "Inside", {0, 0.08f}, size - 2.0f * Frame, {.corner = 0.46f, .raised = false}),
           -PartStep);
    if (heading.empty()) return frame;

    // Centred on the dialog's top edge, so half of the ribbon stands above it.
    const Object banner = group(frame, "Ribbon", {0, size.y / 2});
    const Object words = title(banner, std::move(heading), {0, 0.07f}, 0.8f);
    // The title has to exist first, since its measured extent sets the ribbon's width. On a dialog
    // 10 wide the ribbon is at least 5.5, and a title 6 wide makes it 7.4.
    const float width = std::max(size.x * 0.55f, words.get<Text>().extent().x + 1.4f);
    stretch(banner.add<Sprite>(), skin::wideButton(ribbon), {width, 1.3f}, 0.65f, true);
    return frame;
}

// Dimming sets only the alpha; the touch area covers everything whatever its value.
Object shield(Object parent, float dimming) {
    const Object object = picture(parent, "Shield", nullptr, Vec2{0}, Everywhere);
    object.get<Sprite>().color = Ink.shaded(0.4f).withAlpha(dimming);
    takeTouches(object, Everywhere);
    return object;
}

Object backdrop(Object parent, Color top, Color bottom) {
    // Pushed back by 1, or 50 part steps, to lie behind the parent's other parts.
    const Object object = nudged(picture(parent, "Backdrop", nullptr, Vec2{0}, Everywhere), -1);
    object.get<Sprite>().color = bottom;
    // The bottom colour fills the whole area, and the top colour fades out over it. The gradient
    // is only as high as the screen, so the full change of colour is visible.
    picture(object, "Gradient", skin::gradient(), Vec2{0}, {Everywhere.x, 2 * overlay::HalfHeight})
        .get<Sprite>()
        .color = top;
    picture(object, "Rays", skin::sunRays(), Vec2{0}, Vec2{24}).get<Sprite>().color = White.withAlpha(0.17f);
    return object;
}

Object fade(Object parent, std::string name) {
    // Starts hidden; the caller has to show it.
    const Object object = layer(parent, std::move(name), 0).hide();
    // Replaces the depth from layer with a position that does not depend on the parent's.
    object.setPosition({0, 0, -FadeLevel * LayerStep});
    auto& image = object.add<Image>();
    image.size = Everywhere;
    image.color = colors::Black;
    return object;
}

Object label(Object parent, std::string text, Vec2 at, const TextLook& look) {
    const Object object = group(parent, look.name, at);
    auto& words = object.add<Text>();
    words.text = std::move(text);
    words.size = look.size;
    words.color = look.color;
    words.align = look.align;
    words.wrapWidth = look.wrap;
    words.outline = look.outline;
    return object;
}

Object keyHint(Object label, std::string untilKeysUsed) {
    // The label's present text becomes the wording for the keyboard, so it must be set before this
    // call. With two wordings, text written to the label later is replaced on the next frame.
    label.add<KeyHint>(std::move(untilKeysUsed), label.get<Text>().text).apply();
    return label;
}

Object title(Object parent, std::string text, Vec2 at, float size, Color color) {
    return label(parent, std::move(text), at,
                 {.size = size, .color = color, .outline = Ink, .name = "Title"});
}

Object icon(Object parent, Icon icon, Vec2 at, float size, Color color) {
    const Object object = picture(parent, "Icon", iconTexture(icon), at, Vec2{size});
    object.get<Sprite>().color = color;
    return object;
}

Object picture(Object parent, std::string name, TextureRef texture, Vec2 at, Vec2 size) {
    const Object object = group(parent, std::move(name), at);
    auto& image = object.add<Image>();
    image.setTexture(std::move(texture));
    image.size = size;
    return object;
}

Object coin(Object parent, Vec2 at, float size) {
    return picture(parent, "Coin", skin::coin(), at, Vec2{size});
}

// Returns the number, not the plate, so that the caller can write to its Text. The given name goes
// to the number as well, and moving or hiding the result leaves the plate and coin as they are.
Object coinBadge(Object parent, std::string name, Vec2 at) {
    const Object badge = plate(parent, "Coin badge", at, {2.8f, 0.8f});
    coin(badge, {-1.05f, 0}, 0.95f);
    return label(badge, "0", {0.35f, 0}, {.size = 0.58f, .name = std::move(name)});
}

Object walletBadge(Object parent, Vec2 at) {
    const Object number = coinBadge(parent, "CoinBadge", at);
    // Added to the number itself, because CoinCount looks for the Text on its own object. The "0"
    // lasts only until its first frame.
    number.add<CoinCount>();
    return number;
}

// The step from group and the four added here put the cover 0.1 in front of the parent.
Object padlock(Object parent, std::string name, Vec2 at, Vec2 size, float corner) {
    // In front of whatever else is on the card, however deeply that is nested.
    const Object cover =
        nudged(panel(parent, std::move(name), at, size, {.color = Glass, .corner = corner, .raised = false}),
               4 * PartStep);
    // Fits the lock to the shorter side, up to a limit: a card of 3 by 2 gets 1.16, while 4 by 3
    // would give 1.74 and is held at 1.6.
    const float side = std::min(0.58f * std::min(size.x, size.y), 1.6f);
    icon(cover, Icon::Lock, {0, -0.06f * side}, side, Ink);
    icon(cover, Icon::Lock, Vec2{0}, side, Gold);
    return cover;
}

Object steeringWheel(Object parent, std::string name, Vec2 at, float size) {
    const Object wheel = picture(parent, std::move(name), skin::steeringWheel(), at, Vec2{size});
    // The touch area is the full square, so touches in the corners outside the round rim count
    // too.
    takeTouches(wheel, Vec2{size});
    return wheel;
}

}  // namespace roadshow::ui
