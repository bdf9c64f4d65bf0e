/*
 * These tests walk the garage's row of cars and try the ways in which a car is opened or refused.
 * An advert is offered only after a probe of a web address, which a loopback server answers here,
 * so the tests mix game time with real time. What was won is read back from the stored
 * preferences, and the chosen car from the game state. Buttons are tapped where a player could
 * reach them, and methods are called directly where the timing or the refusal itself is in
 * question.
 */
#include "frontend/garage/garage.h"

#include <thread>

#include "core/state/settings.h"
#include "menu_fixture.h"
#include "tests/support/loopback_server.h"

namespace roadshow {
namespace {

select& garage() {
    return find("Garage").get<select>();
}

/// The probe takes real time, which frames alone do not give it.
void awaitProbe(Driver& player, const std::function<bool()>& answered) {
    player.waitUntil(
        [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds{2});
            return answered();
        },
        "the probe", 200);
}

TEST(Garage, AnAdvertWatchedToItsEndOpensTheCarForGood) {
    LoopbackServer server;
    MenuVisit player;
    settings().probeAddress = server.serve("/", "Hello");
    player.openScreen("garage");
    player.tap("BtnNext");
    EXPECT_FALSE(player.canTouch("BtnSelect"));

    const auto advertShows = [] { return static_cast<bool>(find("Rewarded")); };
    player.wait(2);
    player.tap("BtnAdvert");
    awaitProbe(player, advertShows);
    // Closing the advert early must earn nothing, so the car's key is still 0 six seconds later.
    player.tap("Close advert");
    player.wait(6);
    EXPECT_EQ(prefs::integer("CAR2_asr"), 0);

    // This time the advert is left alone until the car can be selected.
    player.tap("BtnAdvert");
    awaitProbe(player, advertShows);
    player.tap("BtnSelect");
    player.arriveAt(ModeScene);
    // Each tap on BtnAdvert probes afresh, so two taps make two requests.
    EXPECT_EQ(server.requestsFor("/"), 2);
    EXPECT_EQ(game().carsno, 1);
    EXPECT_EQ(game().PlayerSelect, Cars);

    player.openScreen("garage");
    // One step right reaches the second car, which has stayed open since the last visit. The step
    // after it reaches a car that still needs an advert.
    player.press(Key::Right);
    EXPECT_TRUE(player.canTouch("BtnSelect"));
    player.press(Key::Right);
    EXPECT_TRUE(player.canTouch("BtnAdvert"));
}

TEST(Garage, WithNoAddressOrNoAnswerANoticeShowsForThreeSeconds) {
    LoopbackServer server;
    // The first round uses the address of a default Settings, the second a page that answers with
    // an empty body. Both must end in the same notice.
    for (const std::string& address : {Settings{}.probeAddress, server.serve("/empty", "")}) {
        SCOPED_TRACE(address);
        MenuVisit player;
        settings().probeAddress = address;
        player.openScreen("garage");
        player.tap("BtnNext");
        player.wait(2);
        player.tap("BtnAdvert");
        awaitProbe(player, [] { return garage().adimage.shown(); });
        player.wait(2);
        EXPECT_TRUE(garage().adimage.shown());
        // The notice is still up after 2 seconds and gone after 3.2, which brackets its three
        // seconds.
        player.wait(1.2f);
        EXPECT_FALSE(garage().adimage.shown());
        EXPECT_EQ(prefs::integer("CAR2_asr"), 0);
        player.tap("BtnBack");
        player.arriveAt(MainMenuScene);
    }
}

TEST(Garage, CarsOpenOnlyInOrder) {
    MenuVisit player;
    player.openScreen("garage");
    EXPECT_FALSE(player.canTouch("BtnPrevious"));
    for (int car = 1; car <= select::LastCar; ++car) player.tap("BtnNext");
    EXPECT_FALSE(player.canTouch("BtnNext"));
    EXPECT_FALSE(player.canTouch("BtnAdvert"));

    // The reward is given directly while the last car is on show. With the cars before it still
    // closed, it must raise the error and leave the key at 0.
    garage().giveReward();
    EXPECT_TRUE(garage().selecterroris.shown());
    EXPECT_EQ(prefs::integer("CAR5_1234cfv"), 0);

    for (int car = 1; car <= select::LastCar; ++car) player.tap("BtnPrevious");
    player.press(Key::Enter);
    player.arriveAt(ModeScene);
    EXPECT_EQ(game().carsno, 0);
}

TEST(Garage, NoAdvertIsShownForACarThatWasLeftDuringTheProbe) {
    LoopbackServer server;
    MenuVisit player;
    settings().probeAddress = server.serve("/", "Hello");
    player.openScreen("garage");
    player.tap("BtnNext");
    player.wait(2);
    // Both calls are made without a frame between them, so the car is left before the garage can
    // act on the probe's answer.
    garage().adButton1();
    garage().next();
    awaitProbe(player, [&] { return server.requestsFor("/") == 1; });
    // The server has seen the request, but its answer still has to travel back and be handled.
    // Fifty polls of two milliseconds allow at least a tenth of a second for that, so an advert
    // that was coming would have time to appear. The count lives in the lambda itself, which is
    // why it is mutable.
    awaitProbe(player, [polls = 0]() mutable { return ++polls == 50; });
    EXPECT_FALSE(find("Rewarded"));
    EXPECT_FALSE(garage().adimage.shown());
}

TEST(Garage, TheShortStepBackKeepsTheChosenCarAndTheOfferCanBeWithdrawnForTheDay) {
    MenuVisit player;
    player.openScreen("garage");
    for (int step = 0; step < 2; ++step) player.tap("BtnNext");
    garage().self().send("here");
    EXPECT_FALSE(garage().adbutt.shown());
    EXPECT_EQ(prefs::integer("DayBool"), 1);
    EXPECT_GE(prefs::integer("Day"), 1);

    garage().self().send("backxxx");
    EXPECT_TRUE(garage().car1.shown() && !garage().car2.shown());
    garage().self().send("backxxx");
    EXPECT_TRUE(garage().car.shown() && garage().select1.shown());
    EXPECT_FALSE(garage().car1.shown() || garage().back1.shown());
    // Two steps forward chose car 2. The short steps back change only what is on show, so the
    // choice is still 2 with the first car in view.
    EXPECT_EQ(game().carsno, 2);
}

}  // namespace
}  // namespace roadshow
