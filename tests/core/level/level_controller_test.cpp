/*
 * Plays levels through a driver that touches the real buttons, and checks how the level controller
 * starts, pauses, ends and leaves them. A level is loaded, begun by closing its briefing, then won
 * or lost by raising a flag in the game state and running the controller's matching step. Outcomes
 * are read from the dialog that opens after a wait, and progress from the stored preferences. The
 * last tests check the stored locks directly, without playing a level.
 */
#include "core/state/save_keys.h"
#include "platform/physics/body.h"
#include "platform/preferences/preferences.h"
#include "platform/vehicles/car.h"
#include "tests/playthrough/proving_ground.h"

namespace roadshow {
namespace {

class LevelController : public ProvingGround {
protected:
    // Raises the flag before running the step, as win does, so the step finds the outcome already
    // decided.
    static void lose() {
        game().gameover = true;
        failStep();
    }

    static void win() {
        game().gamewin = true;
        endStep();
    }

    static void lock(int level) { storeFlag(AppConstants::CHECK_LEVEL_LOCKED(level), true); }
    // Refers to the live text, so it shows the current time on each call but is valid only while
    // the level is loaded.
    static const std::string& clock() { return find("TimerText").get<Text>().text; }
};

TEST_F(LevelController, SetsUpTheOpponentTheFinishAndTheStateThenWaitsForTheBriefing) {
    // Leftovers of an earlier level, which loading has to replace with 1 and 1.
    game().count = 5;
    game().fuelamount = 0;
    load(15);
    const GameController& controller = levelController();
    EXPECT_EQ(controller.Enemys[GameController::EarlyCarRival].get<CarController>().topSpeed, 95);
    EXPECT_EQ(controller.endingpoint.localPosition(), (Vec3{868.5f, 7.95f, 2066.5f}));
    EXPECT_EQ(platform::sky(), controller.skyboxes[3]);
    EXPECT_EQ(game().count, 1);
    EXPECT_EQ(game().fuelamount, 1);
    EXPECT_EQ(time::scale(), PlaySpeed);

    driver.wait(2);
    // Until the briefing is closed, the level's object does not exist and the pedals cannot be
    // touched.
    EXPECT_FALSE(find("Level15"));
    EXPECT_FALSE(driver.canTouch("Forward"));
    driver.begin();
    EXPECT_TRUE(find("Level15"));
    EXPECT_FALSE(find("Level14"));
    EXPECT_TRUE(driver.canTouch("Forward"));
    EXPECT_TRUE(controller.Enemys[GameController::EarlyCarRival].component("AiCarDriver").enabled());
}

TEST_F(LevelController, TheClockCountsUpFromTheLevelsStartAndDownOnlyBelowLevelOne) {
    start(22);
    EXPECT_EQ(clock(), "04:10");
    driver.wait(61);
    // 4:10 and 61 seconds make 5:11.
    EXPECT_EQ(clock(), "05:11");

    game().i_CurrentLevel = 0;
    // With one second left, the wait of 1.2 runs the clock past zero.
    game().timer = 1;
    driver.wait(1.2f);
    EXPECT_TRUE(game().b_IsGameOver && game().gameover && game().blink);
    EXPECT_EQ(clock(), "-01:-01");
    // Once the time is up, a call for the win dialog must open nothing.
    levelController().ShowLevelCompleteDialog();
    EXPECT_EQ(outcomeAfter(1), Outcome::Open);
}

TEST_F(LevelController, PausingHoldsTheVehicleAndTheClockAndResumingBringsBackTheLiveSteering) {
    start(12);
    driver.tap("UseWheel");
    // The vehicle has to be moving, or standing still during the pause would prove nothing.
    driver.holdUntil("Forward", [&] { return driver.speed() > 30; });
    driver.tap("PauseBtn");
    const Vec3 held = driver.vehicle().position();
    const float timer = game().timer;
    driver.wait(2);
    EXPECT_EQ(driver.vehicle().position(), held);
    EXPECT_EQ(game().timer, timer);
    EXPECT_TRUE(listener().paused);
    EXPECT_FALSE(driver.canTouch("Forward"));

    driver.tap("ResumeBtn");
    EXPECT_TRUE(driver.hasControl());
    // The wheel was chosen before the pause, so the wheel comes back and the buttons it replaced
    // do not.
    EXPECT_TRUE(driver.canTouch("Wheel"));
    EXPECT_FALSE(driver.canTouch("Left"));
    EXPECT_FALSE(listener().paused);
}

TEST_F(LevelController, CompletingALevelUnlocksTheNextAndGrantsItsReward) {
    struct Case {
        int level;
        const char* key;
        int before, after;
        bool opensNext;
    };
    // The reward moves bikeno from 1 to 2 but leaves it alone at 0, while bikeno3 and carno1 go
    // from 0 to 1. Levels 10 and 20 are the ones here that do not open the next.
    const Case cases[] = {{2, "bikeno", 1, 2, true},   {2, "bikeno", 0, 0, true},
                          {7, "bikeno3", 0, 1, true},  {14, "carno1", 0, 1, true},
                          {10, "bikeno", 1, 1, false}, {20, "carno", 1, 1, false}};
    prefs::setInteger("Rated", 1);  // or the rate popup would cover the third dialog
    for (const Case& each : cases) {
        SCOPED_TRACE(each.level);
        leaveLevel();
        // Locks and rewards are stored and outlive a level, so each case writes its own starting
        // values before it plays.
        lock(each.level + 1);
        prefs::setInteger(each.key, each.before);
        start(each.level);
        win();
        EXPECT_EQ(outcomeAfter(3), Outcome::Won);
        EXPECT_EQ(levelLocked(each.level + 1), !each.opensNext);
        EXPECT_EQ(driver.canTouch("NextBtn"), each.opensNext);
        EXPECT_EQ(prefs::integer(each.key), each.after);
        // The reward is announced only when the stored number has really changed.
        EXPECT_EQ(static_cast<bool>(find("Reward")), each.before != each.after);
        // Nothing of the HUD shows round the panel's edges.
        for (const char* part : {"TimerText", "TimerBg", "PauseBtn"})
            EXPECT_FALSE(find(part).get<platform::Renderer>().enabled()) << part;
    }
}

TEST_F(LevelController, AWinWhileFailedCountsOnlyOnceThePlayerContinues) {
    lock(4);
    start(3);
    lose();
    // The finish is reached after the level was failed, so the loss is what shows, and level 4
    // stays locked.
    endStep();
    EXPECT_EQ(outcomeAfter(3), Outcome::Lost);
    // At 2, continuing leads to the win; the time-over test below sets 1, and there continuing
    // gives more time.
    EXPECT_EQ(game().check1, 2);
    EXPECT_TRUE(levelLocked(4));

    driver.tap("ContinueBtn");
    EXPECT_EQ(outcomeAfter(1), Outcome::Won);
    EXPECT_FALSE(levelLocked(4));
}

TEST_F(LevelController, ALevelLostDuringAPauseShowsItsDialogOnResuming) {
    start(3);
    driver.tap("PauseBtn");
    lose();
    // The loss is held back for as long as the pause lasts.
    EXPECT_EQ(outcomeAfter(2), Outcome::Open);
    driver.tap("ResumeBtn");
    EXPECT_EQ(outcomeAfter(1), Outcome::Lost);
}

TEST_F(LevelController, ATimeOverCanBeContinuedWithThirtySecondsMore) {
    start(3);
    game().gameover = true;
    game().check1 = 1;
    completingEndStep();
    // Lowered again after the step, so that what follows is a time over and not a lost level.
    game().gameover = false;
    driver.wait(3);
    EXPECT_TRUE(find("TimeOverDialog").children().front().shown());

    const float timer = game().timer;
    driver.tap("ContinueBtn");
    EXPECT_EQ(outcomeAfter(0.5f), Outcome::Open);
    EXPECT_FALSE(game().time);
    // The margin of 2 allows for the time that passes during the tap and the wait.
    EXPECT_NEAR(game().timer, timer + 30, 2);
    EXPECT_TRUE(driver.hasControl());
}

TEST_F(LevelController, EachFailDialogPutsAwayItsOwnSetOfControls) {
    struct Case {
        void (GameController::*show)();
        bool hidesWheel;
    };
    const Case cases[] = {{&GameController::ShowGameOverDialog, true},
                          {&GameController::ShowLevelOverDialog, true},
                          {&GameController::ShowTimeOver, false}};
    for (const Case& each : cases) {
        leaveLevel();
        start(12);
        // Brings the wheel on screen, so that its scale tells whether the dialog put it away.
        driver.tap("UseWheel");
        GameController& controller = levelController();
        (controller.*each.show)();
        driver.wait(1);
        // The plus turns the enumerator into an int, since a braced list in a loop needs a single
        // type.
        for (const int slot : {0, 1, 2, 3, +GameController::Tools})
            EXPECT_EQ(controller.controls[slot].localScale(), Vec3{0}) << slot;
        for (const int slot : {+GameController::Wheel, +GameController::LevelButtons})
            EXPECT_EQ(controller.controls[slot].localScale() == Vec3{0}, each.hidesWheel) << slot;
        // These two are hidden outright, where the controls above are shrunk to nothing.
        EXPECT_FALSE(controller.controls[GameController::FuelGauge].shown());
        EXPECT_FALSE(controller.controls[GameController::SteeringSwitch].shown());
        EXPECT_FALSE(driver.canTouch("PauseBtn"));
    }
}

TEST_F(LevelController, OnlyTheFirstWayOutCounts) {
    // An empty scene is enough, as the test only needs the way out to arrive somewhere.
    scene::define(ModeScene, {[] {}});
    start(3);
    win();
    driver.tap("NextBtn");
    // These arrive while the next level is already on its way. If any counted, the level would not
    // be 4 or the scene would be another.
    for (const char* press : {"NextLevelBtnUp", "NextBtnActive", "ReplayBtnUp", "MenuBtnUp"})
        find("GamePlay").send(press);
    driver.waitForScene(ModeScene);
    EXPECT_EQ(game().i_CurrentLevel, 4);
    EXPECT_TRUE(game().nextlevel);
    EXPECT_FALSE(game().gamewin);
}

TEST_F(LevelController, WhatHappensBehindTheLoadingOverlayDoesNotFollowIntoTheReplay) {
    start(3);
    driver.tap("PauseBtn");
    driver.tap("ReplayBtn");
    // The level is lost after the replay was chosen, and the fresh level must start without that
    // loss or the pause.
    lose();
    driver.waitForScene(GameplayScene);
    EXPECT_FALSE(game().gameover || game().pause);
    EXPECT_EQ(listener().volume, 1);
    EXPECT_TRUE(driver.canTouch("OkBtn"));
}

TEST_F(LevelController, TheResetButtonRightsTheVehicleButCannotLiftItHigherAndHigher) {
    start(11);
    // Upside down and in the air, with three seconds to come to rest on its roof.
    driver.vehicle().setPosition({0, 2, 0}).setEuler({0, 40, 180});
    driver.wait(3);
    driver.tap("ResetBtn");
    EXPECT_GT(driver.vehicle().up().y, 0.95f);

    float highest = 0;
    // Watches each frame, because the peak comes between the presses and not at their end.
    driver.afterFrame = [&] { highest = std::max(highest, driver.vehicle().position().y); };
    for (int press = 0; press < 6; ++press) driver.tap("ResetBtn");
    EXPECT_LT(highest, 6);
}

// The dialog timer's last step ends levels 9 and 10 only behind a flag that nothing in the game raises, so
// there it hands the view back and leaves the level to its mission.
TEST_F(LevelController, ScriptedStepsMoveOnALevelButLeaveItsEndToTheMission) {
    start(9);
    // Replaces level 9's object with level 10's without a win.
    find("GamePlay").send("ShowNewLevelInstructions");
    EXPECT_TRUE(find("Level10") && !find("Level9"));
    find("GamePlay").send("DialogTimer");
    EXPECT_EQ(outcomeAfter(7), Outcome::Open);
    EXPECT_TRUE(game().go_MainCamera.active());
}

using Saves = ProvingGround;

TEST_F(Saves, JetSkisAndTheSecondWorldAreUnlockedOneByOne) {
    auto& locks = Object::create().add<prefs1>();
    locks.setFIRST();
    locks.self().send("unlock_jetski", 3);
    // Ski 1 is open from the start and ski 3 was unlocked above, so 2, 4 and 5 are still locked.
    for (int ski = 1; ski <= 5; ++ski) EXPECT_EQ(locks.check_jetski_locked(ski), ski != 1 && ski != 3) << ski;
    EXPECT_TRUE(locks.check_world2());
    locks.unlock_WORLD2();
    // The default of 1 makes sure that the 0 was really stored and is not just a missing key.
    EXPECT_EQ(prefs::integer("WORLD22", 1), 0);
}

TEST_F(Saves, TheFirstRunLocksAllButLevelOneAndLaterRunsKeepWhatWasOpened) {
    // A level with nothing stored counts as open, so the locks have to be written on the first
    // run.
    EXPECT_FALSE(levelLocked(5));
    Object::create().add<LockInApps>();
    driver.step();
    EXPECT_FALSE(levelLocked(1));
    EXPECT_EQ(prefs::integer("LEVEL_2_LOCKED"), 1);
    EXPECT_EQ(prefs::integer("LEVEL_30_LOCKED"), 1);

    unlockLevel(2);
    // A value other than 1 shows that the second run leaves alone what is stored: had it locked
    // level 3 again, the last check would fail.
    prefs::setInteger("LEVEL_3_LOCKED", 2);
    Object::create().add<LockInApps>();
    driver.step();
    EXPECT_FALSE(levelLocked(2));
    EXPECT_FALSE(levelLocked(3));
}

}  // namespace
}  // namespace roadshow
