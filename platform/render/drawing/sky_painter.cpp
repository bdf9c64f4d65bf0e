/*
 * Paints the cloud sheet, the disc and the stars once, in the constructor, and builds the rest of
 * the sky anew in each `draw`. The gradient comes first and covers the screen by itself. Stars,
 * then sun or moon, then clouds are gathered in `quads_`, a list reused between frames, and handed
 * over together to the quad painter. Places that look random come from dice started with fixed
 * numbers, so nothing jumps from one frame to the next.
 */
#include "platform/render/drawing/sky_painter.h"

#include "platform/runtime/random.h"

namespace platform {
namespace {

constexpr int CloudShapes = 4;
constexpr int CloudWidth = 384;
constexpr int CloudHeight = 126;
constexpr int MostClouds = 80;
constexpr int Stars = 700;
constexpr float CloudDrift = 0.12f;  ///< Degrees a second.
constexpr std::uint32_t StarColor = 0xeef2ff;

/// A bright disc within a halo.
TextureRef paintDisc() {
    constexpr int Size = 120;
    Texture disc(Size, Size);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            const float radius = glm::length(Vec2{x + 0.5f, y + 0.5f} * (2.0f / Size) - 1.0f);
            const float halo = 0.75f * std::pow(clamp01(1 - radius), 2.5f);
            // The disc is solid out to a radius of 0.235 and gone at 0.26, where the halo takes
            // over at about 0.35 and fades to nothing at 1.
            disc.at(x, y) = colors::White.withAlpha(std::max(halo, clamp01((0.26f - radius) * 40)));
        }
    }
    return std::make_shared<Texture>(std::move(disc));
}

/// Paints a round puff over those behind it, cut off at the cloud's flat, shaded underside.
void paintPuff(Texture& sheet, int bottom, Vec2 centre, float radius) {
    constexpr float Base = 8;
    constexpr Color Shade = rgb(0xc9d9ee);
    // Kept within one shape's strip, since the sheet holds the shapes one above the other and a
    // puff must not spill into the next.
    const glm::ivec2 low{glm::max(centre - radius - 2.0f, Vec2{0})};
    const glm::ivec2 high{glm::min(centre + radius + 2.0f, Vec2{CloudWidth, CloudHeight})};
    for (int y = low.y; y < high.y; ++y) {
        for (int x = low.x; x < high.x; ++x) {
            const Vec2 point{x, y};
            // The edge softens over two pixels, at the rim and at the base alike: row 8 gets
            // nothing, row 10 full cover if it is well inside the circle.
            const float cover = clamp01(std::min(radius - glm::distance(point, centre), point.y - Base) / 2);
            const float light = 0.15f + (point.y - Base) / 60 + 0.3f * (point.y - centre.y) / radius;
            const Color paint = Shade.mixed(colors::White, clamp01(light));
            Pixel& pixel = sheet.at(x, bottom + y);
            // An empty pixel takes the paint's own colour at no alpha, or the soft edges would be
            // tinted by whatever colour it held.
            const Color behind = pixel.a > 0 ? pixel.color() : paint.withAlpha(0);
            pixel = behind.mixed(paint, cover).withAlpha(std::max(behind.a, cover));
        }
    }
}

TextureRef paintClouds() {
    constexpr int Puffs = 7;
    Texture sheet(CloudWidth, CloudHeight * CloudShapes);
    Dice dice(5);
    for (int shape = 0; shape < CloudShapes; ++shape) {
        for (float rowSize : {1.0f, 0.55f}) {
            for (int puff = 0; puff < Puffs; ++puff) {
                const float along = (static_cast<float>(puff) + dice.real(0.25f, 0.75f)) / Puffs;
                // The sine makes puffs large in the middle of the cloud and small towards its
                // ends.
                const float swell = std::sin(along * Pi) * dice.real(0.5f, 1) * rowSize;
                // With a swell of 1 the centre is at 60 and the radius is 62, so the top, at 122,
                // still fits into `CloudHeight`.
                const Vec2 centre{40 + along * (CloudWidth - 80), 16 + swell * swell * 44};
                paintPuff(sheet, shape * CloudHeight, centre, 20 + swell * 42);
            }
        }
    }
    return std::make_shared<Texture>(std::move(sheet));
}

Vec3 skyDirection(float yaw, float elevation) {
    return heading(yaw) * std::cos(glm::radians(elevation)) + AxisY * std::sin(glm::radians(elevation));
}

/// An upright quad in a direction from the eye, its half size given as shares of its distance.
Quad skyQuad(Vec3 direction, Vec3 facing, Vec2 half, Color color, TextureRef texture = nullptr,
             Rect part = {}) {
    // Looking almost straight up or down, the cross product would shrink to nothing and give no
    // direction, so a fixed axis stands in.
    const Vec3 across = std::abs(facing.y) > 0.999f ? AxisX : unit(glm::cross(AxisY, facing));
    const Vec3 right = across * half.x, up = glm::cross(facing, across) * half.y;
    const Vec2 low{part.x, part.y}, high = low + Vec2{part.width, part.height};
    return {{direction - right - up, direction + right - up, direction + right + up, direction - right + up},
            {low, Vec2{high.x, low.y}, high, Vec2{low.x, high.y}},
            color,
            std::move(texture)};
}

