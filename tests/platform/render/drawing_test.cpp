/*
 * Renders small scenes offscreen and compares single pixels of the captured picture with the
 * colours they should have. Most tests place squares with addSquare, then ask shows or seenAt,
 * which draw a frame, project a world point through the fixture's camera and read the pixel there.
 * A change to an object, light, camera or sky therefore shows up in the next such call, and the
 * order of changes and checks within a test matters. The Vertex test needs no picture, and the
 * Display test at the end makes its own worlds around a single display.
 */
#include "platform/render/camera.h"
#include "platform/render/drawing/view.h"
#include "platform/render/image_effect.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "platform/render/sky.h"
#include "platform/window/display.h"
#include "platform/window/screen.h"
#include "tests/support/world_test.h"

using namespace platform;

namespace {

constexpr Color Blue{0, 0, 1};

/// A square of side 2 that faces -z.
MeshRef square(float glow = 0) {
    // The two triangles share the diagonal from corner 0 to corner 2. Seen from the -z side the
    // corners run clockwise, which is the winding that the tests expect to be the front.
    Mesh mesh{{}, {{0, 1, 2, 0, 2, 3}}};
    // The texture coordinates map -1 to 0 and 1 to 1, so the lower left corner has uv (0, 0).
    for (Vec2 corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, 1}, Vec2{1, -1}})
        mesh.vertices.push_back(
            {.position = {corner, 0}, .normal = -AxisZ, .glow = glow, .uv = corner * 0.5f + 0.5f});
    return std::make_shared<Mesh>(mesh);
}

// Gives the square a mesh of its own, so a test may swap or change it without touching other
// squares. Squares that are to share a material need it assigned afterwards, as the batching test
// does.
MeshRenderer& addSquare(Vec3 position, Material material) {
    return Object::create().setPosition(position).add<MeshRenderer>(square(), makeMaterial(material));
}

// Unlit, so the pixel shows the material's colour itself and can be compared without working out
// any light.
Material plain(Color color, Blend blend = Blend::Opaque) {
    return {.color = color, .blend = blend, .lit = false};
}

// Puts the square's corners through its object's pose and hands them over as one quad. The colour,
// texture and edge come from the public quad, which a test may alter between frames.
class Patch final : public QuadRenderer {
public:
    explicit Patch(Color color) { quad.color = color; }

    void addQuads(std::vector<Quad>& quads, const Camera&) const override {
        // Places a copy, so the member keeps the settings of the test and takes on no corners from
        // an earlier frame.
        Quad& placed = quads.emplace_back(quad);
        for (std::size_t corner = 0; corner < 4; ++corner) {
            placed.corners[corner] = self().toWorld(square()->vertices[corner].position);
            placed.uvs[corner] = square()->vertices[corner].uv;
        }
    }

    Quad quad;
};

// Hands out a pointer to its own material, so a test can change the shader and its inputs in place
// while the effect stays on the camera.
struct Effect final : ImageEffect {
    const EffectMaterial* onImage() override { return &material; }

    EffectMaterial material;
};

/// A camera at the origin that looks along z into blackness.
class Drawing : public WorldTest {
protected:
    Drawing() {
        // The middle of the picture is at (80, 60), which the test of screen positions relies on.
        screen().setWindowed(160, 120);
        // A camera left as it is made shows the sky, as the Display test at the end expects. With
        // a plain backdrop, a pixel that nothing covers reads black.
        camera.backdrop = Camera::Backdrop::Color;
    }

    // Draws first, so that both the projection and the captured pixel reflect what the test has
    // just changed. The point must lie in front of the camera and within the picture. The pixel
    // shows whatever is nearest along that line, not necessarily something at the point itself.
    Color seenAt(Vec3 point) {
        frames();
        const glm::ivec2 pixel{camera.worldToScreen(point).value()};
        return display.capture().at(pixel.x, pixel.y).color();
    }

