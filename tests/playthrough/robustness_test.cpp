// The game under a player who does anything at all.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/controls/sprite_button.h"
#include "platform/input/touch_area.h"
#include "platform/ui/canvas.h"
#include "platform/window/screen.h"
#include "tests/playthrough/entries.h"
#include "tests/playthrough/plans.h"

namespace roadshow {
namespace {

constexpr float MonkeySeconds = 45;
constexpr float LongestWithoutAButton = 20;

/// MONKEY_ROUNDS asks for a longer run than the one that every check makes.
int rounds() {
    const char* asked = std::getenv("MONKEY_ROUNDS");
    return asked ? std::atoi(asked) : 1;
}

/// Presses whatever is on the screen, and the screen itself, with three fingers and any key, at uneven frame
/// times.
class Monkey {
public:
    Monkey(World& world, std::uint64_t seed) : world_(world), dice_(seed) {}

    void play() {
        double lastButton = time::realNow();
        for (const double end = time::realNow() + MonkeySeconds; time::realNow() < end;) {
            const std::vector<Vec2> buttons = reachableButtons();
            if (!buttons.empty()) lastButton = time::realNow();
            ASSERT_LT(time::realNow() - lastButton, LongestWithoutAButton)
                << "no way on or out of scene " << scene::current();
            act(buttons);
            for (int frames = dice_.integer(1, 12); frames > 0; --frames)
                world_.frame(dice_.chance(0.03f) ? 0.5f : dice_.real(0.004f, 0.07f));
        }
    }

private:
    static std::vector<Vec2> reachableButtons() {
        std::vector<Vec2> points;
        for (const TouchArea* area : TouchArea::all()) {
            const Component* button = area->self().tryGet<SpriteButton>();
            if (!button) button = area->self().tryGet<Button>();
            if (const auto point = button && button->running() ? area->reachablePoint() : std::nullopt)
                points.push_back(*point);
        }
        return points;
    }

    void act(const std::vector<Vec2>& buttons) {
        const int finger = dice_.below(3);
        const Vec2 anywhere = screen().size() * Vec2{dice_.real(), dice_.real()};
        const float choice = dice_.real();
        if (choice < 0.6f) {
            input::feed::touchUp(finger);
            input::feed::touchDown(finger, buttons.empty() || choice < 0.1f ? anywhere : dice_.pick(buttons));
            if (dice_.chance(0.6f)) input::feed::touchUp(finger);
        } else if (choice < 0.72f) {
            input::feed::touchMove(finger, anywhere);
        } else if (choice < 0.98f) {
            input::feed::key(static_cast<Key>(dice_.below(static_cast<int>(Key::Shift) + 1)),
                             dice_.chance(0.6f));
        } else {
            input::feed::text("é1");
            input::feed::focusLost();
        }
    }

    World& world_;
    Dice dice_;
};

class AnyLevel : public testing::TestWithParam<LevelEntry> {};

TEST_P(AnyLevel, SurvivesRandomInputFromAnyMoment) {
    const LevelEntry& entry = GetParam();
    for (int round = 0; round < rounds(); ++round) {
        const std::uint64_t seed = round * 1000 + entry.mode * 100 + entry.level;
        SCOPED_TRACE(seed);
        Driver driver{seed};
        driver.openLevel(entry.mode, entry.level, dice().below(VehiclesPerFamily));
        if (dice().chance(0.8f)) {
            driver.begin();
            try {
                driver.play(plans::forLevel(entry.mode, entry.level), dice().real(1, round == 0 ? 40 : 150));
            } catch (const GaveUp&) {
                // Not every level can be won with every vehicle; the monkey takes over from wherever this is.
            }
        }
        Monkey{driver.world, seed}.play();
        EXPECT_EQ(driver.world.dropReports(), std::vector<std::string>{});
    }
}

INSTANTIATE_TEST_SUITE_P(All, AnyLevel, testing::ValuesIn(allLevels()), levelName);

class AnyScreen : public testing::TestWithParam<ScreenEntry> {};

TEST_P(AnyScreen, SurvivesRandomInput) {
    for (int seed = 1; seed <= 2 * rounds(); ++seed) {
        SCOPED_TRACE(seed);
        Driver driver(seed);
        driver.openScreen(GetParam().name);
        Monkey(driver.world, seed).play();
        EXPECT_EQ(driver.world.dropReports(), std::vector<std::string>{});
    }
}

INSTANTIATE_TEST_SUITE_P(All, AnyScreen, testing::ValuesIn(allScreens()),
                         [](const auto& info) { return std::string{info.param.name}; });

TEST(SceneChanges, LeaveNoObjectsBehind) {
    Driver driver;
    std::vector<std::size_t> counts;
    for (int lap = 0; lap < 2; ++lap) {
        for (const ScreenEntry& entry : allScreens()) driver.openScreen(entry.name);
        for (const LevelEntry& entry : allLevels())
            if (entry.level % 5 == 0) driver.openLevel(entry.mode, entry.level);
        driver.openScreen("ranking");
        driver.wait(15);
        counts.push_back(driver.world.objectCount());
    }
    EXPECT_EQ(counts.front(), counts.back());
    EXPECT_EQ(driver.world.dropReports(), std::vector<std::string>{});
}

}  // namespace
}  // namespace roadshow
