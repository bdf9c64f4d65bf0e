/*
 * Runs the scenery effects in simulated time and checks what they leave on skies, materials,
 * lights and positions. Each test builds the objects its effect needs, lets frames or seconds
 * pass, then reads the result, often through references into live components. Run lengths sit just
 * before or after an expected change, so altering an effect's timing means altering them too.
 */
#include <set>

#include "platform/render/light.h"
#include "scenery/clay_effect.h"
#include "scenery/random_materials.h"
#include "scenery/shadow_play.h"
#include "scenery/visual_effects.h"
#include "scenery/weather.h"
#include "scenery_fixture.h"

namespace roadshow {

using platform::makeMaterial;
using platform::Severity;
using platform::Shadows;
using platform::sky;
using platform::Sky;

namespace {

// Gives the weather four distinct skies, a hidden rain object and a camera, so that the sky on
// show can be told by its index.
class Weather : public SceneryTest {
protected:
    Weather() {
        for (int count = 0; count < 4; ++count) weather.skyboxes.push_back(std::make_shared<Sky>());
        weather.rain = Object::create().hide();
        weather.cam = Object::create();
    }

    /// Which of the four skies shows; 4 for none of them.
    long shown() const { return std::ranges::find(weather.skyboxes, sky()) - weather.skyboxes.begin(); }