    // The default point lies on the camera's axis, so while the camera stands at the origin it
    // means the middle of the picture, at whatever depth the surface is.
    testing::AssertionResult shows(Color expected, Vec3 point = AxisZ) {
        const Color seen = seenAt(point);
        // The distance takes in the three channels together and leaves out alpha. 0.04 is about 10
        // steps of 255 in one channel, enough for rounding but far less than the differences
        // between the colours compared.
        if (glm::distance(Vec3{seen.r, seen.g, seen.b}, Vec3{expected.r, expected.g, expected.b}) < 0.04f)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "it shows " << seen.r << ", " << seen.g << ", " << seen.b;
    }

    // Members are built in the order of declaration: the display exists before the camera, and
    // both before the constructor's body sets the window's size.
    Display display{Display::Kind::Offscreen};
    Camera& camera = Object::create().add<Camera>();
};

TEST(Vertex, KeepsItsFacingAndGlowToWithinAHundredthAndWithinTheirRange) {
    EXPECT_EQ(Vec3{Facing{}}, AxisY);
    // The zero vector has no direction, yet it must come back as nearly zero and not as some
    // default way.
    for (const Vec3 way : {-AxisZ, unit(Vec3{1, -2, 3}), unit(Vec3{-0.3f, 0.1f, -0.95f}), Vec3{0}}) {
        const Vec3 kept = Facing{way};
        EXPECT_LT(glm::distance(kept, way), 0.01f) << way.x << ' ' << way.y << ' ' << way.z;
    }
    // What a sum of ways makes a little longer than 1 is held at the edge, not wrapped round.
    EXPECT_EQ((Vec3{Facing{Vec3{1.2f, -1.5f, 0}}}), (Vec3{1, -1, 0}));

    // 1.5 and -0.2 lie outside the range and are held at its ends, 1 and 0.
    for (const auto& [given, kept] : {std::pair{0.3f, 0.3f}, {1.0f, 1.0f}, {1.5f, 1.0f}, {-0.2f, 0.0f}})
        EXPECT_NEAR(Share{given}, kept, 0.005f) << given;
}

TEST_F(Drawing, ThingsAppearWhereTheCameraSaysAndFromTheFrontOnly) {
    const Vec3 place{3, 2, 10};
    MeshRenderer& shape = addSquare(place, plain(colors::Red));
    EXPECT_TRUE(shows(colors::Red, place));
    // The mirrored place must stay empty, which would fail if left and right were swapped.
    EXPECT_TRUE(shows(colors::Black, {-3, 2, 10}));
    const Vec2 onScreen = *camera.worldToScreen(place);
    // The place is to the right of the axis and above it, so both coordinates exceed those of the
    // middle: x grows to the right and y upwards.
    EXPECT_GT(onScreen.x, 80);
    EXPECT_GT(onScreen.y, 60);
    // The ray must undo the projection, leading from the screen position back towards the place.
    // Behind the camera there is no screen position at all.
    EXPECT_LT(glm::distance(camera.rayThrough(onScreen).direction, unit(place)), 1e-4f);
    EXPECT_FALSE(camera.worldToScreen(-place));

    // A negative scale reverses the winding of the triangles, and the renderer has to allow for
    // that, or the front would vanish. The half turn that follows shows the back, which appears
    // only once the material is two-sided. A scale of zero leaves no area to draw.
    shape.self().setLocalScale({-1, 1, 1});
    EXPECT_TRUE(shows(colors::Red, place));
    shape.self().setEuler({0, 180, 0});
    EXPECT_TRUE(shows(colors::Black, place));
    shape.materials[0]->twoSided = true;
    EXPECT_TRUE(shows(colors::Red, place));
    shape.self().setLocalScale(0);
    EXPECT_TRUE(shows(colors::Black, place));
}

