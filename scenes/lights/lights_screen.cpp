// A lamp that wanders over a brick wall, with blocks falling past it and their shadows sweeping round.
#include "platform/render/camera.h"
#include "platform/tween/tween.h"
#include "scenery/shadow_play.h"
#include "scenery/spinners.h"
#include "scenes/lights/flat_shadow.h"
#include "scenes/screens.h"
#include "scenes/ui/menu_button.h"
#include "scenes/ui/painter.h"
#include "scenes/ui/ui_kit.h"

namespace roadshow {
namespace {

using ui::Painter;
namespace shape = ui::shape;

constexpr float HalfHeight = 26;  ///< Casters come and go out of sight.
constexpr Color Night = rgb(0x0d1433);
constexpr Color Shade = Night.withAlpha(0.72f);

// From the back to the front. Shadows lie at 0, with the objects that throw them.
constexpr float WallDepth = 2, GloomDepth = 1, CasterDepth = -1, BulbDepth = -2;

// The picture hangs on a child because its depth differs from its parent's: FlatShadow draws at
// the z of the object that carries it, which has to stay 0. The sprite is returned for further
// changes, such as the pivot in addPegs.
Sprite& addPicture(Object parent, TextureRef texture, Vec2 size, float depth) {
    Sprite& sprite = parent.addChild("Picture", {0, 0, depth}).add<Sprite>();
    sprite.frames = {{.texture = std::move(texture)}};
    sprite.size = size;
    return sprite;
}

// Looks the light up by name, once. FlatShadow draws nothing while its light is empty, so the lamp
// has to exist before any caster is made.
void addShadow(Object caster, std::vector<Vec2> outline) {
    auto& shadow = caster.add<FlatShadow>();
    shadow.light = find(FlatLightName);
    shadow.outline = std::move(outline);
    shadow.color = Shade;
}

/// A toy of the given shape with a pale rim.
TextureRef toy(const ui::Shape& body, Color color, int width = 128, int height = 128) {
    return Painter(width, height)
        .fill(body, color.mixed(ui::White, 0.6f))
        .fill(body.grown(-0.16f), {color, color.shaded(0.8f)})
        .finish();
}

void addWall() {
    const TextureRef bricks = cached([] {
        // Folds the plane into a single cell that holds one brick. Course 1 is moved by 0.15, half
        // a pitch; course 2 is moved by 0.3, a whole one, and so lines up with course 0 again. The
        // brick is 0.01 smaller than its cell each way, which leaves the mortar.
        const ui::Shape courses{[brick = shape::box({0, 0}, {0.29f, 0.115f}, 0.02f)](Vec2 point) {
            constexpr Vec2 Pitch{0.3f, 0.125f};
            point.x += std::floor(point.y / Pitch.y) * Pitch.x / 2;
            return brick.distance(glm::mod(point, Pitch) - Pitch / 2.0f);
        }};
        return Painter(1280, 512, rgb(0xe0a868)).fill(courses, rgb(0xffd894)).finish();
    });
    addPicture(Object::create("Wall"), bricks, Vec2{5, 2} * HalfHeight, WallDepth);
}

void addLamp() {
    const Object lamp = Object::create(FlatLightName).setPosition({-6, 5, 0});
    const TextureRef gloom = cached([] {
        // A circle's distance turned inside out: it is 0.33 at the centre, which counts as
        // outside, and negative beyond that radius, so the dark fills everything but a pool round
        // the lamp.
        return Painter(256, 256)
            .fill({[](Vec2 point) { return 0.33f - glm::length(point); }}, Night.withAlpha(0.9f), 0.66f)
            .finish();
    });
    // Reaches 80 from the lamp. With the lamp at x 6 that still leaves 74 on the far side, past
    // the wall's edge at 65.
    addPicture(lamp, gloom, Vec2{160}, GloomDepth);
    const TextureRef bulb = cached([] {
        return Painter(192, 192)
            .fill(shape::circle({0, 0}, 0.45f), ui::Cream.withAlpha(0.9f), 1)
            .fill(shape::circle({0, 0}, 0.25f), ui::Gold)
            .fill(shape::circle({0, 0}, 0.21f), ui::White)
            .finish();
    });
    addPicture(lamp, bulb, Vec2{14}, BulbDepth);
    tween::move(lamp, {.x = 6, .y = -5, .time = 4, .ease = Ease::InOutSine, .loop = Loop::BackAndForth});
}

Object addBlock(std::string name, Vec2 size, TextureRef picture) {
    const Object block = Object::create(std::move(name));
    const Vec2 half = size / 2.0f;
    // Anticlockwise from the bottom left; a size of 4 gives (-2, -2), (2, -2), (2, 2), (-2, 2).
    // Clockwise, addQuads would pick the edges that face the light.
    addShadow(block, {-half, {half.x, -half.y}, half, {-half.x, half.y}});
    addPicture(block, std::move(picture), size, CasterDepth);
    return block;
}

Object square() {
    const TextureRef picture = cached([] { return toy(shape::box({0, 0}, {2, 2}, 0.12f), ui::Blue); });
    const Object block = addBlock("square", Vec2{4}, picture);
    block.add<AxisRotator>().Axis = {0, 0, dice().real(-90, 90)};
    return block;
}

void addFallingCasters() {
    Template{square}.spawn({18, 12, 0});
    addBlock("line", {12, 1}, toy(shape::box({0, 0}, {24, 2}, 0.5f), ui::Red, 384, 32))
        .setPosition({-29, 25, 0})
        .setEuler({0, 0, -35});
    Object::create("Spawner").add<SpawnCasters>();
}

constexpr float PegRadius = 2.6f;

template <class Follower>
Object addPeg(Vec2 at, const ui::Shape& body, Color color) {
    const Object peg = Object::create("Peg").setPosition({at, 0});
    addPicture(peg, toy(body, color), Vec2{2 * PegRadius}, CasterDepth);
    peg.add<Follower>();
    return peg;
}

/// A peg is much the same from every side, so a wall across it that turns with the light stands in for it.
void addBroadside(Object peg, float halfWidth) {
    // For two points addQuads tries the wall in both directions, and the light is on the left of
    // only one, so a single quad is thrown whichever side the light is on.
    addShadow(peg.addChild("collider"), {{-halfWidth, 0}, {halfWidth, 0}});
}

void addPegs() {
    const ui::Shape disc = shape::circle({0, 0}, 0.98f);
    const ui::Shape slab = shape::box({0, 0}, {1.82f, 1.82f});
    // Each wall keeps within its peg's outline, so its ends don't show. The slab crossed with its
    // turned copy is an octagon, 0.91 from the middle to a side, half of 1.82.
    addBroadside(addPeg<IntelliderCircle>({5, 13}, disc, ui::Green), 0.97f * PegRadius);
    addBroadside(addPeg<IntelliderCovenx>({-5.5f, -13}, slab & slab.turned(45), ui::Purple),
                 0.91f * PegRadius);

    const Object soft = addPeg<SmoothShadowFollow>({5.5f, -15}, disc, ui::Orange);
    const TextureRef blur = Painter(128, 256)
                                .fill(shape::polygon({{-0.2f, 1}, {0.2f, 1}, {0.38f, -1}, {-0.38f, -1}}),
                                      {Shade, Shade.withAlpha(0)}, 0.14f)
                                .finish();
    // This peg has no FlatShadow, only a painted one that fades out. The pivot is the middle of
    // the narrow end, so turning "smooth" swings the picture about the peg.
    addPicture(soft.addChild("smooth"), blur, Vec2{4.4f, 8.8f} * PegRadius, 0).pivot = {0.5f, 1};
}

}  // namespace

void buildLights() {
    Camera& camera = Object::create("Camera").setPosition({0, 0, -10}).add<Camera>();
    camera.orthographic = true;
    camera.halfHeight = HalfHeight;
    camera.backdrop = Camera::Backdrop::Color;
    camera.color = Night;

    addWall();
    addLamp();
    addPegs();
    addFallingCasters();

    const Object overlay = overlay::create("Overlay");
    ui::title(ui::anchored(overlay, ui::Top), "Light and shadow", {0, -0.98f}, 0.78f);
    ui::menuButton(overlay);
}

}  // namespace roadshow
