/*
 * Plays the checkpoint, cargo, fruit and roller missions on a proving ground and checks who holds
 * the controls, what is shown and how the level ends. Setup callbacks dress the stage and keep
 * handles to the vehicle and its mission. After that a test lays triggers over the vehicle, sends
 * it messages or passes it contacts, then lets time run before it reads the outcome.
 */
#include "core/controls/sprite_button.h"
#include "missions/fruit_round.h"
#include "missions/lifter_cargo.h"
#include "missions/rollers.h"
#include "platform/physics/body.h"
#include "scenes/levels/errands/errand_parts.h"
#include "tests/playthrough/proving_ground.h"

namespace roadshow {
namespace {

class Errand : public ProvingGround {
protected:
    /// Starts a level whose vehicle carries the checkpoint mission, with all that it can show hidden.
    void startCheckpoints(int level, const std::function<void(Stage&)>& dress = {}) {
        start(level, [=, this](Stage& stage, Object player) {
            vehicle = player.setName("Model_Truck");
            mission = errands::addCheckpointMission(stage, player);
            // The braces copy the three lists, but their elements are handles, so hiding through a
            // copy hides the mission's own objects.
            for (const Objects& list : {mission->stops, mission->chart, mission->camers})
                for (const Object object : list) object.hide();
            for (const int set : {GameWin::MachineSet, GameWin::LifterSet, GameWin::SecondSet})
                mission->controls[set].hide();
            mission->stops[0].add<AudioSource>();
            // Runs last, so a test can change or add to the stage as dressed above.
            if (dress) dress(stage);
        });
    }

    /// Lays a trigger over the vehicle for a moment.
    void enter(const char* name, const char* tag = "MissionCollider", float seconds = 0.7f) {
        // The trigger stays where the vehicle is at this moment; it does not follow if a scene
        // moves the vehicle away.
        const Object trigger = addTrigger(Object::create(), name, tag, {vehicle.position()}, Vec3{6});
        driver.wait(seconds);
        // The mission may have destroyed the trigger itself, as a fruit point does, so the handle
        // is tested first.
        if (trigger) trigger.destroy();
        driver.step();
    }

    bool held() const { return vehicle.get<Body>().frozen(); }