// Small moving meshes that share a material are drawn together, each where it is in this frame.
TEST_F(Drawing, SmallMovingThingsThatShareAMaterialAreEachDrawnWhereTheyAre) {
    const MaterialRef red = makeMaterial(plain(colors::Red));
    MeshRenderer& left = Object::create().setPosition({-2, 0, 10}).add<MeshRenderer>(square(), red);
    // Mirrored, so things with opposite windings share one material and both must still show their
    // fronts.
    Object::create().setPosition({2, 0, 10}).setLocalScale({-1, 1, 1}).add<MeshRenderer>(square(), red);
    EXPECT_TRUE(shows(colors::Red, {-2, 0, 10}));
    EXPECT_TRUE(shows(colors::Red, {2, 0, 10}));
    EXPECT_TRUE(shows(colors::Black, {0, 0, 10}));

    // At y = 3 the square spans 2 to 4, so its old place at y = 0 must turn black at once while
    // its neighbour stays.
    left.self().setPosition({-2, 3, 10});
    EXPECT_TRUE(shows(colors::Black, {-2, 0, 10}));
    EXPECT_TRUE(shows(colors::Red, {-2, 3, 10}));
    EXPECT_TRUE(shows(colors::Red, {2, 0, 10}));
}

TEST_F(Drawing, TheSunCastsShadowsInEachMode) {
    // A turn of 45 degrees makes the light go as far along x as along z. The caster at (-4, 0, 10)
    // is 4 in front of the wall at z = 14, so its shadow falls around x = 0, from -1 to 1.
    Light& sun = Object::create().setEuler({0, 45, 0}).add<Light>();
    sun.kind = Light::Kind::Sun;
    addSquare({0, 0, 14}, {.color = rgb(0x999999)}).self().setLocalScale(10);
    MeshRenderer& caster = addSquare({-4, 0, 10}, {});
    // Measured while the sun has its default shadows, as the brightness that the later checks
    // compare with.
    const Color sunlit = seenAt({0, 0, 14});

    for (Shadows mode : {Shadows::Hard, Shadows::Soft}) {
        sun.shadows = mode;
        EXPECT_LT(seenAt({0, 0, 14}).r, sunlit.r - 0.15f);
        // x = 3 is outside the shadow's span of -1 to 1, so it must keep the full light in both
        // modes.
        EXPECT_TRUE(shows(sunlit, {3, 0, 14}));
    }
    caster.castsShadow = false;
    EXPECT_TRUE(shows(sunlit));
}

// The shadows of fixed things are drawn once and kept while the map stays put; those of the rest, each frame.
TEST_F(Drawing, KeptShadowsOfFixedThingsGoWithThemWhileOthersFollowWhatCastsThem) {
    Light& sun = Object::create().setEuler({0, 45, 0}).add<Light>();
    sun.kind = Light::Kind::Sun;
    sun.shadows = Shadows::Hard;
    addSquare({0, 0, 14}, {.color = rgb(0x999999)}).self().setLocalScale(10);
    // The light has no slant in y, so a shadow falls at its caster's height. Casters at y = 0, 3
    // and -3 darken 2 high stretches of the wall that do not overlap, and each point tells of one
    // caster alone.
    const Vec3 fixedShadow{0, 0, 14}, oldShadow{0, 3, 14}, newShadow{0, -3, 14};
    // Taken before there are casters, and at x = 4, which their shadows do not reach either.
    const float sunlit = seenAt({4, 0, 14}).r;
    const auto shaded = [&](Vec3 point) { return seenAt(point).r < sunlit - 0.15f; };

    MeshRenderer& still = addSquare({-4, 0, 10}, {});
    still.fixed = true;
    MeshRenderer& moving = addSquare({-4, 3, 10}, {});
    EXPECT_TRUE(shaded(fixedShadow));
    EXPECT_TRUE(shaded(oldShadow));

    moving.self().setPosition({-4, -3, 10});
    EXPECT_TRUE(shaded(newShadow));
    EXPECT_FALSE(shaded(oldShadow));
    EXPECT_TRUE(shaded(fixedShadow));

    // The map follows the camera by steps, while the map of fixed things stays where it was drawn.
    camera.self().setPosition({8, 0, 0});
    // Each check draws a frame of its own, so the loop watches the shadow over several frames
    // after the move. The point 3 to the side would go dark if the kept map were used with the
    // wrong offset.
    for (int frame = 0; frame < 4; ++frame) {
        EXPECT_TRUE(shaded(fixedShadow)) << frame;
        EXPECT_FALSE(shaded(fixedShadow + Vec3{3, 0, 0})) << frame;
    }

    // Losing a fixed caster must also remove its shadow from what was kept, without disturbing
    // that of the moving one.
    still.self().destroy();
    EXPECT_FALSE(shaded(fixedShadow));
    EXPECT_TRUE(shaded(newShadow));
}

