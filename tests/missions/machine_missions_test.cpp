/*
 * Plays the forklift, digging, tipping and coupling missions with bare objects in their slots. A
 * test sets the tool signals where they matter, puts the player in a named and tagged trigger for
 * a moment, and then reads which objects the mission has shown or hidden. Trigger names and tags
 * carry the meaning, so wrong ones are tried as well. Levels that can be won are also followed to
 * their outcome.
 */
#include "core/controls/machines.h"
#include "missions/coupling.h"
#include "missions/digging.h"
#include "missions/forklift_deliveries.h"
#include "missions/tipping.h"
#include "platform/animation/particles.h"
#include "platform/physics/body.h"
#include "tests/playthrough/proving_ground.h"

namespace roadshow {
namespace {

// Fills a mission's slots with separate objects in a known state, so that whatever is shown or
// hidden later is the mission's doing.
Objects objects(int count, bool shown) {
    Objects list(count);
    for (Object& object : list) object = Object::create().setShown(shown);
    return list;
}

class MachineMissions : public ProvingGround {
protected:
    /// Stands the player in a trigger for a few physics steps.
    void visit(std::string_view name, const char* tag) {
        const Object trigger = addTrigger(find("Place"), std::string{name}, tag, {}, Vec3{6});
        driver.wait(0.1f);
        trigger.destroy();
        driver.step();
    }

    /// The same for a drop zone, whose trigger goes when the zone is hidden.
    void visitZone(Object zone, std::string_view name) {
        // The trigger belongs to the zone, so it leaves with the zone and needs no clearing up
        // here.
        addTrigger(zone, std::string{name}, "Drop", {}, Vec3{6});
        driver.wait(0.1f);
    }

    pickitem& startDeliveries(int level) {
        start(level, [](Stage& stage, Object player) {
            auto& mission = player.add<pickitem>();
            mission.fadeImg = stage.hud.fade;
            mission.controls = objects(pickitem::ControlCount, false);
            // The members of this struct refer to the mission's own lists, so assigning through it
            // fills the mission, const or not.
            const pickitem::Lists lists = mission.lists();
            lists.items = objects(21, true);
            // Loads, zones and delivered goods start hidden, and only the 21 items to collect are
            // in view.
            for (Objects* list : {&lists.loads, &lists.zones, &lists.delivered}) *list = objects(24, false);
        });
        return driver.vehicle().get<pickitem>();
    }

    digobj& startDigging(int level) {
        start(level, [](Stage& stage, Object player) {
            auto& mission = player.add<digobj>();
            mission.obje = objects(digobj::ThingCount, false);
            mission.stops = objects(digobj::MarkerCount, false);
            mission.controls = stage.spares(2);
            mission.part = Object::create().add<Particles>().self();
        });
        return driver.vehicle().get<digobj>();
    }

