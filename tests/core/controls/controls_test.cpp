/*
 * Tries controls, money, hazards and guidance one at a time on a plain proving ground. A test
 * passes start or load a function that adds the parts it needs to the stage, then works the
 * buttons through the driver and reads the vehicle, the texts or game(). The hazard tests share
 * helpers that crash, continue and check that the player can drive again. Values such as the
 * chosen car must be set before start where the level is built from them.
 */
#include "core/controls/driving.h"
#include "core/controls/stunts.h"
#include "core/controls/views.h"
#include "core/hud/arrows.h"
#include "core/hud/guidance.h"
#include "core/hud/texts.h"
#include "core/level/outcome_triggers.h"
#include "core/state/wallet.h"
#include "platform/input/touch_area.h"
#include "platform/preferences/preferences.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"
#include "platform/vehicles/bike.h"
#include "platform/window/screen.h"
#include "scenes/ui/ui_kit.h"
#include "tests/playthrough/proving_ground.h"

namespace roadshow {
namespace {

using Controls = ProvingGround;

TEST_F(Controls, TheBikesButtonsRampAndTheSteeringSnapsBack) {
    start(1);
    const auto& bike = driver.vehicle().get<BikeController>();
    driver.hold("Forward");
    driver.hold("Right");
    driver.step();
    EXPECT_GT(bike.forwardInput, 0);
    // One frame gives part of the input and 0.3 seconds give all of it, so the pedal ramps up
    // instead of jumping to 1.
    EXPECT_LT(bike.forwardInput, 0.5f);
    driver.wait(0.3f);
    EXPECT_EQ(bike.forwardInput, 1);
    EXPECT_EQ(bike.steerInput, 1);

    // Passing false lets the button go, and the steering must then return to 0. Forward is not let
    // go by name, yet its input also ends at 0 once Backward is held.
    driver.hold("Right", false);
    driver.hold("Backward");
    driver.wait(0.3f);
    EXPECT_EQ(bike.steerInput, 0);
    EXPECT_EQ(bike.forwardInput, 0);
    EXPECT_EQ(bike.backInput, -1);
}

TEST_F(Controls, KeysSteerTheCarInBothSteeringModes) {
    start(11);
    for (const char* offer : {"UseWheel", "UseButtons"}) {
        driver.tap(offer);
        const float before = driver.vehicle().yaw();
        for (const Key key : {Key::W, Key::Left}) input::feed::key(key, true);
        driver.wait(1.5f);
        // Nothing else in the loop releases the keys, so without this W and Left would stay down
        // into the second steering mode.
        input::feed::focusLost();
        // The difference is wrapped before the comparison: from 5 to 345 degrees is a turn of -20,
        // not of 340. A turn to the left is negative.
        EXPECT_LT(signedAngle(driver.vehicle().yaw() - before), -15) << offer;
    }
}

TEST_F(Controls, TheCameraButtonSwitchesToTheVehiclesOwnViewAndBack) {
    start(11);
    driver.tap("CameraBtn");
    // The view counts as the vehicle's own when its camera sits somewhere below the vehicle in the
    // object tree.
    EXPECT_TRUE(Camera::main().self().isWithin(driver.vehicle()));
    driver.tap("CameraBtn");
    EXPECT_EQ(Camera::main().self().name(), "VelkMainCamera");
}

TEST_F(Controls, ThePadTurnsAnOrbitCameraWithinItsPitchLimits) {
    Ref<MouseOrbit1> orbit;
    start(11, [&](Stage& stage, Object player) {
        orbit = stage.root.addChild().add<MouseOrbit1>();
        orbit->target = player;
        ui::touchPad(stage.hud.root, "Pad", {0, 0}, 1, "Horizontl", "Verticl");
    });
    driver.step();
    const Vec3 away = orbit->self().position() - driver.vehicle().position();
    // Before any touch the camera rests 10 to one side of the vehicle and 2.5 above it.
    EXPECT_LT(glm::distance(away, Vec3{-10, 2.5f, 0}), 0.05f);

    const Vec2 centre = screen().size() / 2.0f;
    input::feed::touchDown(0, centre);
    driver.step();
    // The finger moves 240 across and 180 up, a length of 300, so the share across is 0.8. At 4 a
    // second for ten seconds this makes 32, the value expected for x.
    input::feed::touchMove(0, centre + Vec2{240, 180});
    driver.wait(10);
    EXPECT_NEAR(orbit->x, 0.8f * 4 * 10, 0.5f);
    // Exact, because y has run into its limit and is held there.
    EXPECT_EQ(orbit->y, -20);
}

TEST_F(Controls, TheHornIsTheChosenCars) {
    // Set before start, as the vehicle takes its horn from the chosen car while the level is
    // built.
    game().carsno = 2;
    start(11);
    const auto& horn = driver.vehicle().get<AudioSource>();
    EXPECT_FALSE(horn.playing());
    driver.holdUntil(
        "HornBtn", [&] { return horn.playing(); }, 1);
}

TEST_F(Controls, TheGearLeverHasNeutralBetweenItsEnds) {
    start(11, [](Stage& stage, Object player) {
        auto& gears = stage.gamePlay.add<grea>();
        gears.cars = {player};
        gears.controls = {stage.spare(), stage.spare(),
                          ui::slider(stage.hud.levelButtons, "Lever", {0, 0}, {}, {stage.gamePlay, "down"})};
    });
    // Low settings give gear 1, high ones gear 2, and the middle is neutral: 0.35 and 0.5 give 0,
    // while 0.72 already gives 2. In neutral the car cannot be controlled.
    const std::pair<float, int> positions[] = {{0.1f, 1}, {0.35f, 0}, {0.9f, 2}, {0.72f, 2}, {0.5f, 0}};
    for (const auto& [lever, gear] : positions) {
        find("Lever").get<platform::Slider>().setValue(lever);
        EXPECT_EQ(game().Gera, gear) << lever;
        EXPECT_EQ(driver.vehicle().get<CarController>().canControl, gear != 0) << lever;
    }
}

TEST_F(Controls, RunningDryFailsTheLevelAndTheContinueRefuels) {
    game().carsno = 1;
    start(11, [](Stage& stage, Object player) { stage.useFuel(player, 5); });
    driver.wait(10);
    // Ten seconds of standing still use no fuel, so the loss that follows comes from driving.
    EXPECT_EQ(game().fuelamount, 1);
    driver.holdUntil(
        "Forward", [&] { return driver.outcome() == Outcome::Lost; }, 6);

    driver.tap("ContinueBtn");
    EXPECT_EQ(outcomeAfter(1), Outcome::Open);
    EXPECT_GT(game().fuelamount, 0.6f);
    EXPECT_TRUE(driver.canTouch("Forward") && driver.canTouch("Left") && driver.canTouch("PauseBtn"));

    driver.openScreen("menu");
    // The slot has to hold the value set at the top of the test once the menu is open.
    EXPECT_EQ(game().carsno, 1) << "the lent car slot was not given back";
}

TEST_F(Controls, ACoinPaysOnceAndTheWalletNeitherWrapsNorGoesIntoDebt) {
    start(11, [](Stage& stage, Object) { addCoins(stage.root, {0, 0, 10}, {0, 0, 30}, 3); });
    driver.driveTo({0, 0, 40}, {.stops = true});
    // Three coins bring 30 in all, so a coin that paid twice would show here.
    EXPECT_EQ(wallet::balance(), 30);
    EXPECT_TRUE(findTagged("point").empty());

    // One more than the balance is refused and must take nothing, or spending the full 30 next
    // would fail.
    EXPECT_FALSE(wallet::spend(31));
    EXPECT_TRUE(wallet::spend(30));
    // Three below the largest int, so earning 10 would overflow by 7; the balance has to stop at
    // the maximum.
    prefs::setInteger(wallet::Key, std::numeric_limits<int>::max() - 3);
    wallet::earn(10);
    EXPECT_EQ(wallet::balance(), std::numeric_limits<int>::max());

    // A saved purse below nothing, which no play leaves, is emptied when the game starts.
    prefs::setInteger(wallet::Key, -5);
    // The stored -5 is written straight to the preferences, past the wallet's own checks, and the
    // repair makes it 0.
    wallet::mendSaved();
    EXPECT_EQ(wallet::balance(), 0);
}

class Hazards : public ProvingGround {
protected:
    static void addTraffic(Stage& stage) {
        // The box is 6 wide and stands 15 straight ahead, so holding Forward is enough to hit it.
        stage.root.addChild("", {0, 1, 15}).setTag("TrafficCar").add<BoxCollider>(Vec3{6, 2, 2});
    }