TEST_F(Drawing, ASoftShadowFadesAcrossATexelOfItsMapWhereAHardOneSteps) {
    Light& sun = Object::create().setEuler({0, 45, 0}).add<Light>();
    sun.kind = Light::Kind::Sun;
    // A coarse map, whose texels span 0.3 m of the wall. The camera watches something at its feet, and the
    // finer map around that does not reach the wall.
    constexpr float Texel = 0.3f;
    // Solved for the distance: 1.1 times shadowDistance, spread over ShadowMapSize texels, gives
    // 0.3 m for each.
    sun.shadowDistance = Texel * ShadowMapSize / 1.1f;
    camera.focus = 0.5f;
    addSquare({0, 0, 14}, {.color = rgb(0x999999)}).self().setLocalScale(10);
    addSquare({-4, 0, 10}, {});

    // Across the shadow's right edge, near x = 1: how wide the band is where it is neither dark nor lit.
    const auto edgeIn = [&](Shadows mode) {
        sun.shadows = mode;
        const float shaded = seenAt({0, 0, 14}).r, sunlit = seenAt({3, 0, 14}).r;
        EXPECT_LT(shaded, sunlit - 0.15f);
        // Nothing is drawn between the last seenAt and this, so the scan reads the same picture
        // that gave the two levels.
        const Texture picture = display.capture();
        float band = 0;
        constexpr float Step = 0.02f;
        for (float x = 0; x < 2; x += Step) {
            const glm::ivec2 pixel{camera.worldToScreen({x, 0, 14}).value()};
            const float seen = picture.at(pixel.x, pixel.y).color().r;
            if (seen > shaded + 0.02f && seen < sunlit - 0.02f) band += Step;
        }
        return band;
    };
    const float soft = edgeIn(Shadows::Soft);
    // With texels of 0.3 m, the soft band has to be between 0.15 m and 0.9 m wide.
    EXPECT_GT(soft, 0.5f * Texel);
    EXPECT_LT(soft, 3 * Texel);
    EXPECT_LT(edgeIn(Shadows::Hard), soft / 2);

    // Watching the wall, the finer map holds it, whose texels are a few centimetres: the edge is as sharp as
    // the screen's pixels allow.
    camera.focus = 12;
    EXPECT_LT(edgeIn(Shadows::Soft), soft / 2);
}

TEST_F(Drawing, HeadlightsAndWindowsShineOnlyInTheDark) {
    addSquare({0, 0, 10}, {}).self().setLocalScale(20);
    // Stands in front of the wall with a glow of 1, where other squares have 0.
    addSquare({-4, 0, 9}, {}).mesh = square(1);
    Light& headlight = Object::create().add<Light>();
    headlight.kind = Light::Kind::Spot;
    headlight.coneAngle = 20;
    headlight.range = 40;
    headlight.onlyInTheDark = true;

    // Black ambient light leaves the headlight and the glow as the only sources, and without
    // darkness neither may show.
    setSky(std::make_shared<Sky>(Sky{.ambient = colors::Black}));
    EXPECT_TRUE(shows(colors::Black));
    EXPECT_TRUE(shows(colors::Black, {-4, 0, 9}));
    setSky(std::make_shared<Sky>(Sky{.ambient = colors::Black, .darkness = 1}));
    EXPECT_GT(seenAt(AxisZ).r, 0.5f);
    // This point is about 22 degrees off the headlight's axis, outside its cone even if 20 were
    // measured from the axis.
    EXPECT_TRUE(shows(colors::Black, {4, 0, 10}));
    EXPECT_TRUE(shows(colors::White, {-4, 0, 9}));
}