    // The tool is signalled before the trigger is entered, so the mission finds it already up or
    // down on contact. The signal is not cleared afterwards and holds until the next call.
    void work(std::string_view place, const char* tag, bool up, bool down) {
        signalTool(up, down);
        visit(place, tag);
        driver.wait(1.6f);
    }
    void dig(int spot) { work(digobj::Digs.at(spot).trigger, "Dig", false, true); }
    void tip() { work("Heap", "Enter", true, false); }
};

TEST_F(MachineMissions, TheForkliftTakesOneLoadAtATimeInAnyOrderAndWinsWithTheLast) {
    const pickitem& mission = startDeliveries(9);
    visit("s1", "Collect");
    visit("S1", "Drop");
    visit("I1", "Collect");
    EXPECT_FALSE(mission.check) << "a wrong case, a wrong tag and another level's goods";

    // S2 is taken first, so S1 must be refused: item 19 stays in view and its zone, 22, stays
    // hidden. Once S2 is dropped at Sd2 the counter is 1, and S1 can then be fetched to win.
    visit("S2", "Collect");
    visit("S1", "Collect");
    EXPECT_TRUE(mission.obj[19].shown() && mission.obj1[0].shown());
    EXPECT_FALSE(mission.obj[20].shown() || mission.stops[22].shown());
    visitZone(mission.stops[23], "Sd2");
    EXPECT_EQ(mission.i, 1);
    EXPECT_TRUE(mission.activ[20].shown());
    EXPECT_EQ(outcomeAfter(2), Outcome::Open);

    visit("S1", "Collect");
    visitZone(mission.stops[22], "Sd1");
    EXPECT_EQ(outcomeAfter(3), Outcome::Won);
}

TEST_F(MachineMissions, InLevelSevenTheFirstDeliveryBringsOutTheSecondLoad) {
    const pickitem& mission = startDeliveries(7);
    // Hidden by hand, since the setup shows every item. It must come back on the delivery, not on
    // the pickup.
    mission.obj[15].hide();
    visit("P1", "Collect");
    EXPECT_FALSE(mission.obj[15].shown());
    visitZone(mission.stops[17], "Pd1");
    EXPECT_TRUE(mission.obj[15].shown());
}

TEST_F(MachineMissions, AnEarlierLevelsDiggingDoesNotCount) {
    // Set before the level starts, so a mission that kept the old number would let the tip below
    // count.
    game().dig = 5;
    const digobj& mission = startDigging(10);
    tip();
    work("11complete", "Dig", false, false);
    EXPECT_FALSE(mission.obje[digobj::Soil].shown());
    EXPECT_EQ(outcomeAfter(4), Outcome::Open);
}

TEST_F(MachineMissions, ThreeRoundsOfDiggingWinTheFirstLevelAndAnEmptyTipChangesNothing) {
    const digobj& mission = startDigging(1);
    dig(0);
    tip();
    // Nothing has been dug since the last tip. If this one counted, the tip after the second dig
    // would be the third and the level would be won too soon.
    tip();
    EXPECT_TRUE(mission.stops[2].shown());
    dig(1);
    EXPECT_TRUE(mission.obje[digobj::Soil].shown());
    tip();
    EXPECT_EQ(outcomeAfter(3), Outcome::Open);
    dig(2);
    tip();
    EXPECT_EQ(outcomeAfter(4), Outcome::Won);
    EXPECT_NEAR(mission.obje[digobj::Pile].localScale().y, digobj::FullPile, 1e-6f);
}

TEST_F(MachineMissions, APauseDuringTippingOnlyPutsTheHandOverOff) {
    Object car, bed;
    start(12, [&](Stage& stage, Object player) {
        auto& mission = player.add<damperdust>();
        mission.controls = objects(damperdust::ControlCount, true);
        mission.controls[damperdust::Pile].setLocalScale({1, 0, 1});
        bed = mission.controls[damperdust::Bed];
        mission.fadeImg = stage.hud.fade;
        mission.map = stage.hud.map;
        mission.car = car = Object::create().hide();
        // One spare object serves all these slots, as the test looks at none of them.
        mission.cam = mission.stop = mission.stop1 = mission.dus = mission.su1 = mission.particles =
            stage.spare();
    });
    const Object dumper = driver.vehicle();
    dumper.send("dust");
    driver.tap("PauseBtn");
    // Taken once the pause has begun, so 15 seconds later the rotation has to match exactly.
    const Quat tilt = bed.localRotation();
    driver.wait(15);
    EXPECT_EQ(bed.localRotation(), tilt);
    EXPECT_FALSE(car.shown());

    // The bed tips the rest of its way, and the fade follows.
    levelController().ResumeBtnUp();
    // Long enough for the rest of the tipping, the fade and the hand over to the car.
    driver.wait(11);
    EXPECT_TRUE(car.shown());
    EXPECT_EQ(game().count, 2);
    EXPECT_FALSE(dumper.shown() || listener().paused);
}

TEST_F(MachineMissions, OnlyTheCouplingsOwnTagCouplesAndTheLorryIsLetGoASecondLater) {
    Object towed;
    start(18, [&](Stage& stage, Object player) {
        auto& coupling = player.add<jointed>();
        coupling.player = player;
        coupling.plan1 = towed = Object::create().hide();
        for (Object* slot : {&coupling.plane, &coupling.coll, &coupling.cam1, &coupling.indicate,
                             &coupling.map, &coupling.mapioc, &coupling.brake, &coupling.brake1})
            *slot = stage.spare();
    });
    // The tag differs from the right one only by its capital letter, and nothing may be coupled.
    visit("Hitch", "Joint");
    EXPECT_FALSE(towed.shown());
    visit("Kingpin", "joint");
    EXPECT_TRUE(towed.shown() && driver.vehicle().get<Body>().frozen());
    driver.wait(1.1f);
    EXPECT_TRUE(driver.hasControl());
}

}  // namespace
}  // namespace roadshow