    Object vehicle;
    Ref<GameWin> mission;
};

// One case: the level, the trigger name that counts there, the index into the chart of what must
// appear, and the index into the controls of the set that must come with it.
struct HandOver {
    int level;
    const char* checkpoint;
    int successor, controlSet;
};

class HandOvers : public Errand, public testing::WithParamInterface<HandOver> {};

TEST_P(HandOvers, PutTheSuccessorInTheVehiclesPlace) {
    const auto [level, checkpoint, successor, controlSet] = GetParam();
    startCheckpoints(level);
    enter(checkpoint, "Point");
    EXPECT_TRUE(driver.hasControl()) << "another tag is no checkpoint";
    enter(checkpoint);
    EXPECT_TRUE(mission->handedOn());
    EXPECT_FALSE(vehicle.shown());
    EXPECT_TRUE(mission->chart[successor].shown());
    EXPECT_TRUE(mission->controls[controlSet].shown());
    EXPECT_FALSE(mission->fadeImg.shown());
    EXPECT_FALSE(listener().paused);
    // A hand over is not an ending: three seconds later the level must still be running.
    EXPECT_EQ(outcomeAfter(3), Outcome::Open);
}

INSTANTIATE_TEST_SUITE_P(Levels, HandOvers,
                         testing::Values(HandOver{1, "1complete", GameWin::Machine, GameWin::MachineSet},
                                         HandOver{2, "2complete", GameWin::SecondVehicle, GameWin::SecondSet},
                                         HandOver{5, "5complete", GameWin::Machine, GameWin::MachineSet},
                                         HandOver{10, "10complete", GameWin::Machine, GameWin::MachineSet},
                                         HandOver{12, "any name", GameWin::Lifter, GameWin::LifterSet}));

// Follows the lift stage in order: a foreign checkpoint, its own checkpoint, the scene, the return
// of the vehicle, and the winning checkpoint. The scene is started by sending its message by hand.
// While it plays the vehicle is over 50 up, and afterwards it must be back near height 0 with
// control and sound restored.
TEST_F(Errand, TheLiftStageHandsBackWithSoundAndTheNextCheckpointWins) {
    startCheckpoints(6, [this](Stage&) { vehicle.setParentInPlace(errands::addHandBackFrame(0)); });
    enter("7complete");
    EXPECT_FALSE(held()) << "that is another level's";
    enter("6complete");
    EXPECT_TRUE(held());
    EXPECT_TRUE(listener().paused);

    vehicle.send("animation");
    EXPECT_GT(vehicle.position().y, 50);
    EXPECT_TRUE(mission->stops[8].shown());
    EXPECT_FALSE(mission->handedOn()) << "not while the scene plays";
    driver.wait(4.2f);
    EXPECT_TRUE(mission->handedOn());
    EXPECT_TRUE(driver.hasControl());
    EXPECT_NEAR(vehicle.position().y, 0, 0.3f);
    EXPECT_FALSE(listener().paused);
    EXPECT_TRUE(!mission->stops[8].shown() && mission->stops[13].shown() && mission->stops[14].shown());

    enter("6complete");
    EXPECT_FALSE(held()) << "it counts once";
    enter("61complete");
    EXPECT_EQ(outcomeAfter(1.2f), Outcome::Won);
}

// Runs each list of checkpoints as a level of its own; level 7 appears twice because two different
// pairs lead to its end. Only the last name of a list may win.
TEST_F(Errand, EachLevelsCheckpointsLeadToItsEnd) {
    const std::pair<int, std::vector<const char*>> rounds[] = {
        {4, {"4complete"}},
        {13, {"any name"}},
        {7, {"Collider4", "Collider72"}},
        {7, {"7complete", "Finish Line"}},
        {12, {"any name", "12complete", "13complete"}},
    };
    for (const auto& [level, checkpoints] : rounds) {
        SCOPED_TRACE(checkpoints.back());
        leaveLevel();
        startCheckpoints(level);
        mission->check1 = level == 12;  // Or the second checkpoint would end it, whatever its name.
        for (const char* checkpoint : checkpoints) {
            // Seven seconds pass before each checkpoint, so a win set off by the one before would
            // show here.
            ASSERT_EQ(outcomeAfter(7), Outcome::Open);
            // A hand over hides the vehicle, and the next checkpoint needs it on the stage again.
            vehicle.show();
            enter(checkpoint);
        }
        EXPECT_EQ(outcomeAfter(7), Outcome::Won);
    }
}

TEST_F(Errand, TheSecondVehiclesCheckpointClosesTheLevelAfterItsFade) {
    startCheckpoints(2);
    enter("21complete");
    EXPECT_TRUE(mission->camers[GameWin::ClosingView].shown() && vehicle.shown());
    EXPECT_FALSE(mission->controls[GameWin::SecondSet].shown());
    EXPECT_EQ(outcomeAfter(1.2f), Outcome::Won);
}

TEST_F(Errand, TheLifterIsStoodOnItsStagesSpot) {
    startCheckpoints(9);
    mission->liftcontrol = Object::create().hide();
    // A stage with no spot leaves it on the last.
    for (const auto& [stage, z] : {std::pair{1, 321.57f}, {2, 209.12f}, {3, 323.25f}, {4, 323.25f}}) {
        // The count selects the stage whose spot the message uses. Stage 4 must give the same
        // 323.25 as stage 3 did.
        game().count = stage;
        vehicle.send("hide1");
        EXPECT_FLOAT_EQ(vehicle.localPosition().z, z) << stage;
    }
    EXPECT_TRUE(mission->liftcontrol.shown());
    EXPECT_FALSE(driver.canTouch("Forward") || mission->map.shown());

    vehicle.send("animation");
    // The count is still 4 from the loop. The win must come between 2.8 and 3.4 seconds after the
    // message.
    EXPECT_EQ(outcomeAfter(2.8f), Outcome::Open);
    EXPECT_EQ(outcomeAfter(0.6f), Outcome::Won) << "a later stage's scene ends the level";
}

TEST_F(Errand, SoundComesBackAfterATruckStopsFade) {
    startCheckpoints(6);
    // The short stay of 0.15 seconds looks at the stop in mid-fade; with the usual 0.7 the sound
    // could already be back.
    enter("Collider6", "MissionCollider", 0.15f);
    EXPECT_TRUE(held() && listener().paused && mission->fadeImg.shown());
    driver.wait(0.6f);
    EXPECT_FALSE(listener().paused);
}

TEST_F(Errand, AFailedLevelDoesNotFadeOrHandOver) {
    startCheckpoints(3);
    // Set before the checkpoint is entered. The vehicle is still held, but no successor may
    // appear.
    game().gameover = true;
    enter("3complete");
    EXPECT_TRUE(held() && vehicle.shown());
    EXPECT_FALSE(mission->chart[GameWin::Lifter].shown() || mission->handedOn());
}

// Each string shows the four loads in order, x for shown. Raising outside a trigger leaves x--x.
// Raising inside one swaps load 0 for the carried item, giving -x-x, and lowering in the tagged
// bay swaps that for the delivered one, --xx. The next raise takes load 3, giving -xx-, and a
// further raise changes nothing.
TEST_F(Errand, TheForkMovesCargoOnlyInATriggerAndEachRaiseOnce) {
    Objects loads;
    startCheckpoints(4, [&](Stage& stage) {
        loads = stage.spares(4);
        hud::showItems(loads, {roadshow::load::Carried, roadshow::load::Delivered}, false);
        auto& cargo = vehicle.add<roadshow::load>();
        cargo.loads = loads;
        cargo.up1 = stage.root.addChild();
    });
    // The flag is passed by reference and is up only while the time runs. With a null tag no
    // trigger is laid, so the fork works in the open for half a second.
    const auto after = [&](bool& flag, const char* tag) {
        flag = true;
        tag ? enter("Bay", tag) : driver.wait(0.5f);
        flag = false;
        std::string shown;
        for (const Object item : loads) shown += item.shown() ? 'x' : '-';
        return shown;
    };
    EXPECT_EQ(after(game().up, nullptr), "x--x");
    EXPECT_EQ(after(game().down, "elsewhere"), "x--x");
    EXPECT_EQ(after(game().up, "elsewhere"), "-x-x");
    EXPECT_EQ(after(game().down, "down"), "--xx");
    EXPECT_EQ(after(game().up, "down"), "-xx-");
    EXPECT_EQ(after(game().up, "down"), "-xx-");
}

class Fruit : public Errand {
protected:
    void startRound(int level) {
        start(level, [this](Stage& stage, Object player) {
            vehicle = player;
            round = player.add<collectfruits>();
            round->controls = stage.drivingControls({stage.hud.tools, stage.hud.map});
            round->cart = stage.place.addChild().add<Body>().self();
            round->points = stage.spares(collectfruits::PointCount);
            for (const Object point : round->points) point.hide();
        });
    }

