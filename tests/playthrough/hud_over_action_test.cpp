// What the HUD lays over the action in the fares and the derby: cards that take the hint line's place and
// show who speaks, a farewell that reads over the end panel, a fuel gauge that keeps clear of the stops'
// names, health bars only over cars to be seen, and a hint line that keeps off the buttons on a narrow
// screen.
#include <gtest/gtest.h>

#include "combat/enemy_cars.h"
#include "combat/hunter.h"
#include "platform/input/touch_area.h"
#include "platform/render/camera.h"
#include "platform/ui/sprite.h"
#include "platform/window/screen.h"
#include "scenes/levels/fares/rounds.h"
#include "tests/playthrough/plans.h"
#include "tests/playthrough/referee.h"

namespace roadshow {
namespace {

bool out(Object object) {
    return object && object.active() && object.worldScale().x > 0.01f;
}

TEST(StoryCard, TakesTheHintsPlaceAndShowsTheFaceOfWhoItIsAbout) {
    constexpr int Level = 5;
    Driver driver;
    driver.openLevel(TukTukMode, Level);
    driver.begin();
    const Object card = find("StoryCard");
    ASSERT_TRUE(card);
    const Object face = card.findDescendant("Face");
    ASSERT_TRUE(face);
    const fares::Round& round = fares::roundOf(Level);
    EXPECT_EQ(face.get<Sprite>().color, likenessOf(round.passengers.at(round.cardTeller).looks).skin);

    int framesOut = 0;
    driver.afterFrame = [&] {
        if (!out(card)) return;
        ++framesOut;
        EXPECT_FALSE(out(find("HintPlate"))) << "two panels under the clock at " << time::now();
    };
    EXPECT_STREQ(nameOf(driver.play(plans::forLevel(TukTukMode, Level))), "won");
    EXPECT_GT(framesOut, 30);
}

TEST(Farewell, IsSaidInFrontOfTheEndPanelsDimming) {
    constexpr int Level = 1;
    Driver driver;
    driver.openLevel(TukTukMode, Level);
    driver.begin();
    EXPECT_STREQ(nameOf(driver.play(plans::forLevel(TukTukMode, Level))), "won");
    const Object caption = find("Caption"), shield = find("LevelCompleteDialog").findDescendant("Shield");
    ASSERT_TRUE(caption && shield);
    // Smaller z is nearer the player.
    EXPECT_LT(caption.position().z, shield.position().z);
}

TEST(FuelGauge, StandsAsideOnlyWhileAScenePlaysAtTheKerb) {
    // The gardener's round begins with a scene at the pumps, where the gauge fills; two at the kerb follow.
    constexpr int Level = 3;
    Driver driver;
    driver.openLevel(TukTukMode, Level);
    driver.begin();
    int scenes = 0, framesAtKerb = 0;
    bool filming = false;
    driver.afterFrame = [&] {
        const bool gauge = out(find("Fuel")), filmed = out(find("Caption"));
        if (filmed && !std::exchange(filming, true)) ++scenes;
        filming = filmed;
        const bool atKerb = filmed && scenes > 1;
        EXPECT_EQ(gauge, !atKerb) << "in scene " << scenes << " at " << time::now();
        if (atKerb) ++framesAtKerb;
    };
    EXPECT_STREQ(nameOf(driver.play(plans::forLevel(TukTukMode, Level))), "won");
    EXPECT_EQ(scenes, 3);
    EXPECT_GT(framesAtKerb, 30);
}

TEST(HealthBars, HangOnlyOverLiveCarsInView) {
    constexpr int Level = 12;
    Driver driver;
    driver.openLevel(TukTukMode, Level);
    driver.begin();
    Objects cars;
    for (const Hunter* hunter : findAll<Hunter>()) cars.push_back(hunter->self());
    ASSERT_EQ(cars.size(), 5u);
    int barsSeen = 0;
    driver.afterFrame = [&] {
        for (const Object car : cars) {
            if (!out(car.findChild("Canvas"))) continue;
            ++barsSeen;
            EXPECT_GT(barOf(car).fill(), 0) << car.name() << " at " << time::now();
            const auto seen = Camera::main().worldToScreen(car.position());
            ASSERT_TRUE(seen) << car.name() << " at " << time::now();
            EXPECT_TRUE(seen->x > 0 && seen->y > 0 && seen->x < static_cast<float>(screen().width) &&
                        seen->y < static_cast<float>(screen().height))
                << car.name() << " at " << time::now();
        }
    };
    EXPECT_STREQ(nameOf(driver.play(plans::forLevel(TukTukMode, Level))), "won");
    EXPECT_GT(barsSeen, 100);
}

/// Where an overlay object lies, from its low corner to its high one.
std::pair<Vec2, Vec2> spanOf(Object object, Vec2 size, Vec2 pivot = Vec2{0.5f}) {
    const Vec2 scaled = size * Vec2{object.worldScale()}, low = Vec2{object.position()} - pivot * scaled;
    return {low, low + scaled};
}

bool meet(const std::pair<Vec2, Vec2>& one, const std::pair<Vec2, Vec2>& other) {
    return glm::all(glm::lessThan(one.first, other.second)) &&
           glm::all(glm::lessThan(other.first, one.second));
}

TEST(HintLine, KeepsOffTheButtonsOnANarrowScreen) {
    // With the steering switch out beside the camera, horn and reset, and a long hint.
    constexpr int Level = 11;
    Driver driver;
    screen().width = 1024;
    screen().height = 768;
    driver.openLevel(TukTukMode, Level);
    driver.begin();
    const Object plate = find("HintPlate");
    ASSERT_TRUE(plate);
    int framesOut = 0;
    driver.afterFrame = [&] {
        if (!out(plate)) return;
        ++framesOut;
        const auto& sprite = plate.get<Sprite>();
        const auto hint = spanOf(plate, sprite.size, sprite.pivot);
        for (const Object button : reachableButtons())
            EXPECT_FALSE(meet(hint, spanOf(button, Vec2{button.get<TouchArea>().size})))
                << "the hint over " << button.name() << " at " << time::now();
    };
    EXPECT_STREQ(nameOf(driver.play(plans::forLevel(TukTukMode, Level))), "won");
    EXPECT_GT(framesOut, 300);
}

}  // namespace
}  // namespace roadshow
