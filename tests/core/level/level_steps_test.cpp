// The level controller's small steps that a scene may wire to a button or an event.
#include "core/hud/arrows.h"
#include "platform/physics/body.h"
#include "tests/playthrough/proving_ground.h"

namespace roadshow {
namespace {

// Every step under test is started by a message sent by name to the object GamePlay, as a button
// or an event would do it. The expectations then read the state the step leaves in the controller,
// the game and the bodies.
class LevelSteps : public ProvingGround {
protected:
    static void send(const char* message) { find("GamePlay").send(message); }

    // The body starts frozen so that a step which sets it free leaves a visible change. A name is
    // needed only where the object has to be found by it, such as Model_Truck.
    static Object heldBody(const std::string& name = {}) {
        const Object object = Object::create(name);
        object.add<Body>().freeze();
        return object;
    }

    static bool held(Object object) { return object.get<Body>().frozen(); }

    /// Gives the controller things of its own, each a hidden, frozen body.
    static const Objects& wireThings() {
        // The loop variable is a reference, so each new object lands in the controller's own slot.
        // Call this before sending the step, or the step finds the slots as the scene left them.
        for (Object& thing : levelController().things) thing = heldBody().hide();
        return levelController().things;
    }
};

TEST_F(LevelSteps, TheHandBackAfterACutInFreesTheRigAndSwapsTheLevelsProps) {
    start(9);
    const Objects& things = wireThings();
    const Object car = levelController().cars[0] = heldBody();
    // Slot 8 is the only thing shown beforehand. Its absence from the list below proves that the
    // step hides it, while 2, 5 and 9 start hidden and must be shown by it.
    things[8].show();
    game().b_IsTimeEnable = false;
    listener().paused = true;

    send("conoff");
    std::vector<int> shown;
    for (int slot = 0; slot < GameController::ThingCount; ++slot)
        if (things[slot].shown()) shown.push_back(slot);
    EXPECT_EQ(shown, (std::vector{2, 5, 9}));
    EXPECT_FALSE(held(car) || held(things[0]) || listener().paused);
    EXPECT_TRUE(game().b_IsTimeEnable && game().i == 2);
}

TEST_F(LevelSteps, AContinueWithTheSecondSetFreesTheLevelsOwnCargo) {
    start(7);
    const Objects& things = wireThings();
    game().i = 2;
    game().gameover = true;
    failStep();
    driver.tap("ContinueBtn");
    driver.wait(1);
    // Slot 0 and the slots from 24 up are released, while 1 to 23 must stay frozen.
    for (int slot = 0; slot < GameController::ThingCount; ++slot)
        EXPECT_EQ(held(things[slot]), slot != 0 && slot < 24) << slot;
}

TEST_F(LevelSteps, TheDialogTimerTakesLevelEightThroughThreeStages) {
    start(8);
    const Object truck = heldBody("Model_Truck");
    truck.add<ArrowHandler>().setEnabled(false);
    truck.get<ArrowHandler>().arrow = Object::create().hide();
    // Each stage raises the game's i to one more than a: stage 1 gives 2 and stage 2 gives 3. The
    // body is frozen afresh in each round because the round before released it.
    for (const int stage : {1, 2}) {
        game().a = stage;
        truck.get<Body>().freeze();
        send("DialogTimer");
        EXPECT_EQ(outcomeAfter(4.5f), Outcome::Open);
        EXPECT_EQ(game().i, stage + 1);
        EXPECT_TRUE(!held(truck) && truck.get<ArrowHandler>().enabled());
    }
    EXPECT_FALSE(find("Level8"));
    game().a = 3;
    send("DialogTimer");
    // The wait is the same 4.5 seconds that left the first two stages open, so the win belongs to
    // the third stage alone.
    EXPECT_EQ(outcomeAfter(4.5f), Outcome::Won);
}

TEST_F(LevelSteps, TheCameraStepsSetTheHelicopterFreeAndCompleteTheLevel) {
    start(3);
    const Object helicopter = heldBody("HelicopterOH58(Clone)");
    const Object body = levelController().position = Object::create();
    send("camercc");
    EXPECT_TRUE(find("Level4") && !held(helicopter));
    EXPECT_EQ(body.localPosition(), (Vec3{325.1f, -61.8f, 936.3f}));

    send("camer11");
    // The two waits bracket the win: it comes later than 1.3 seconds after the message and no
    // later than 1.9.
    EXPECT_EQ(outcomeAfter(1.3f), Outcome::Open);
    EXPECT_EQ(outcomeAfter(0.6f), Outcome::Won);
}

TEST_F(LevelSteps, AStartWithoutABriefingWorksOnlyInNormalPlay) {
    load(23);
    const Object body = levelController().position = heldBody();
    send("checking");
    EXPECT_TRUE(find("Level23") && !held(body) && game().b_IsTimeEnable);
    EXPECT_EQ(game().timer, 290);

    // The second visit sends the same message, but after okbtn, and now the level, the timer
    // display and the clock must all stay away.
    send("FreeLevelUp");
    driver.waitForScene(ModeScene);
    load(23);
    send("okbtn");
    send("checking");
    EXPECT_FALSE(find("Level23") || find("TimerBg") || game().b_IsTimeEnable);
}

TEST_F(LevelSteps, TheClockCanBeStoppedAndGivenTenSecondsAndTheSecondSetAFullTank) {
    start(11);
    const float timer = game().timer;
    send("times1");
    send("timeing");
    // Ten frames go by and the timer is still exactly 10 above its start, so no frame has taken
    // time from it.
    for (int frame = 0; frame < 10; ++frame) driver.step();
    EXPECT_EQ(game().timer, timer + 10);
    send("times11");
    EXPECT_TRUE(time::scale() == PlaySpeed && !listener().paused);

    // The tank is set back to a half in each round, so each result stands by itself. Only set 2
    // fills it.
    for (const int set : {1, 3, 2}) {
        game().i = set;
        game().fuelamount = 0.5f;
        send("videoad");
        EXPECT_EQ(game().fuelamount, set == 2 ? 1 : 0.5f);
    }
}

}  // namespace
}  // namespace roadshow
