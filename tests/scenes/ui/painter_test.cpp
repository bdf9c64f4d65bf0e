/*
 * Compares the painter's fills with a slow reference that asks the whole shape for its distance at
 * every pixel. Each case, from hand-made combinations to the icons, is painted both ways at two
 * sizes, one sharp and one blurred. The two pictures are then compared pixel by pixel, and the
 * test expects no differences beyond rounding.
 */
#include "scenes/ui/painter.h"

#include <gtest/gtest.h>

#include "scenes/ui/icons.h"

namespace roadshow::ui {
namespace {

/// What a fill gives on a clear picture when every pixel is worked out on its own, from the whole shape.
Texture paintedPixelByPixel(const Shape& shape, Color color, int width, int height, float blur) {
    Texture texture(width, height);
    // The picture is 2 units high whatever its size, with the origin in the middle, and is sampled
    // at pixel centres. At 72 by 64 a pixel is 0.03125 wide and the first centre lies at (-1.109,
    // -0.984).
    const float pixel = 2 / static_cast<float>(height);
    const Vec2 origin = (0.5f - Vec2{width, height} / 2.0f) * pixel;
    // Even an unblurred edge fades over 1.2 pixels. Cover is half on the outline, full from half a
    // fade inside and none from half a fade outside.
    const float fade = std::max(blur, pixel * 1.2f);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float coverage =
                glm::smoothstep(0.0f, 1.0f, 0.5f - shape.distance(origin + Vec2{x, y} * pixel) / fade);
            if (coverage > 0) texture.at(x, y) = color.withAlpha(color.a * coverage);
        }
    }
    return texture;
}

/// How many pixels differ by more than a step, in their cover or, where there is any, in their colour.
int differences(const Texture& painted, const Texture& expected) {
    int count = 0;
    // Both pictures must be the same size, since one index serves for both.
    for (std::size_t index = 0; index < painted.pixels.size(); ++index) {
        const platform::Pixel a = painted.pixels[index], b = expected.pixels[index];
        const auto near = [](int one, int other) { return std::abs(one - other) <= 1; };
        const bool seen = a.a > 0 || b.a > 0;
        // Colour is ignored only where both covers are 0. Covers of 0 and 1 are near enough to
        // each other, but the colours must then agree too.
        count += near(a.a, b.a) && (!seen || (near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b))) ? 0 : 1;
    }
    return count;
}

TEST(Painter, PaintsEveryShapeAsItsDistanceSaysWhereverItStridesOrPassesPartsOver) {
    struct Case {
        const char* name;
        Shape shape;
    };
    using namespace shape;
    // The last case is not a true distance: across its slanted sides it grows about 1.41 times too
    // fast. At (0.6, 0.6) it gives 0.6, though the diamond is only 0.42 away.
    std::vector<Case> cases{
        {"overlapping parts, one cut out",
         (circle({-0.4f, 0}, 0.5f) | box({0.5f, 0.1f}, {0.8f, 0.6f}, 0.1f)) - ring({0.1f, 0}, 0.3f, 0.1f)},
        {"shared, grown and outlined",
         (box({0, 0}, {1.4f, 1}, 0.2f) & circle({0.3f, 0}, 0.7f)).grown(0.05f).outline(0.1f)},
        {"turned, scaled, mirrored and paired",
         (stroke({{-0.6f, -0.5f}, {0.1f, 0.6f}, {0.7f, -0.2f}}, 0.12f) | star({0.4f, 0.3f}, 0.35f))
             .turned(35)
             .scaled(0.8f)
             .mirrored()
             .moved({0.15f, -0.1f})},
        {"paired arcs", arc({0.2f, -0.1f}, 0.6f, -40, 200, 0.15f).paired() |
                            polygon({{-0.9f, -0.9f}, {-0.5f, -0.8f}, {-0.7f, -0.4f}})},
        {"shrunk below nothing", circle({0, 0}, 0.3f).grown(-0.4f) | box({0.6f, 0.6f}, {0.2f, 0.2f})},
        {"of a function", Shape{[](Vec2 point) { return std::abs(point.x) + std::abs(point.y) - 0.6f; }} |
                              circle({0.8f, 0.5f}, 0.2f)},
    };
    for (int number = 1; number < static_cast<int>(Icon::Count); ++number)
        cases.push_back({"an icon", iconShape(static_cast<Icon>(number)).scaled(0.7f).moved({0.1f, 0.05f})});

    // Red, green and blue all differ, so channels that changed places would show.
    constexpr Color Paint = rgb(0x3366cc, 0.9f);
    for (const auto& [name, shape] : cases) {
        // The first size fades over 1.2 pixels, or 0.0375. In the second the blur of 0.3 outweighs
        // the 0.05 that 1.2 pixels make there.
        for (const auto& [width, height, blur] : {std::tuple{72, 64, 0.0f}, {40, 48, 0.3f}}) {
            const TextureRef painted = Painter{width, height}.fill(shape, Paint, blur).finish();
            EXPECT_EQ(differences(*painted, paintedPixelByPixel(shape, Paint, width, height, blur)), 0)
                << name << ", " << width << "x" << height << " blurred by " << blur;
        }
    }
}

}  // namespace
}  // namespace roadshow::ui
