#pragma once

#include <gtest/gtest.h>

#include "core/level/outcome.h"
#include "platform/physics/collider.h"
#include "scenes/gameplay/stage.h"
#include "tests/playthrough/driver.h"

namespace roadshow {

/// A test in the gameplay scene's common base, on level ground with nothing on it but the player's vehicle.
class ProvingGround : public testing::Test {
protected:
    /// Loads the scene and stops at the briefing. `dress` may add to it.
    void load(int level, const std::function<void(Stage&, Object player)>& dress = {}) {
        game().i_CurrentLevel = level;
        game().PlayerSelect = level <= 10 ? Bikes : Cars;
        const auto build = [dress, kind = playerKind] {
            Stage stage{"Proving Ground"};
            stage.place.add<BoxCollider>(Vec3{1000, 2, 1000}, Vec3{0, -1, 0});
            const Object player = stage.addPlayer(kind.value_or(stage.chosenKind()), {});
            stage.onFailure("", true);
            if (dress) dress(stage, player);
            stage.finish();
        };
        scene::define(GameplayScene, {build});
        scene::load(GameplayScene);
        driver.step();
    }

    void start(int level, const std::function<void(Stage&, Object player)>& dress = {}) {
        load(level, dress);
        driver.begin();
    }

    Outcome outcomeAfter(float seconds) {
        driver.wait(seconds);
        return driver.outcome();
    }

    void TearDown() override { EXPECT_EQ(driver.world.dropReports(), std::vector<std::string>{}); }

    Driver driver;
    std::optional<VehicleKind> playerKind;  ///< In place of the one chosen in the showroom.
};

}  // namespace roadshow