TEST_F(Drawing, FogAndDrawDistanceTakeFarThings) {
    // At 40 the square is halfway from 20 to 60, so half of its red gives way to the fog's blue.
    // Zenith and horizon are alike, which makes the fog's colour the same in each direction.
    setSky(std::make_shared<Sky>(Sky{.zenith = Blue, .horizon = Blue, .fogStart = 20, .fogEnd = 60}));
    MeshRenderer& shape = addSquare({0, 0, 40}, plain(colors::Red));
    EXPECT_TRUE(shows({0.5f, 0, 0.5f}));
    shape.drawDistance = 30;
    // Past the draw distance the camera's black backdrop shows, untouched by the fog.
    EXPECT_TRUE(shows(colors::Black));
}

TEST_F(Drawing, AVastSurfaceIsClearNearbyThoughItsCornersAreInTheFog) {
    setSky(std::make_shared<Sky>(Sky{.zenith = Blue, .horizon = Blue, .fogStart = 50, .fogEnd = 200}));
    Mesh vast = *square();
    // The corners are now some 700 away, far past the end of the fog, while the middle of the view
    // meets the surface at 10. Fog worked out at the corners and spread between them would turn it
    // blue.
    for (Vertex& vertex : vast.vertices) vertex.position *= 500;
    addSquare({17, 9, 10}, plain(colors::Red)).mesh = std::make_shared<Mesh>(vast);
    EXPECT_TRUE(shows(colors::Red));
}

TEST_F(Drawing, EachSurfaceGetsTheLampsThatReachIt) {
    setSky(std::make_shared<Sky>(Sky{.ambient = colors::Black}));
    // The lamps stand 1 in front of their own squares and about 5.1 from the centre of the next,
    // beyond their range of 3.
    const std::pair<Vec3, Color> lamps[] = {
        {{-5, 0, 10}, colors::Red}, {{0, 0, 10}, colors::Green}, {{5, 0, 10}, Blue}};
    for (const auto& [place, color] : lamps) {
        addSquare(place, {});
        Light& lamp = Object::create().setPosition(place - AxisZ).add<Light>();
        lamp.color = color;
        lamp.range = 3;
        lamp.intensity = 2;
    }
    for (const auto& [place, color] : lamps) EXPECT_TRUE(shows(color, place));
    // One wide surface now covers the three squares. It is reached by all three lamps, yet must
    // show each one's colour in its own place.
    addSquare({0, 0, 9.9f}, {}).self().setLocalScale(10);
    for (const auto& [place, color] : lamps) EXPECT_TRUE(shows(color, place));
}

TEST_F(Drawing, BatchedSceneryFollowsWhatHappensToItsMembers) {
    MeshRenderer& first = addSquare({2, 0, 10}, plain(colors::Red));
    MeshRenderer& second = addSquare({5, 0, 10}, {});
    // Sharing the material lets one change of colour reach both squares, and the mirrored scale
    // gives the second the opposite winding.
    second.materials = first.materials;
    second.self().setLocalScale({-1, 1, 1});
    first.fixed = second.fixed = true;
    EXPECT_TRUE(shows(colors::Red, {2, 0, 10}));

    // The colour changes and a member goes in the same frame. The checks then bring that member
    // back, destroy the other and move a square that is marked as fixed; none of it may leave an
    // old picture behind.
    first.materials[0]->color = Blue;
    first.self().hide();
    EXPECT_TRUE(shows(colors::Black, {2, 0, 10}));
    EXPECT_TRUE(shows(Blue, {5, 0, 10}));
    first.self().show();
    second.self().destroy();
    EXPECT_TRUE(shows(Blue, {2, 0, 10}));
    EXPECT_TRUE(shows(colors::Black, {5, 0, 10}));
    first.self().setPosition({-3, 0, 10});
    EXPECT_TRUE(shows(colors::Black, {2, 0, 10}));
    EXPECT_TRUE(shows(Blue, {-3, 0, 10}));
}