    // Initialised before the constructor's body runs, which is why the body can already fill it
    // in.
    daynightrain& weather = add<daynightrain>();
};

TEST_F(Weather, ChangesOnTimeAndEachPeriodAlternatesWithRainToMatch) {
    run(99);
    EXPECT_EQ(shown(), 4);
    // Skies 0 and 1 make up one period, 2 and 3 the other; -1 means that none of the period has
    // shown yet.
    long lastOfPeriod[]{-1, -1};
    for (int change = 0; change < 20; ++change) {
        run(5);
        const long now = shown();
        // Must stop the test here: 4, for no sky, would index past the end of the array below.
        ASSERT_LT(now, 4);
        // If 2 was the last sky of its period, the next from that period must be 3, whatever the
        // other period showed in between.
        EXPECT_NE(std::exchange(lastOfPeriod[now / 2], now), now);
        EXPECT_EQ(weather.rain.shown(), now % 2 == 1);
        // With the 5 seconds above this makes 150 a turn, so each sky is seen shortly after it
        // comes and again shortly before it goes.
        run(145);
        EXPECT_EQ(shown(), now);
    }
}

TEST_F(Weather, StopsForGoodWhenRainIsDueWithTheCameraHidden) {
    weather.cam.hide();
    run(500);
    const long last = shown();
    EXPECT_EQ(last % 2, 0);
    weather.cam.show();
    // The least and the greatest index both equal `last`, so showing the camera again does not
    // restart the changes.
    EXPECT_EQ(extremes(500, [&] { return shown(); }), Vec2(last));
    EXPECT_FALSE(weather.rain.shown());
}

using SceneryEffects = SceneryTest;

TEST_F(SceneryEffects, RandomMaterialsChangeOnlyTheirSlot) {
    const MaterialRef plain = makeMaterial();
    auto& sign = add<randomize_by_num>();
    auto& shirt = add<randomize_color>();
    sign.no = 1;
    sign.array = shirt.array = {makeMaterial(), makeMaterial(), makeMaterial()};
    // Refers to the renderer's own list, not a copy, so the loop below sees each change.
    const auto& signSlots = sign.self().add<MeshRenderer>().materials = {plain, plain};
    const auto& shirtSlots = shirt.self().add<MeshRenderer>().materials = {plain};
    std::set<MaterialRef> signs, shirts;
    for (int second = 0; second < 30; ++second) {
        run(1);
        signs.insert(signSlots[1]);
        shirts.insert(shirtSlots[0]);
    }
    // The sign must go through all three materials in thirty seconds, while the shirt keeps the
    // one it picked.
    EXPECT_EQ(signs, std::set(sign.array.begin(), sign.array.end()));
    EXPECT_EQ(signSlots[0], plain);
    EXPECT_EQ(shirts.size(), 1u);
    EXPECT_FALSE(shirts.contains(plain));
}

TEST_F(SceneryEffects, AnEmptyListOfMaterialsFailsOnceAndChangesNothing) {
    const MaterialRef plain = makeMaterial();
    const auto& renderer = prop<randomize_color_everysec>().add<MeshRenderer>(nullptr, plain);
    run(3);
    EXPECT_EQ(renderer.materials[0], plain);
    // One drop in three seconds: the effect does not fail again each second.
    expectedDrops = 1;
}

TEST_F(SceneryEffects, ClayHandsItsShaderTheSharedSettingsAndTheChosenCell) {
    auto& bare = add<Clay_Shader>();
    frames();
    EXPECT_EQ(bare.onImage(), nullptr);

    platform::resources::addShader(Clay_Shader::ShaderName, std::make_shared<platform::Shader>());
    auto& clay = add<Clay_Shader>();
    // The dot size is set on another instance, yet `clay` must hand over 3, so the setting is
    // shared between them.
    add<Clay_Shader>().DotSize = 3;
    // Fractions are tried because the choice is a float; -1 and 9, just outside 0 to 8, both give
    // cell (0, 0).
    const std::pair<float, Vec2> cells[]{
        {0, {0.75f, 0.5f}}, {2.5f, {0.25f, 0.25f}}, {3.5f, {0.75f, 0.25f}}, {8, {0.75f, 0}}, {9, {0, 0}},
        {-1, {0, 0}}};
    for (const auto& [background, cell] : cells) {
        clay.Background = background;
        frames();
        const auto& numbers = clay.onImage()->numbers;
        EXPECT_EQ(Vec2(numbers.at("_BackGroundX"), numbers.at("_BackGroundY")), cell) << background;
        EXPECT_EQ(numbers.at("_DotSize"), 3);
    }
    clay.TimeX = 99.99f;
    EXPECT_EQ(clay.onImage()->numbers.at("_TimeX"), 0);
}

TEST_F(SceneryEffects, TheFadeReloadsTheSceneOnceItIsBlack) {
    scene::define(7, {[] { add<FadeToBlack>("Fade"); }});
    scene::load(7);
    run(6);
    find("Fade").get<FadeToBlack>().fadeToReset = true;
    run(4.8f);
    // The only load so far is the one above: 4.8 seconds after the request the fade is still under
    // way.
    EXPECT_EQ(scene::loadCount(), 1);
    run(6);
    EXPECT_EQ(scene::loadCount(), 2);
}

TEST_F(SceneryEffects, ALightBlinksUntilHiddenAndItsShadowsSwitch) {
    Light& light = prop<misc_toogleshadows>().add<Light>();
    auto& blinker = add<lightseffect>();
    blinker.lig = light.self();
    for (const bool lit : {false, true, false}) {
        run(1.1f);
        EXPECT_EQ(light.enabled(), lit);
    }
    // The last blink left the light off. Were the blinker still running after being hidden and
    // shown, the next 1.1 seconds would light it again.
    blinker.self().hide().show();
    run(1.1f);
    EXPECT_FALSE(light.enabled());

    light.shadows = Shadows::Hard;
    // From hard, the first toggle gives none and the second gives soft, not hard again.
    for (const Shadows next : {Shadows::None, Shadows::Soft}) {
        light.self().send("Toggle");
        EXPECT_EQ(light.shadows, next);
    }
}

TEST_F(SceneryEffects, ATextureCatchesUpWhenItsRendererComesBack) {
    auto& belt = add<repeattex>();
    belt.scrollSpeed = 0.5f;
    auto& renderer = belt.self().add<MeshRenderer>(nullptr, makeMaterial());
    renderer.setEnabled(false);
    run(2);
    EXPECT_EQ(renderer.materials[0]->textureOffset.x, 0);
    renderer.setEnabled(true);
    run(1);
    // Three seconds at 0.5 make 1.5, so the two seconds with the renderer off count as well.
    EXPECT_NEAR(renderer.materials[0]->textureOffset.x, -1.5f, 1e-3);
}

TEST_F(SceneryEffects, AFollowerWarnsUntilThereIsALightAndThenPointsAtIt) {
    // Shared with the log's callback, which may outlive this test's local variables.
    auto warnings = std::make_shared<int>();
    platform::redirectLog(
        [warnings](Severity severity, const std::string&) { *warnings += severity == Severity::Warning; });
    const Object shadow = prop<SmoothShadowFollow>().setPosition({1, 1, 0}).addChild("smooth");
    frames(2);
    Object::create("2DLight").setPosition({4, 5, 0});
    frames(2);
    EXPECT_EQ(*warnings, 2);
    // From (1, 1) to (4, 5) is (3, 4), of length 5, hence (0.6, 0.8).
    EXPECT_TRUE(isNear(shadow.up(), {0.6f, 0.8f, 0}));
}

TEST_F(SceneryEffects, CastersFallAndComeBackClearOfTheLight) {
    Template{[] { return Object::create("square"); }}.spawn();
    const Object line = Object::create("line");
    auto& spawner = add<SpawnCasters>();
    frames();
    EXPECT_TRUE(isNear(line.position(), {0, -0.9f, 0}));
    run(3);
    ASSERT_EQ(spawner.casters.size(), 7u);
    for (Object caster : spawner.casters) {
        // Taking the absolute value covers both sides at once: a caster stays 12 to 27 from the
        // middle throughout its fall.
        const Vec2 lanes = extremes(10, [&] { return std::abs(caster.position().x); });
        EXPECT_GE(lanes.x, 12);
        EXPECT_LE(lanes.y, 27);
    }
    const Vec2 heights = extremes(5, [&] { return line.position().y; });
    // The line moves 0.9 a frame, so it can pass -30 by up to one step, to -30.9, before it
    // returns to 40.
    EXPECT_NEAR(heights.x, -30.45f, 0.45f);
    EXPECT_EQ(heights.y, 40);
}

}  // namespace
}  // namespace roadshow
