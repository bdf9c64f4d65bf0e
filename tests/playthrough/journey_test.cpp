// The game as a player meets it: from an empty data folder, across restarts.
#include <gtest/gtest.h>

#include "core/state/wallet.h"
#include "platform/audio/audio.h"
#include "platform/ui/text.h"
#include "platform/vehicles/bike.h"
#include "scenes/vehicles/vehicles.h"
#include "tests/playthrough/menus.h"
#include "tests/playthrough/plans.h"
#include "tests/support/scratch_folder.h"

namespace roadshow {
namespace {

class Journey : public testing::Test {
protected:
    /// Ends the run that is going, and starts the game again on the same data folder.
    Driver& launch() {
        TearDown();
        run_.reset();
        run_.emplace(1, folder_.path).openScreen("menu");
        return *run_;
    }

    void TearDown() override {
        if (run_) {
            EXPECT_EQ(run_->world.dropReports(), std::vector<std::string>{});
        }
    }

    static void goToEnvironments(Driver& player, Mode mode, int bike = 0) {
        through::mainMenu(player, Bikes);
        through::showroom(player, bike);
        through::modes(player, mode);
    }

    /// From the level panel, and back to it.
    static void fetchSecondBike(Driver& player) {
        EXPECT_NE(find("Footnote").findChild("Label").get<Text>().text.find(vehicleInfo(bikeKind(1)).name),
                  std::string::npos);
        player.tap("BtnBack");
        player.tap("BtnGo");
        through::showroom(player, 1);
        through::modes(player, CarMode);
        through::environments(player);
    }

private:
    ScratchFolder folder_;
    std::optional<Driver> run_;
};

TEST_F(Journey, ThreeRacesEarnABikeAndTheProgressOutlastsARestart) {
    Driver& player = launch();
    through::firstRunQuestions(player);
    goToEnvironments(player, CarMode);
    through::environments(player);
    for (int level = 1; level <= 3; ++level) {
        if (level == 3) fetchSecondBike(player);
        EXPECT_FALSE(player.canTouch(formatted("LevelCard{}", level + 1)));
        player.tap("BtnStart");
        player.waitForScene(GameplayScene);
        ASSERT_EQ(game().i_CurrentLevel, level);
        player.begin();
        ASSERT_EQ(player.play(plans::race), Outcome::Won) << "level " << level;
        player.wait(3);
        EXPECT_EQ(static_cast<bool>(find("Reward")), level == 2);
        ASSERT_EQ(player.canTouch("Rate no"), level == 3);
        if (level == 3) player.tap("Rate no");

        player.tap("NextBtn");
        player.waitForScene(ModeScene);
        player.step();
        EXPECT_TRUE(listener().volume == 1 && !listener().paused);
    }
    const int coins = wallet::balance();
    EXPECT_GT(coins, 0) << "no coin was picked up on the way";

    Driver& again = launch();
    again.wait(1);
    EXPECT_FALSE(again.canTouch("Accept consent") || again.canTouch("Accept privacy"));
    EXPECT_EQ(wallet::balance(), coins);
    goToEnvironments(again, CarMode, 1);
    through::environments(again);
    EXPECT_FALSE(again.canTouch("LevelCard5"));
    through::levels(again, 4);
    again.begin();
    EXPECT_EQ(game().i_CurrentLevel, 4);
    EXPECT_EQ(again.vehicle().get<BikeController>().topSpeed, vehicleInfo(bikeKind(1)).topSpeed);
}

// The coins are handed over here, since earning a place's price takes many levels; that coins earned in play
// are kept is shown by the races above. What this shows is the menus' side: the price is refused until it is
// all there, is taken once, and the place stays open across a restart.
TEST_F(Journey, APlaceIsSoldForItsFullPriceOnceAndStaysOpen) {
    Driver& player = launch();
    through::firstRunQuestions(player);
    goToEnvironments(player, BikeMode);
    wallet::earn(999);
    player.tap("Environment2");
    player.tap("BtnBuy");
    EXPECT_TRUE(find("Not enough"));
    EXPECT_FALSE(player.canTouch("BtnEnvironment"));
    player.wait(1);
    EXPECT_FALSE(find("Not enough"));

    wallet::earn(1);
    player.tap("BtnBuy");
    EXPECT_EQ(wallet::balance(), 0);
    EXPECT_TRUE(player.canTouch("BtnEnvironment"));

    Driver& again = launch();
    goToEnvironments(again, BikeMode);
    EXPECT_FALSE(find("Environment2").findDescendant("Padlock").active());
    again.tap("Environment3");
    EXPECT_FALSE(again.canTouch("BtnEnvironment"));
    // The course itself is played with the other levels.
    scene::define(GameplayScene, {[] {}});
    through::environments(again, 2);
    EXPECT_EQ(scene::current(), GameplayScene);
    EXPECT_EQ(game().i_CurrentLevel, 26);
}

}  // namespace
}  // namespace roadshow
