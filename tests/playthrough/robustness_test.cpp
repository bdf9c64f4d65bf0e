// The game under a player who does anything at all.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/physics/body.h"
#include "platform/window/display.h"
#include "platform/window/screen.h"
#include "tests/playthrough/entries.h"
#include "tests/playthrough/monkey.h"
#include "tests/playthrough/plans.h"

namespace roadshow {

using platform::Display;

namespace {

const std::vector<std::string> None;

/// MONKEY_ROUNDS asks for a longer run than the one that every check makes.
int rounds() {
    const char* asked = std::getenv("MONKEY_ROUNDS");
    return asked ? std::atoi(asked) : 1;
}

/// Plays the open level properly for a while, as far as that goes.
void followPlan(Driver& driver, float gameSeconds) {
    try {
        driver.begin();
        // The plan is chosen by the game's own state, so the level has to be open already.
        driver.play(plans::forLevel(game().mode, game().i_CurrentLevel), gameSeconds);
    } catch (const GaveUp&) {
        // Not every level can be won with every vehicle, or with someone meddling.
        driver.letGo();
    }
}

class AnyLevel : public testing::TestWithParam<LevelEntry> {
protected:
    static void eachRound(const std::function<void(Driver&, Referee&, Monkey&)>& play) {
        const LevelEntry& entry = GetParam();
        for (int round = 0; round < rounds(); ++round) {
            // The seed tells levels and rounds apart, and a failure names it so that the run can
            // be repeated: round 2 of mode 3, level 14 gives 2314.
            const std::uint64_t seed = round * 1000 + entry.mode * 100 + entry.level;
            Driver driver{seed};
            Referee referee{driver};
            Monkey monkey{driver, referee, seed};
            // Set before the level opens, so that the referee is there for the load and checks the
            // state that the new level starts with.
            driver.afterFrame = [&] { referee.look(); };
            driver.openLevel(entry.mode, entry.level, dice().below(VehiclesPerFamily));
            play(driver, referee, monkey);
            EXPECT_EQ(referee.fouls(), None) << "seed " << seed;
        }
    }
};

TEST_P(AnyLevel, SurvivesRandomInputFromAnyMoment) {
    eachRound([](Driver& driver, Referee&, Monkey& monkey) {
        // About four runs in five let the plan play for 1 to 100 s first, so that the random input
        // sets in somewhere along the level. The others meet the level as it opened.
        if (dice().chance(0.8f)) followPlan(driver, dice().real(1, 100));
        monkey.runWild(60);
        monkey.roam(20);
    });
}

TEST_P(AnyLevel, SurvivesPausesAtTheWorstMoments) {
    eachRound([](Driver& driver, Referee& referee, Monkey& monkey) {
        // This replaces the callback that eachRound set, so the referee has to be called here
        // again. It looks before the monkey meddles, at the state that the frame itself left.
        driver.afterFrame = [&] {
            referee.look();
            monkey.meddle();
        };
        followPlan(driver, 300);
        monkey.runWild(15);
    });
}

INSTANTIATE_TEST_SUITE_P(All, AnyLevel, testing::ValuesIn(allLevels()), levelName);

class AnyScreen : public testing::TestWithParam<ScreenEntry> {};

TEST_P(AnyScreen, SurvivesRandomInput) {
    // Each round adds two seeds: 3 rounds run the seeds 1 to 6.
    for (int seed = 1; seed <= 2 * rounds(); ++seed) {
        Driver driver(seed);
        Referee referee{driver};
        driver.openScreen(GetParam().name);
        Monkey(driver, referee, seed).roam(45);
        EXPECT_EQ(referee.fouls(), None) << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(All, AnyScreen, testing::ValuesIn(allScreens()),
                         [](const auto& info) { return std::string{info.param.name}; });

TEST(SceneChanges, LeaveNoObjectsBehind) {
    Driver driver;
    std::vector<std::size_t> counts;
    // What the first lap creates once and keeps is in both counts, so only growth from one lap to
    // the next fails the test.
    for (int lap = 0; lap < 2; ++lap) {
        for (const ScreenEntry& entry : allScreens()) driver.openScreen(entry.name);
        for (const LevelEntry& entry : allLevels())
            if (entry.level % 5 == 0) driver.openLevel(entry.mode, entry.level);
        // Both laps are counted on the same screen and after the same wait, or the counts could
        // not be compared.
        driver.openScreen("ranking");
        driver.wait(15);
        counts.push_back(driver.world.objectCount());
    }
    EXPECT_EQ(counts.front(), counts.back());
    EXPECT_EQ(driver.world.dropReports(), None);
}

TEST(OneSimulation, TheSameSeedAndTouchesGiveTheSameRunHeadlessAndDrawn) {
    // Returns the vehicle's place after each frame, then every body's place at the end, then one
    // number from the dice. Two runs must agree exactly, with no tolerance.
    const auto poses = [](int mode, int level, Display* display) {
        Driver driver{7};
        screen().width = 320;
        screen().height = 180;
        std::vector<Vec3> trail;
        driver.afterFrame = [&] {
            // If drawing touched the simulation, drawing on one frame in three would show in the
            // trail.
            if (display && time::frameCount() % 3 == 0) display->draw();
            trail.push_back(driver.vehicle().position());
        };
        driver.openLevel(mode, level);
        followPlan(driver, 15);
        for (const Body* body : findAll<Body>()) trail.push_back(body->self().position());
        // The next number differs if one run has drawn more of them than the other, even where no
        // position shows it.
        trail.emplace_back(dice().real());
        return trail;
    };
    // Made before either run, so that the two differ only in whether it is drawn on.
    Display display{Display::Kind::Offscreen};
    // A race in the rain, and an arena full of shots and sparks.
    for (const auto& [mode, level] : {std::pair{CarMode, 4}, {TukTukMode, 9}})
        EXPECT_TRUE(poses(mode, level, nullptr) == poses(mode, level, &display)) << "mode " << mode;
}

}  // namespace
}  // namespace roadshow