    void driveIntoItAndContinue() {
        driver.holdUntil("Forward", [&] { return driver.outcome() == Outcome::Lost; });
        driver.tap("ContinueBtn");
        EXPECT_EQ(outcomeAfter(0.5f), Outcome::Open);
        // Reaching speed in reverse proves that the pedals work again, which an open outcome alone
        // would not show.
        driver.holdUntil("Backward", [&] { return driver.speed() < -5; });
    }

    /// Drives into the obstacle until the level is lost, and has it bump the wreck once more as the dialog
    /// slides away after the continue; then says how the level stands a little later.
    Outcome bumpedAgainAfterTheContinue(Object obstacle) {
        driver.holdUntil("Forward", [&] { return driver.outcome() == Outcome::Lost; });
        driver.tap("ContinueBtn");
        obstacle.setPosition(driver.vehicle().position());
        driver.step();
        // Moved far away after a single frame, so a second loss could come only from that one bump
        // and not from lasting contact.
        obstacle.setPosition({0, 1, 200});
        return outcomeAfter(2);
    }
};

TEST_F(Hazards, FireFailsTheLevelAndTheContinueBringsThePedalsBack) {
    start(11, [](Stage& stage, Object player) {
        // A trigger does not stop the car, so it is the fire that ends the level here and not a
        // crash.
        addTrigger(stage.root, "", "fire", {{0, 0, 15}}, {6, 3, 2});
        auto& burning = player.add<fires>();
        burning.fir = {player.addChild("Flames").hide()};
        burning.controls = stage.drivingControls();
        burning.timer = stage.hud.clockText;
    });
    driveIntoItAndContinue();
    EXPECT_TRUE(find("Flames"));
}

TEST_F(Hazards, TrafficFailsTheLevelAfterAMoment) {
    start(11, [](Stage& stage, Object player) {
        addTraffic(stage);
        const Object part = stage.spare();
        part.add<Sprite>();
        // One spare object fills all seven places, as the test is about the loss and the pedals
        // and not about these parts.
        player.add<gameover>().controls = stage.drivingControls({part, part, part, part, part, part, part});
    });
    driveIntoItAndContinue();
}

TEST_F(Hazards, TrafficFailsTheLevelAtOnceButNotAfterAWin) {
    start(11, [](Stage& stage, Object player) {
        addTraffic(stage);
        player.add<gameoverTrigger>();
    });
    driveIntoItAndContinue();
    // With the win set, driving at the same obstacle for six seconds must leave the level open.
    game().gamewin = true;
    driver.hold("Forward");
    EXPECT_EQ(outcomeAfter(6), Outcome::Open);
}

TEST_F(Hazards, ALostLevelIsNotLostAgainByABumpAsItsDialogSlidesAway) {
    start(11, [&](Stage& stage, Object player) {
        addTraffic(stage);
        player.add<gameoverTrigger>();
    });
    EXPECT_EQ(bumpedAgainAfterTheContinue(findTagged("TrafficCar").front()), Outcome::Open);
}

TEST_F(Hazards, AWreckEndsTheLevelOnceAndABumpMeanwhileDoesNotEndItAfterTheContinue) {
    Object rock;
    start(11, [&](Stage& stage, Object player) {
        rock = stage.root.addChild("Rock", {0, 1, 15}).setTag("Head");
        rock.add<BoxCollider>(Vec3{6, 2, 2});
        auto& damage = player.add<damager>();
        // Both bars share one spare object, which needs a Sprite; the man and the fire share
        // another.
        damage.bar = damage.bar1 = stage.spare();
        damage.bar.add<Sprite>();
        damage.man = damage.fire = stage.spare();
        damage.controls = stage.drivingControls();
    });
    // Starts low, so that the run into the rock is enough to wreck the vehicle.
    driver.vehicle().get<damager>().barprogress = 0.25f;
    EXPECT_EQ(bumpedAgainAfterTheContinue(rock), Outcome::Open);
}

using Guidance = ProvingGround;

TEST_F(Guidance, TheArrowAndTheHintFollowTheGoalThatIsShown) {
    Object second;
    start(11, [&](Stage& stage, Object) {
        markGoal(stage.root.addChild("First", {50, 0, 0}), "East");
        second = markGoal(stage.root.addChild("Second", {-20, 0, 0}), "West").hide();
    });
    EXPECT_NEAR(find("1").forward().x, 1, 0.01f);
    EXPECT_EQ(Hint::current(), "East");
    // The test does not hide First. Showing Second is enough to turn the arrow from +X to -X and
    // to change the hint.
    second.show();
    driver.step();
    EXPECT_NEAR(find("1").forward().x, -1, 0.01f);
    EXPECT_EQ(Hint::current(), "West");
}

TEST_F(Guidance, TheLevelGuideChoosesItsTargetByControlSet) {
    start(9, [](Stage& stage, Object) {
        stage.gamePlay.add<ArrowHandler>().arrow = stage.root.addChild("Arrow");
        // Sets 1 to 4 belong to Collider13 to Collider16, placed around the origin at 30, 60, 90
        // and 120 degrees. The arrow's yaw therefore tells which one it has chosen.
        for (int set = 1; set <= 4; ++set)
            stage.root.addChild(formatted("Collider{}", 12 + set), heading(set * 30.0f));
    });
    for (int set = 1; set <= 4; ++set) {
        game().i = set;
        driver.step();
        EXPECT_NEAR(find("Arrow").yaw(), set * 30.0f, 0.1f);
    }
}

TEST_F(Guidance, TheBriefingIsTypedAWholeCharacterAtATime) {
    Ref<Text> text;
    load(9, [&](Stage& stage, Object) {
        text = stage.gamePlay.add<BookReadingScript>().storywrite = stage.dialogs.objective;
    });
    // The é in the briefing is two bytes in UTF-8, and 0xC3 is the first. A text ending in it
    // would show half a character, so this is checked after each frame.
    driver.afterFrame = [&] { EXPECT_FALSE(text->text.ends_with('\xc3')); };
    driver.wait(0.9f);
    // Typing starts after a delay, so nothing may be written yet.
    EXPECT_EQ(text->text, "");
    driver.wait(8);
    EXPECT_EQ(text->text, "Load Fruits from Super Store and Deliver to Three Customers & a Café in City.");
}

TEST_F(Guidance, TheBriefingsButtonStopsTheTypingWhereItIs) {
    Ref<Text> text;
    load(1, [&](Stage& stage, Object) {
        text = stage.gamePlay.add<BookReadingScript>().storywrite = stage.dialogs.objective;
    });
    // Stops at the exact moment the first word is complete, so that a single letter typed after
    // the button would be noticed.
    driver.waitUntil([&] { return text->text == "Steer"; }, "the first word");
    find("GamePlay").send("btnBook", 1);
    driver.wait(2);
    EXPECT_EQ(text->text, "Steer");
}

TEST_F(Guidance, TheShotCounterTurnsRedAndEndsTheLevelAtZero) {
    start(11);
    const Object counter = ui::label(find("Readouts"), "", {0, 0});
    counter.add<remainshoot>().shoot = counter.get<Text>();
    // The number is padded to two digits, and the colour changes between 4 and 3.
    for (const auto& [shots, text, color] :
         {std::tuple{4, "04", colors::White}, std::tuple{3, "03", colors::Red}}) {
        game().shoot = shots;
        driver.step();
        EXPECT_EQ(counter.get<Text>().text, text);
        EXPECT_EQ(counter.get<Text>().color, color);
    }
    // The test sets the counter itself to zero, with no shot fired, and that alone has to lose the
    // level.
    game().shoot = 0;
    EXPECT_EQ(outcomeAfter(0.5f), Outcome::Lost);
}

TEST_F(Controls, ButtonsHandedBackEnlargedStillLeaveAGapBetweenThumbs) {
    start(11);
    // Where a finger takes each, across the overlay.
    const auto reach = [](const char* name) {
        const Object button = find(name);
        // The touch area grows with the button's scale, so half its width has to include that
        // scale.
        const float half = button.get<TouchArea>().size.x * button.worldScale().x / 2;
        return std::pair{button.position().x - half, button.position().x + half};
    };
    for (const auto& [left, right] : {std::pair{"Left", "Right"}, std::pair{"Backward", "Forward"}}) {
        // As a mission does when it gives the driving back after a scene.
        for (const char* name : {left, right}) find(name).setLocalScale(1.25f);
        driver.step();
        // Measured from the right edge of the left button to the left edge of the right one. A
        // negative result would mean that they overlap.
        EXPECT_GT(reach(right).first - reach(left).second, 0.15f) << left << " and " << right;
    }
}

TEST_F(Controls, TheDriverParksOnASpotAfterATurn) {
    // Level 1 gives a bike and level 11 a car, so the parking is tried with both.
    for (const int level : {1, 11}) {
        start(level);
        const Spot spot{{30, 0, 40}, 90};
        // The route leads 40 straight ahead and then to a spot 30 to the right, facing 90 degrees,
        // so the vehicle has to turn before it stops.
        driver.park({{0, 0, 40}}, spot);
        // Another second shows that the vehicle stays where it was parked, within 1.2 of the spot
        // and 6 degrees of its heading.
        driver.wait(1);
        EXPECT_LT(glm::distance(driver.vehicle().position(), spot.position), 1.2f) << level;
        EXPECT_NEAR(driver.vehicle().yaw(), spot.yaw, 6) << level;
    }
}

}  // namespace
}  // namespace roadshow