TEST_F(Drawing, SceneryIsThereAtOnceHoweverMuchWaitsToBeMerged) {
    Mesh heavy = *square();
    // No triangle uses the added vertices. They only make the meshes heavy: 60 of them hold
    // 120,000 vertices.
    heavy.vertices.resize(2000, heavy.vertices[0]);
    const MeshRef mesh = std::make_shared<Mesh>(heavy);
    EXPECT_TRUE(shows(colors::Black));
    for (int index = 0; index < 60; ++index) {
        // The first 59 pile up at the left and the last stands alone at the right, so the check
        // looks at the one that was added after the rest.
        MeshRenderer& shape = addSquare({index < 59 ? -6 : 6, 0, 20}, plain(colors::Red));
        shape.mesh = mesh;
        shape.fixed = true;
    }
    EXPECT_TRUE(shows(colors::Red, {6, 0, 20}));
}

TEST_F(Drawing, CamerasStackByDepthAndSeeTheirOwnLayers) {
    addSquare({0, 0, 5}, plain(colors::Red)).self().setLocalScale(5);
    // Ten times as far as the red square, so green in the middle means that the inset's picture
    // lies over the first one, whatever the depths.
    addSquare({0, 0, 50}, plain(colors::Green)).self().setLayer(Layer::Inset);
    Camera& inset = Object::create().add<Camera>();
    inset.layers = maskOf(Layer::Inset);
    inset.orthographic = true;
    // Without a backdrop, the first camera's picture stays wherever the inset draws nothing, and
    // the inset does not count as the main camera.
    inset.backdrop = Camera::Backdrop::None;
    EXPECT_TRUE(shows(colors::Green));
    EXPECT_TRUE(shows(colors::Red, {2, 0, 5}));
    EXPECT_EQ(&Camera::main(), &camera);

    inset.backdrop = Camera::Backdrop::Color;
    inset.color = Blue;
    EXPECT_TRUE(shows(Blue, {2, 0, 5}));
    EXPECT_EQ(&Camera::main(), &inset);
    // A lower depth draws the inset first, so the other camera's picture covers it.
    inset.depth = -1;
    EXPECT_TRUE(shows(colors::Red));
}

// Created from near to far, the reverse of the order needed. Opaque blue hides the white behind
// it, green adds up to (0, 1, 1), and half red over that gives (0.5, 0.5, 0.5).
TEST_F(Drawing, ClearSurfacesBlendFromFarToNear) {
    addSquare({0, 0, 5}, plain(colors::Red.withAlpha(0.5f), Blend::Transparent));
    addSquare({0, 0, 7}, plain(colors::Green, Blend::Additive));
    addSquare({0, 0, 9}, plain(Blue));
    addSquare({0, 0, 11}, plain(colors::White, Blend::Transparent));
    EXPECT_TRUE(shows({0.5f, 0.5f, 0.5f}));
}

TEST_F(Drawing, QuadsAreOrderedByDistanceThenAgeAndHiddenByMeshes) {
    const Object older = Object::create().setPosition({0, 0, 5});
    older.add<Patch>(colors::Red);
    Object::create().setPosition({0, 0, 5}).add<Patch>(colors::Green);
    Object::create().setPosition({0, 0, 6}).add<Patch>(Blue);
    // Blue is the youngest but farther away, so distance counts first; at equal distance the
    // younger green covers the red. Hiding and showing the older one must not make it younger.
    EXPECT_TRUE(shows(colors::Green));
    older.hide().show();
    EXPECT_TRUE(shows(colors::Green));
    addSquare({0, 0, 4}, plain(colors::White));
    EXPECT_TRUE(shows(colors::White));
}