/// The same every night, each with its own share of the stars' brightness.
std::vector<std::pair<Quad, float>> placeStars() {
    std::vector<std::pair<Quad, float>> stars;
    Dice dice(11);
    for (int star = 0; star < Stars; ++star) {
        const float yaw = dice.real(0, 360);
        // Drawing the sine evenly, not the angle, spreads stars evenly over the sky instead of
        // crowding them overhead. They lie between about 3 and 72 degrees.
        const float elevation = glm::degrees(std::asin(dice.real(0.05f, 0.95f)));
        const float size = dice.real(0.0007f, 0.0016f);
        // Stars dim towards the horizon: at 3 degrees up, a quarter is left.
        const float alpha = dice.real(0.3f, 1) * clamp01(elevation / 12);
        const Vec3 direction = skyDirection(yaw, elevation);
        stars.emplace_back(skyQuad(direction, direction, Vec2{size}, rgb(StarColor)), alpha);
    }
    return stars;
}

/// 1 under a clear sky, 0 under an overcast one.
float clearness(const Sky& sky) {
    // Full up to a cover of 0.65, half at 0.775, none from 0.9.
    return clamp01((0.9f - sky.cloudCover) * 4);
}

}  // namespace

SkyPainter::SkyPainter(QuadPainter& quadPainter)
    : quadPainter_(quadPainter),
      gradient_(shaders::skyGradient()),
      disc_(paintDisc()),
      clouds_(paintClouds()),
      stars_(placeStars()) {}

void SkyPainter::draw(const View& view) {
    gl::setBlending(false);
    // The sky leaves no depth behind.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glUseProgram(gradient_);
    // The vertices need no buffer, but a core profile still wants a vertex array bound to draw.
    glBindVertexArray(noVertices_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    if (view.camera.orthographic) return;

    quads_.clear();
    addStars(*view.sky);
    addSun(*view.sky, Vec3{view.uniforms.towardsSun});
    // Only the camera's yaw is passed on, so clouds stay upright when it looks up or down.
    addClouds(*view.sky, view.uniforms.eye.w, heading(yawOf(view.camera.self().forward())));
    quadPainter_.drawDistant(view, quads_);
}

void SkyPainter::addStars(const Sky& sky) {
    // Stars come out only once darkness passes one half; at 0.75 they have half their brightness.
    const float brightness = clamp01(sky.darkness * 2 - 1) * clearness(sky);
    if (brightness <= 0) return;
    for (const auto& [quad, alpha] : stars_) {
        quads_.push_back(quad);
        quads_.back().color = rgb(StarColor, brightness * alpha);
    }
}

void SkyPainter::addSun(const Sky& sky, Vec3 direction) {
    if (direction.y <= 0) return;
    const Color color = rgb(0xfff6d6).mixed(rgb(0xdde6ff), sky.darkness).withAlpha(clearness(sky));
    quads_.push_back(skyQuad(direction, direction, Vec2{0.19f - 0.08f * sky.darkness}, color, disc_));
}

void SkyPainter::addClouds(const Sky& sky, float time, Vec3 facing) {
    constexpr float GoldenAngle = 137.508f;
    // A cover of 0.5 gives 40 clouds. With none, the loop is skipped and nothing is divided by
    // zero.
    const int count = static_cast<int>(clamp01(sky.cloudCover) * MostClouds);
    // Started afresh on each call, so that a cloud keeps its width factor from frame to frame.
    Dice dice(3);
    // Low clouds are far ones: small, hazy and slow.
    for (int cloud = 0; cloud < count; ++cloud) {
        const float height = (static_cast<float>(cloud) + 0.5f) / static_cast<float>(count);
        // Turning by the golden angle keeps clouds from lining up, however many there are.
        const float yaw = static_cast<float>(cloud) * GoldenAngle + time * CloudDrift * (0.5f + height);
        const float width = (0.07f + 0.1f * height) * dice.real(0.8f, 1.25f) * (0.7f + sky.cloudCover * 0.8f);
        // Picks a strip of the sheet: cloud 5 gets shape 1, which begins at 0.25.
        const Rect shape{0, static_cast<float>(cloud % CloudShapes) / CloudShapes, 1, 1.0f / CloudShapes};
        const Color color =
            sky.horizon.mixed(sky.clouds, 0.6f + 0.4f * height).withAlpha(0.7f + 0.3f * height);
        // Elevation runs from about 6 to 27 degrees and climbs faster higher up, so clouds gather
        // near the horizon; halfway is 13.25.
        const Vec3 direction = skyDirection(yaw, 6 + height * (8 + 13 * height));
        // Square to the view, so that their undersides stay level at the edges of the screen.
        quads_.push_back(
            skyQuad(direction, facing, {width, width * CloudHeight / CloudWidth}, color, clouds_, shape));
    }
}

}  // namespace platform
