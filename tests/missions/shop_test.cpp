/*
 * Plays the shopping missions from the cash machine to the counter, partly through real levels and
 * partly on bare objects. The Shop tests go in the order a player must: stepUp finds the machine,
 * logIn opens the account, and money and cart come before the first bay. The table test sends drag
 * and trigger messages straight to hand-made goods, to walk through the stops of all twelve levels
 * quickly. The counter test does the same with notes touching a till. Progress is mostly read from
 * the shared game state.
 */
#include "missions/cash_machine.h"
#include "missions/shop_bays.h"
#include "missions/shop_counter.h"
#include "platform/animation/particles.h"
#include "platform/physics/body.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"
#include "scenery/pulses.h"
#include "scenes/ui/ui_kit.h"
#include "tests/playthrough/proving_ground.h"
#include "tests/playthrough/shopping.h"
#include "tests/support/world_test.h"

namespace roadshow {

using platform::digitKey;

namespace {

using namespace shopping;

/// Stands at the cash machine of a shipped level.
class Shop : public ProvingGround {
protected:
    // The machine is looked up once the level is open, so a test has to call this before it uses
    // the machine or logIn.
    void stepUp(int level) {
        driver.openLevel(CycleMode, level);
        driver.begin();
        walkToCashMachine(driver);
        machine = find("CardSlot").get<atmcard>();
    }

    void logIn() {
        insertCard(driver);
        keyIn(driver, "1234");
        driver.tap("Current");
    }

    // Ends in the bay with the goods not yet loaded. Level 5 asks for $100; another quick amount
    // would be refused.
    void reachFirstBay() {
        stepUp(5);
        logIn();
        driver.tap("Fast cash");
        driver.tap("$100");
        takeCart(driver);
        driveToGoal(driver);
        driver.wait(0.2f);
    }

    // Returns the indices of the visible objects in rising order, so a whole display can be
    // compared with one expected list.
    static std::vector<int> shown(const Objects& list) {
        std::vector<int> slots;
        for (int slot = 0; slot < std::ssize(list); ++slot)
            if (list[slot].shown()) slots.push_back(slot);
        return slots;
    }

