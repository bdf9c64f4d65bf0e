/*
 * Puts sprites, texts and a minimap into an overlay and checks their geometry, mostly as the quads
 * they add for a camera. The fixture's helper runs a frame before it collects the quads, so
 * changes made just before the call are included.
 */
#include "platform/render/camera.h"
#include "platform/ui/minimap.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "tests/support/near.h"
#include "tests/support/overlay_test.h"

namespace platform {
namespace {

class Quads : public OverlayTest {
protected:
    std::vector<Quad> of(const QuadRenderer& renderer) {
        frames();
        std::vector<Quad> quads;
        renderer.addQuads(quads, *Camera::all().back());
        return quads;
    }
};

TEST_F(Quads, AStretchedSpriteKeepsItsCornersAndIsCutByItsClip) {
    auto& sprite = root.addChild().add<Sprite>();
    sprite.frames = {{.border = 0.25f}};
    sprite.size = {10, 4};
    sprite.corner = 1;
    EXPECT_EQ(of(sprite).size(), 9U);

    // Leaves x from -5 to -2. The right column goes, and the middle one, from -4 to 4, keeps a
    // quarter, so its u range of 0.25 to 0.75 ends at 0.25 + 0.5 / 4 = 0.375.
    sprite.setClipWidth(0.3f);
    const auto quads = of(sprite);
    ASSERT_EQ(quads.size(), 6U);
    EXPECT_TRUE(isNear(quads.front().corners[2], {-4, -1, 0}));
    EXPECT_TRUE(isNear(quads.back().corners[2], {-2, 2, 0}));
    EXPECT_FLOAT_EQ(quads.back().uvs[2].x, 0.375f);

    sprite.setClipWidth(-1);
    EXPECT_TRUE(of(sprite).empty());
}

TEST_F(Quads, TextWrapsAtSpacesAndWithinWordsThatAreTooLong) {
    auto& text = root.addChild().add<Text>();
    text.size = 1;
    text.text = "wheel";
    const float word = text.extent().x;
    // Room for one word but not for two. At size 1 the height counts the lines, and the space at a
    // break must not add to the width.
    text.wrapWidth = word * 1.3f;
    text.text = "wheel wheel\nwheel";
    EXPECT_NEAR(text.extent().x, word, 0.02f);
    EXPECT_EQ(text.extent().y, 3);
    text.text = "wheelwheel";
    EXPECT_EQ(text.extent().y, 2);
    EXPECT_LE(text.extent().x, text.wrapWidth);
}

TEST_F(Quads, TextHasAGlyphForEachCharacterAndSurvivesBrokenBytes) {
    auto& text = root.addChild().add<Text>();
    // The space draws nothing, so four characters give three quads, however many bytes each takes.
    text.text = "né €";
    EXPECT_EQ(of(text).size(), 3U);
    // A three-byte sequence cut after two bytes must give one glyph.
    text.text = "a\xe2\x82";
    EXPECT_EQ(of(text).size(), 2U);
}

TEST_F(Quads, TheMinimapTurnsWithItsTargetAndKeepsWithinItsRim) {
    auto& map = root.addChild().add<Minimap>();
    // Facing +x turns the road upright on the map and brings -z to the right.
    map.target = Object::create().setEuler({0, 90, 0});
    map.strokes = {{.points = {{-900, 0, 0}, {900, 0, 0}}, .width = 40, .color = colors::Red}};
    // Far outside the map, so the icon is held at 0.9 of the radius, while the road is cut at the
    // rim.
    Object::create().setPosition({0, 0, -5000}).add<MapIcon>().color = colors::Green;

    Vec3 roadReach{0};
    Vec3 icon{0};
    for (const Quad& quad : of(map)) {
        if (quad.color == Pixel{colors::Green}) icon = (quad.corners[0] + quad.corners[2]) / 2.0f;
        if (quad.color != Pixel{colors::Red}) continue;
        for (const Vec3 corner : quad.corners) roadReach = glm::max(roadReach, glm::abs(corner));
    }
    EXPECT_NEAR(roadReach.y, map.radius, 0.02f);
    EXPECT_LT(roadReach.x, map.radius / 3);
    EXPECT_TRUE(isNear(icon, {0.9f * map.radius, 0, 0}, 0.1f));
}

}  // namespace
}  // namespace platform