    Ref<collectfruits> round;
};

TEST_F(Fruit, EachPointHoldsRigAndClockForItsSceneAndTheLastWins) {
    startRound(5);
    // Shown by hand, so that the check after the first scene can tell that the mission hides it.
    round->points[6].show();
    enter("First", "Point");
    EXPECT_FALSE(find("First"));
    EXPECT_TRUE(held() && round->cart.get<Body>().frozen() && round->points[3].shown());
    EXPECT_FALSE(game().b_IsTimeEnable || find("PauseBtn").get<SpriteButton>().enabled());

    // In level 5 the first scene uses point 3 and leaves point 4 showing; the second scene uses
    // point 5 and wins.
    EXPECT_EQ(outcomeAfter(4), Outcome::Open);
    EXPECT_TRUE(driver.hasControl() && game().b_IsTimeEnable && round->points[4].shown());
    EXPECT_FALSE(round->points[3].shown() || round->points[6].shown() || round->cart.get<Body>().frozen());
    EXPECT_FALSE(listener().paused);

    enter("Second", "Point");
    EXPECT_TRUE(round->points[5].shown());
    EXPECT_EQ(outcomeAfter(4.2f), Outcome::Won);
}

TEST_F(Fruit, APointOutsideTheRoundIsIgnored) {
    startRound(1);
    enter("Stray", "Point");
    EXPECT_TRUE(driver.hasControl() && game().b_IsTimeEnable);
}

TEST_F(Errand, TheTwentiethRollerWinsAndEachCountsOnce) {
    start(15, [this](Stage& stage, Object player) {
        vehicle = player;
        auto& catcher = player.add<roller>();
        catcher.controls = stage.drivingControls({stage.hud.tools, stage.spare()});
        catcher.map = stage.hud.map;
    });
    // Hands the contact straight to the vehicle's components, so no bale has to be really run
    // into.
    const auto hit = [this](Object other) { notify(vehicle, &Component::onCollision, Contact{other}); };
    hit(Object::create());
    // Nineteen bales hit twice make 38 contacts. If repeats counted, the level would be won long
    // before the twentieth bale.
    for (int count = 0; count < 19; ++count) {
        const Object bale = Object::create().setTag("roller");
        hit(bale);
        hit(bale);
    }
    EXPECT_EQ(outcomeAfter(1), Outcome::Open);
    hit(Object::create().setTag("roller"));
    EXPECT_EQ(outcomeAfter(1), Outcome::Won);
}

}  // namespace
}  // namespace roadshow