TEST_F(Drawing, TexturesStandUprightAndScrollAndGlyphsAreCutAtTheirEdge) {
    Texture halves(4, 4, colors::Red);
    // The first 8 of 16 pixels are the two lower rows. The point at y = -0.5 has v = 0.25 and
    // reads blue; the offset of 0.5 moves it to 0.75, which is red.
    std::fill_n(halves.pixels.begin(), 8, Blue);
    halves.repeats = true;
    MeshRenderer& shape = addSquare({0, 0, 4}, {.texture = std::make_shared<Texture>(halves), .lit = false});
    EXPECT_TRUE(shows(Blue, {0, -0.5f, 4}));
    shape.materials[0]->textureOffset = {0, 0.5f};
    EXPECT_TRUE(shows(colors::Red, {0, -0.5f, 4}));

    shape.setEnabled(false);
    Quad& glyph = shape.self().add<Patch>(colors::Green).quad;
    // An alpha of 0.4 is above the edge of 0.3, so the glyph appears in full colour and not at 40
    // percent. With the edge at 0.5 it disappears.
    glyph.texture = std::make_shared<Texture>(4, 4, colors::White.withAlpha(0.4f));
    glyph.edge = 0.3f;
    EXPECT_TRUE(shows(colors::Green));
    glyph.edge = 0.5f;
    EXPECT_TRUE(shows(colors::Black));
}

TEST_F(Drawing, AnEffectReworksThePictureAndAFaultyOneLeavesItAlone) {
    // Off the middle, so an effect that turned the picture upside down would miss it.
    addSquare({0, 2, 6}, plain(colors::Red));
    EffectMaterial& material = camera.self().add<Effect>().material;
    material.numbers["gain"] = 0.5f;
    material.textures["extra"] = std::make_shared<Texture>(1, 1, Blue);
    // Red (1, 0, 0) read as grb becomes (0, 1, 0); halved and with blue added, it gives (0, 0.5,
    // 1).
    material.shader = std::make_shared<Shader>(Shader{R"(
        in vec2 uv; out vec4 result; uniform sampler2D _MainTex, extra; uniform float gain;
        void main() { result = texture(_MainTex, uv).grba * gain + texture(extra, uv); })"});
    EXPECT_TRUE(shows({0, 0.5f, 1}, {0, 2, 6}));

    int complaints = 0;
    redirectLog([&](Severity, const std::string&) { ++complaints; });
    material.shader = std::make_shared<Shader>(Shader{"nonsense"});
    EXPECT_TRUE(shows(colors::Red, {0, 2, 6}));
    EXPECT_TRUE(shows(colors::Black));
    // Several frames were drawn with the faulty shader, but it may be reported only once.
    EXPECT_EQ(complaints, 1);
}

TEST(Display, OutlivesWorldsOfDifferentSizes) {
    Display display(Display::Kind::Offscreen);
    for (const auto& [width, color] : {std::pair{64, colors::Red}, std::pair{96, Blue}}) {
        World world;
        screen().setWindowed(width, 48);
        Object::create().add<Camera>();
        addSquare({0, 0, 5}, plain(color)).fixed = true;
        world.frame(0.1f);
        const Texture picture = display.capture();
        // Stops here if the size is wrong, before pixels are read at positions that depend on it.
        ASSERT_EQ(picture.width, width);
        EXPECT_EQ(picture.at(width / 2, 24), Pixel{color});
        EXPECT_EQ(picture.at(0, 0), Pixel{sky()->horizon});
    }
}

}  // namespace