    Ref<atmcard> machine;
};

TEST_F(Shop, AShortPinAndAWrongAmountAreAskedForAgain) {
    stepUp(12);
    insertCard(driver);
    keyIn(driver, "123");
    EXPECT_TRUE(machine->invalid.shown());
    EXPECT_TRUE(shown(machine->stars).empty());
    // A PIN holds four digits: the fifth key is ignored and Clear takes off one, which leaves 123
    // and three stars. The 0 entered next completes 1230, which is accepted.
    for (const char* key : {"Key1", "Key2", "Key3", "Key4", "Key5", "Clear"}) driver.tap(key);
    EXPECT_EQ(shown(machine->stars), (std::vector{0, 1, 2}));
    keyIn(driver, "0");
    driver.tap("Current");
    driver.tap("Fast cash");
    EXPECT_TRUE(machine->usewith.shown());

    driver.tap("Withdraw");
    EXPECT_EQ(machine->showtext->text, "Enter This Amount $550");
    // Refused although its value equals the amount asked for. The entry is then emptied, since 5,
    // 5, 9 and Clear leave just 55.
    keyIn(driver, "0550");
    EXPECT_TRUE(machine->invalid1.shown());
    for (const char* key : {"Key5", "Key5", "Key9", "Clear"}) driver.tap(key);
    EXPECT_EQ(machine->amounttext->text, "55");
    keyIn(driver, "0");
    // The mission clock stands still during the payout and runs again once the player has control.
    EXPECT_FALSE(game().b_IsTimeEnable);
    driver.waitForControl();
    EXPECT_TRUE(game().b_IsTimeEnable);
    // 550 is paid as one 500 and one 50, so these two pictures are visible and no others.
    EXPECT_EQ(shown(machine->cash), (std::vector<int>{atmcard::Fifty, atmcard::FiveHundred}));
    EXPECT_TRUE(shown({machine->invalid, machine->invalid1, machine->usewith}).empty());
}

TEST_F(Shop, CancellingReturnsTheCardToAMachineThatStartsAfresh) {
    stepUp(5);
    // Cancel with no card in the slot must do no harm: the login that follows still works.
    driver.tap("Cancel");
    logIn();
    driver.tap("Fast cash");
    driver.tap("$500");
    EXPECT_TRUE(machine->invalid2.shown() && machine->teximag.shown());
    driver.tap("Cancel");
    // Gives the card time to come out; after that the machine shows its opening texts and no stars
    // from the old PIN.
    driver.wait(3.1f);
    EXPECT_EQ(shown(machine->text),
              (std::vector<int>{atmcard::Welcome, atmcard::SlotLamp, atmcard::CardHint}));
    EXPECT_TRUE(shown(machine->stars).empty());

    logIn();
    driver.tap("Fast cash");
    driver.tap("$100");
    // Neither the key nor the returned card can stop the payout.
    driver.tap("Cancel");
    driver.drag(machine->card, machine->self().position());
    EXPECT_TRUE(machine->card.shown());
    driver.waitForControl();
    EXPECT_EQ(shown(machine->cash), std::vector<int>{atmcard::Hundreds});
}

TEST_F(Shop, TheKeyboardAloneWorksTheMachineAndPays) {
    const auto press = [&](Key key) {
        // A key is held for 0.12 s and then released for as long, so that two presses of the same
        // digit, as in 550, count separately.
        for (const bool down : {true, false}) {
            input::feed::key(key, down);
            driver.wait(0.12f);
        }
    };
    stepUp(12);
    driver.wait(0.5f);
    press(Key::Space);
    driver.waitUntil([] { return game().atmcardenter; }, "the card to go in");
    for (const int digit : {4, 0, 9, 1}) press(digitKey(digit));
    press(Key::Enter);
    // The digits pick menu entries: 1 the account, 2 the withdrawal. After that the same keys type
    // the amount.
    for (const int choice : {1, 2}) press(digitKey(choice));
    for (const int digit : {5, 5, 0}) press(digitKey(digit));
    EXPECT_EQ(machine->amounttext->text, "550");
    press(Key::Enter);
    // The keypad is still there once the money is out, and another OK pays nothing more.
    driver.wait(6);
    press(Key::Enter);
    EXPECT_FALSE(tween::running(machine->card1)) << "the payout began again";
    takeCart(driver);
    // Each pass pays a visit to one bay: while pointstop is set after a drive, Space loads the
    // goods and the cart drives on. A drive that ends with it clear leaves the loop.
    for (driveToGoal(driver); game().pointstop; driveToGoal(driver)) {
        driver.wait(0.3f);
        press(Key::Space);
    }
    for (int tries = 0; tries < 6 && !game().gamewin; ++tries, driver.wait(1)) press(Key::Space);
    EXPECT_TRUE(game().gamewin);
}

TEST_F(Shop, TheSlotBlinksUntilTheCardIsIn) {
    stepUp(5);
    const auto changesIn = [&](float seconds) {
        const Sprite& lamp = machine->text[atmcard::SlotLamp].get<Sprite>();
        int changes = 0;
        // The end time is fixed once, before the first step. The colour is copied before each step
        // because lamp refers to the live sprite.
        for (const double end = time::now() + seconds; time::now() < end;) {
            const Color before = lamp.color;
            driver.step();
            changes += lamp.color != before;
        }
        return changes;
    };
    driver.wait(5);
    // One change a second gives 10 in 10 s; the margin of 1 covers a change that falls on either
    // edge.
    EXPECT_NEAR(changesIn(10), 10, 1);
    insertCard(driver);
    EXPECT_EQ(changesIn(4), 0);
}

TEST_F(Shop, TheCardKeepsItsGripAndStaysInItsRectangle) {
    stepUp(5);
    driver.wait(0.2f);
    const Object card = machine->card;
    const auto dragBy = [&](Vec3 way) {
        const Vec3 grip = card.position() + AxisY * 0.5f;
        // Both ends are dereferenced, so the grip and its destination must project onto the
        // screen.
        driver.drag(*Camera::main().worldToScreen(grip), *Camera::main().worldToScreen(grip + way));
    };
    dragBy({-2, 0, 0});
    // The card is held half a unit above its centre and must move by exactly the drag; jumping to
    // the pointer would shift y by that half.
    EXPECT_LT(glm::distance(card.position(), {311.775f, -101.4f, -191.4f}), 0.01f);
    dragBy({-5, 5, 0});
    // Unhindered, the drag would end at x 306.775 and y -96.4. Both are stopped at the edges of
    // the rectangle, 309.15 and -98.
    EXPECT_LT(glm::distance(card.position(), {309.15f, -98, -191.4f}), 0.01f);
}

TEST_F(Shop, PausingInABayLeavesTheGoodsToBeDraggedAndTheyRideAlong) {
    reachFirstBay();
    driver.tap("PauseBtn");
    driver.tap("ResumeBtn");
    driver.wait(0.5f);
    // Resuming must not hand back the driving controls or free the cart while the goods are still
    // outside it.
    EXPECT_FALSE(driver.canTouch("Forward"));
    EXPECT_TRUE(driver.vehicle().get<Body>().frozen());

    const Object key = find("OkKey"), goods = driver.control("Goods");
    driver.tap(key);
    EXPECT_GT(key.distanceTo(driver.vehicle()), 50);
    dragGoodsIn(driver);
    EXPECT_TRUE(driver.canTouch("Forward") && driver.canTouch("Left"));
    driveToGoal(driver);
    EXPECT_LT(goods.distanceTo(driver.vehicle()), 1.5f);
}

using ShopTables = WorldTest;

TEST_F(ShopTables, EveryListEndsAtTheFinalTargetWithItsGoodsOverTheCart) {
    const Object cart = Object::create("Cart"), spare = Object::create("Spare");
    cart.add<Body>().setGravity(false);
    // One spare object fills the slots that this test does not look at, so that none of them is
    // empty.
    cart.add<levelcompl>().control = Objects(levelcompl::ControlCount, spare);
    const Object trigger = Object::create("Bay").setTag("Point"), honey = Object::create("Honey");
    honey.add<scale>().setEnabled(false);

    // Indexed by level - 1: level 5 reads entry 4 and has 2 stops.
    constexpr int StopCounts[] = {1, 2, 4, 6, 2, 3, 4, 5, 6, 7, 8, 10};
    for (int level = 1; level <= 12; ++level) {
        SCOPED_TRACE(level);
        game().i_CurrentLevel = level;
        game().point = 0;
        const Object target = Object::create("Target").hide(), lid = Object::create("Lid").hide();
        int stops = 0;
        // A new set of goods is made for each stop until the final target appears. The limit of 20
        // ends the loop if it never does.
        for (; !target.shown() && stops < 20; ++stops) {
            const Object goods = Object::create("Goods");
            goods.add<TouchArea>();
            goods.add<AudioSource>();
            auto& drag = goods.add<Drag2>();
            drag.card = goods;
            drag.honey = honey;
            drag.obj = {lid};
            drag.controls = Objects(Drag2::ControlCount, spare);
            drag.controls[Drag2::Cart] = cart;
            drag.controls[Drag2::FinalTarget] = target;
            frames();
            // This drag comes before the cart has touched the bay and must start nothing.
            notify(goods, &Component::onDrag, Vec2{0});
            ASSERT_FALSE(tween::running(goods)) << "before the cart has stopped";

            notify(cart, &Component::onTrigger, Contact{trigger});
            goods.setPosition(cart.position() + AxisY);
            notify(goods, &Component::onDrag, Vec2{0});
            run(3.3f);
            ASSERT_FALSE(goods.has<Drag2>() || cart.get<Body>().frozen());
            EXPECT_LT(goods.distanceTo(cart), 0.45f);
        }
        EXPECT_EQ(stops, StopCounts[level - 1]);
        // The count is not reset between levels here, so it must be set for the level and not
        // added up: level 5 gives 2 + 2 = 4.
        EXPECT_EQ(game().arrowcount, stops + (level > 4 ? 2 : 0));
        // The honey is shared by all levels, so what level 4 switches on has to stay on
        // afterwards.
        EXPECT_EQ(honey.get<scale>().enabled(), level >= 4);
        EXPECT_EQ(lid.shown(), level == 12);
    }
}

using Counter = ProvingGround;

TEST_F(Counter, TakesOneNoteForEachDragUntilTheBillIsPaid) {
    Ref<recipt> counter;
    start(11, [&](Stage& stage, Object) {
        counter = stage.root.addChild("Counter").add<recipt>();
        counter->amountimg = stage.spares(6);
        // The chain gives one and the same spare to all four fields, so the particles and sound
        // added next belong to each of them.
        counter->cashhand = counter->indicate = counter->timesound = counter->part = stage.spare();
        counter->part.add<Particles>();
        counter->part.add<AudioSource>();
        counter->cashamount = stage.spare().add<Text>();
    });
    const Contact note{Object::create("Note").setTag("cashpay")};
    for (const int due : {450, 400, 300, 200, 100}) {
        driver.wait(1.5f);
        EXPECT_EQ(counter->cashamount->text, formatted("Pay Amount  ${}", due));
        EXPECT_EQ(driver.outcome(), Outcome::Open);
        game().checkcount = false;
        // Clearing checkcount stands for a new drag. The note touches twice, but one touch may
        // count: the first takes 50 from 450, and a second would make the next amount 300 instead
        // of 400.
        for (int touch = 0; touch < 2; ++touch) notify(counter->self(), &Component::onCollision, note);
    }
    EXPECT_EQ(outcomeAfter(3), Outcome::Won);
}

}  // namespace
}  // namespace roadshow
