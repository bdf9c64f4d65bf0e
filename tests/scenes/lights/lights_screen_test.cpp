/*
 * Starts the complete screen, checks the direction of its shadows and then leaves it through the
 * menu button with a simulated touch.
 */
#include "core/state/game_manager.h"
#include "platform/render/camera.h"
#include "scenery/shadow_play.h"
#include "scenes/catalogue.h"
#include "scenes/lights/flat_shadow.h"
#include "tests/support/overlay_test.h"

namespace roadshow {

using platform::Quad;

namespace {

using LightsScreen = OverlayTest;

TEST_F(LightsScreen, EveryCasterThrowsItsShadowAwayFromTheLampAndTheButtonLeadsOut) {
    defineScenes();
    startScreen("lights");
    run(5);

    const auto shadows = findAll<FlatShadow>();
    EXPECT_EQ(shadows.size(), SpawnCasters::CasterCount + 3u);  // The line and two pegs as well.
    for (const FlatShadow* shadow : shadows) {
        std::vector<Quad> quads;
        shadow->addQuads(quads, Camera::main());
        EXPECT_FALSE(quads.empty());
        // The product is positive when the shadow's corner lies beyond the caster as seen from the
        // lamp, whatever the distance.
        const Vec3 caster = shadow->self().position();
        for (const Quad& quad : quads)
            EXPECT_GT(glm::dot(quad.corners[2] - caster, caster - find(FlatLightName).position()), 0);
    }

    const Vec3 button = find("BtnMenu").position();
    input::feed::touchDown(0, pixel(button.x, button.y));
    // The press must be seen for a frame or more before the release, or no tap is recognised.
    frames(2);
    input::feed::touchUp(0);
    run(1);
    EXPECT_EQ(scene::current(), MainMenuScene);
}

}  // namespace
}  // namespace roadshow
