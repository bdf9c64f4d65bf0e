/*
 * Paints buttons, panels and other pictures from shapes, and hands them out through cached so that
 * later calls can reuse them. A button is built in layers: blankBase lays down the shadow and lip,
 * blank copies that and adds the face for one state, and emboss puts an icon on top. upAndDown
 * runs the same paint function for both states. The alpha of the colour picks the style
 * throughout: anything below 1 becomes a flat glass pane with no shadow, lip or embossing.
 */
#include "scenes/ui/skins.h"

#include "scenes/ui/palette.h"

namespace roadshow::ui::skin {

using platform::SpriteFrame;

namespace {

using namespace shape;

constexpr Vec2 Origin{0};
constexpr int PanelSide = 96;
constexpr int ButtonSide = 192;
/// Just under a half, so that a sliver of the middle is left to stretch.
constexpr float Border = 0.49f;
// Clear, yet still white in its colour channels, so a gradient from White to this changes only the
// alpha and does not darken on the way.
constexpr Color ClearWhite = White.withAlpha(0);
constexpr Color ClearInk = Ink.withAlpha(0);

// A key has to hold whatever changes the picture. Alpha is part of it because it decides between
// glass and solid.
std::string keyOf(Color color, Icon icon = Icon::None) {
    return formatted("{} {} {} {} {}", color.r, color.g, color.b, color.a, icon);
}

bool isGlass(Color color) {
    return color.a < 1;
}

Color deepened(Color color) {
    return color.shaded(0.66f).mixed(Ink, 0.18f);
}

void castShadow(Painter& painter, const Shape& shape) {
    painter.fill(shape.moved({0, -0.06f}), rgb(0x060c22, 0.4f), 0.24f);
}

/// How far above the middle a button's face lies.
float faceHeight(Color color, bool down) {
    // Icons are placed by this height, so on a solid button they drop by 0.06 together with the
    // face. Glass has no lip to sink into, and its icon stays put.
    return isGlass(color) ? 0 : down ? -0.01f : 0.05f;
}

// Takes the same parameters as paintFace, because blank chooses between the two in one expression.
// The white mixed in carries the pane's own alpha, so the top gets lighter without getting more
// opaque.
void paintGlass(Painter& painter, const Shape& shape, Color color, bool down) {
    const Color pane = down ? Blue.withAlpha(0.85f) : color;
    painter.fill(shape, {pane.mixed(White.withAlpha(pane.a), 0.16f), pane})
        .fill(shape.grown(-0.025f).outline(0.05f), White.withAlpha(down ? 1 : 0.85f));
}

/// A glossy key stands on a darker lip, and sinks into it when pressed. The shadow and the lip are the same
/// either way, so they are painted once for both.
Shape keyInner(const Shape& shape) {
    // Lip and face both take their edge from here and so stay aligned. A circle of radius 0.8
    // shrinks to 0.755, and the 0.045 left over shows as a dark rim.
    return shape.grown(-0.045f);
}

void paintLip(Painter& painter, const Shape& shape, Color color) {
    castShadow(painter, shape);
    painter.fill(shape, Ink.mixed(color, 0.15f)).fill(keyInner(shape), deepened(color));
}

void paintFace(Painter& painter, const Shape& shape, Color color, bool down) {
    const Shape inner = keyInner(shape);
    // The overlap of the inner shape with a shifted copy of itself trims one side. Raised, the
    // copy is 0.13 higher, so a 0.8 circle's face ends at -0.625 instead of -0.755 and the lip
    // shows below it. Pressed, the copy is 0.05 lower and the lip shows as a thin line at the top.
    const Shape face = inner & inner.moved({0, down ? -0.05f : 0.13f});
    const Color tone = down ? color.shaded(0.86f) : color;
    painter.fill(face, {tone.mixed(White, 0.3f), tone, {0, 0.8f}, {0, -0.2f}});
    // The shine fades out between 0.72 and 0.25, so only the upper part of the outline is lit. A
    // pressed face has none.
    if (!down)
        painter.fill(inner.grown(-0.075f).outline(0.05f),
                     {White.withAlpha(0.6f), ClearWhite, {0, 0.72f}, {0, 0.25f}});
}

/// What a button's up and down pictures share.
Painter blankBase(int width, int height, const Shape& shape, Color color) {
    Painter painter{width, height, ClearInk};
    if (!isGlass(color)) paintLip(painter, shape, color);
    return painter;
}

// Works on a copy, since finish spends a painter and the base is needed again for the other state.
// Shape and colour must be those the base was made with, or face and lip will not match.
Painter blank(const Painter& base, const Shape& shape, Color color, bool down) {
    Painter painter = base;
    (isGlass(color) ? paintGlass : paintFace)(painter, shape, color, down);
    return painter;
}

void emboss(Painter& painter, const Shape& mark, Color color) {
    // The darker copy goes first, slightly larger and lower, so that it shows as an edge under the
    // white mark.
    if (!isGlass(color)) painter.fill(mark.grown(0.02f).moved({0, -0.035f}), deepened(color));
    painter.fill(mark, White);
}

// The order matters: roundButton picks a frame with bare[down], so "up" must be at 0 and "down" at
// 1.
List<SpriteFrame> upAndDown(const auto& paint, float border = 0) {
    return {{"up", paint(false), border}, {"down", paint(true), border}};
}

}  // namespace

// A circle is enough for a panel: its quarters become the corners, and the sliver between them
// stretches into the sides. Without a shadow it can fill the picture almost to the edge.
SpriteFrame flatPanel() {
    return cached([] {
        return SpriteFrame{
            "flat", Painter{PanelSide, PanelSide, ClearWhite}.fill(circle(Origin, 0.98f), White).finish(),
            Border};
    });
}

SpriteFrame raisedPanel() {
    return cached([] {
        const Shape shape = circle(Origin, Body);
        Painter painter{PanelSide, PanelSide, ClearInk};
        castShadow(painter, shape);
        // The white circle is smaller and sits 0.05 higher, so the rim is 0.07 thick at the top
        // and 0.17 at the bottom.
        painter.fill(shape, rgb(0x66709c)).fill(circle({0, 0.05f}, Body - 0.12f), White);
        return SpriteFrame{"raised", painter.finish(), Border};
    });
}

SpriteFrame barFill() {
    return cached([] {
        Painter painter{PanelSide, PanelSide, ClearWhite};
        painter.fill(circle(Origin, 0.98f), {White, White.shaded(0.72f), {0, 0.1f}, {0, -1}});
        return SpriteFrame{"fill", painter.finish(), Border};
    });
}

TextureRef gradient() {
    // Three pixels of width will do, as the colour changes only from top to bottom.
    return cached([] { return Painter{3, 240}.cover({White, ClearWhite}).finish(); });
}

TextureRef sunRays() {
    return cached([] {
        constexpr int Side = 384;
        constexpr float Rays = 14;
        auto texture = std::make_shared<Texture>(Side, Side);
        for (int y = 0; y < Side; ++y) {
            for (int x = 0; x < Side; ++x) {
                // The half moves the sample to the pixel's centre: x = 0 gives about -0.997, not
                // -1.
                const Vec2 point = (Vec2{x, y} + 0.5f) * (2.0f / Side) - 1.0f;
                const float reach = glm::length(point);
                // The cosine peaks 14 times in a full turn, once for each ray. Multiplying by
                // reach offsets the rays' widening, so their soft edges stay about two pixels wide
                // at any distance.
                const float ray = clamp01(0.5f + std::cos(std::atan2(point.x, point.y) * Rays) * reach * 7);
                // Near the centre the rays melt into a solid glow, and they are fully separate
                // from a quarter of the way out. The second factor brings the alpha to 0 at reach
                // 1, which also clears the corners.
                texture->at(x, y) =
                    White.withAlpha(glm::mix(1.0f, ray, clamp01(reach * 4)) * clamp01(1 - reach));
            }
        }
        return TextureRef{texture};
    });
}

List<SpriteFrame> roundButton(Color color, Icon icon) {
    // The bare button is cached by colour alone, so further icons in the same colour do not
    // repaint shadow, lip and face.
    const auto bare = cached(keyOf(color), [&] {
        const Shape shape = circle(Origin, Body);
        const Painter base = blankBase(ButtonSide, ButtonSide, shape, color);
        return upAndDown([&](bool down) { return blank(base, shape, color, down).finish(); });
    });
    if (icon == Icon::None) return bare;
    return cached(keyOf(color, icon), [&] {
        return upAndDown([&](bool down) {
            // Starts from a copy, because the cached blank serves the other icons too.
            Painter painter{*bare[down].texture};
            emboss(painter, iconShape(icon).scaled(0.46f).moved({0, faceHeight(color, down)}), color);
            return painter.finish();
        });
    });
}

List<SpriteFrame> wideButton(Color color) {
    return cached(keyOf(color), [&] {
        const Shape shape = box(Origin, Vec2{2 * Body}, 0.52f);
        const Painter base = blankBase(128, 128, shape, color);
        return upAndDown([&](bool down) { return blank(base, shape, color, down).finish(); }, Border);
    });
}

List<SpriteFrame> pedal(Color color, Icon icon, float aspect) {
    constexpr int Height = 252;
    // The height is 2 units, of which the shape takes 2 * Body; the same margin of 0.2 is kept at
    // each side. An aspect of 1 gives 252 pixels, and 1.5 gives 352.
    const int width = static_cast<int>(Height * (aspect * Body + 1 - Body));
    // The key holds the width in pixels, so aspects that round down to the same width share one
    // picture.
    return cached(formatted("{} {}", keyOf(color, icon), width), [&] {
        const Shape shape = box(Origin, Vec2{aspect, 1} * (2 * Body), 0.3f);
        const Painter base = blankBase(width, Height, shape, color);
        return upAndDown([&](bool down) {
            // Grooves and icon are raised by the same amount, so they move with the face as one.
            const Vec2 lift{0, faceHeight(color, down)};
            Painter painter = blank(base, shape, color, down);
            for (const float y : {-0.2f, -0.36f, -0.52f})
                painter.fill(stroke({{-0.26f, y}, {0.26f, y}}, 0.07f).moved(lift),
                             isGlass(color) ? White.withAlpha(0.5f) : deepened(color));
            emboss(painter, iconShape(icon).scaled(0.34f).moved(lift + Vec2{0, 0.26f}), color);
            return painter.finish();
        });
    });
}

TextureRef coin() {
    return cached([] {
        constexpr Color Dark = rgb(0xc9780a);
        constexpr Color Bright = rgb(0xffef9a);
        // The star is used twice, first dark and 0.06 lower, then bright, which makes it stand out
        // from the coin.
        const Shape mark = star(Origin, 0.42f).grown(0.05f);
        return Painter{132, 132, Dark.withAlpha(0)}
            .fill(circle(Origin, 0.97f), Dark.shaded(0.65f))
            .fill(circle(Origin, 0.9f), {Bright, Gold.shaded(0.92f)})
            .fill(circle(Origin, 0.68f), {Dark, Gold})
            .fill(circle({0, -0.02f}, 0.62f), Gold.mixed(Orange, 0.3f))
            .fill(mark.moved({0, -0.06f}), Dark)
            .fill(mark, Bright)
            .finish();
    });
}

TextureRef steeringWheel() {
    return cached([] {
        constexpr Color Leather = rgb(0x3b4a73);
        // Only the right half counts, as paired mirrors it. The corners at x = -0.2 run past the
        // middle so that the halves join without a gap.
        const Shape spokes = polygon({{-0.2f, 0.17f},
                                      {0.8f, 0.08f},
                                      {0.8f, -0.08f},
                                      {0.24f, -0.2f},
                                      {0.08f, -0.8f},
                                      {-0.2f, -0.8f}})
                                 .paired();
        // Painted from back to front: the rim hides the outer ends of the spokes, and the hub
        // hides the place where they meet.
        return Painter{320, 320, ClearInk}
            .fill(spokes.grown(0.03f), Ink)
            .fill(spokes, {White, Grey, {0, 0.3f}, {0, -0.9f}})
            .fill(ring(Origin, 0.85f, 0.28f), White.withAlpha(0.85f))
            .fill(ring(Origin, 0.85f, 0.24f), Ink)
            .fill(ring(Origin, 0.85f, 0.15f), {Leather.shaded(1.4f), Leather}, 0.06f)
            .fill(ring(Origin, 0.85f, 0.24f) & box({0, 1}, {0.16f, 1}), Gold)
            .fill(circle({0, -0.02f}, 0.28f), Ink)
            .fill(circle({0, -0.02f}, 0.23f), {Gold, Orange, {0, 0.3f}, {0, -0.1f}})
            .fill(star({0, -0.02f}, 0.14f).grown(0.015f), White)
            .finish();
    });
}

}  // namespace roadshow::ui::skin
