/*
 * The main menu's messages and buttons are tried here together with the small animations around
 * them. Some steps are sent straight to the menu object, so that its own refusals are tested
 * rather than the reach of a button. Movement is checked by the position of objects after a
 * measured wait, and a choice by the scene that follows.
 */
#include "frontend/main_menu/main_menu.h"

#include "core/state/settings.h"
#include "frontend/loading/loading.h"
#include "menu_fixture.h"
#include "platform/web/web.h"
#include "platform/window/screen.h"

namespace roadshow {
namespace {

TEST(MainMenu, PlayWaitsForTheOpeningAndForTheQuitPanel) {
    MenuVisit player;
    player.openScreen("menu");
    const Object menu = find("Main menu");
    // Sent while the opening still runs, so it must have no effect, not even a second later.
    menu.send("PlayBtnUp");
    player.wait(1);
    ASSERT_EQ(scene::current(), MainMenuScene);

    player.press(Key::Back, 3);
    // Now the quit panel is what holds Play back: once BtnStay has dismissed it, the tap on
    // BtnPlay goes through.
    menu.send("PlayBtnUp");
    player.step();
    ASSERT_EQ(scene::current(), MainMenuScene);
    EXPECT_FALSE(find("BtnPolicy"));

    player.tap("BtnStay");
    player.tap("BtnPlay");
    EXPECT_EQ(scene::current(), VehicleScene);
}

TEST(MainMenu, RatesAndQuits) {
    MenuVisit player;
    std::string opened;
    // The opener is replaced so that the address is recorded and no browser is started.
    web::setOpener([&](const std::string& address) { opened = address; });
    player.openScreen("menu");
    player.tap("BtnRate");
    EXPECT_TRUE(opened.ends_with(settings().applicationId)) << opened;

    player.tap("BtnExit");
    EXPECT_FALSE(screen().quitRequested);
    player.tap("BtnQuit");
    EXPECT_TRUE(screen().quitRequested);
}

TEST(MainMenu, TheBackKeyThatLedHereDoesNotAlsoAskToQuit) {
    MenuVisit player;
    player.openScreen("modes");
    player.wait(2);
    // The key goes down on the mode screen and is still held when the menu arrives. The menu must
    // not take it for a new press, so the quit panel keeps its resting height.
    player.press(Key::Back, 2);
    EXPECT_EQ(scene::current(), MainMenuScene);
    EXPECT_EQ(find("Quitpanel").localPosition().y, MainMenu::QuitPanelAwayY);
}

TEST(MainMenu, TheVehicleRowStopsAtBothEnds) {
    MenuVisit player;
    player.openScreen("menu");
    // The menu moves whatever object bears this name, so an empty one is enough to read the row's
    // position.
    const Object menu = find("Main menu"), row = Object::create("Experiment");
    const auto slide = [&](const char* arrow) {
        // Five presses are more than the row has room for. The end values of -42 and 0 therefore
        // show that it stops and does not run on.
        for (int press = 0; press < 5; ++press) {
            menu.send(arrow);
            player.wait(0.3f);
        }
        return row.position().x;
    };
    EXPECT_NEAR(slide("rightArrow"), -42, 0.01);
    EXPECT_NEAR(slide("leftArrow"), 0, 0.01);

    menu.send("car3");
    player.step();
    EXPECT_EQ(game().bus_Number, 3);
    EXPECT_EQ(scene::current(), VehicleScene);
}

TEST(Loadingdots, CountToThreeAndBeginAgain) {
    MenuVisit player;
    const Objects dots{Object::create().hide(), Object::create().hide(), Object::create().hide()};
    Object::create().add<Loadingdots>().dots = dots;
    std::string counts;
    while (time::now() < 4.6) {
        player.step();
        // The count of lit dots becomes one digit, and it is added only when it differs from the
        // last one. The string thus lists changes, however many frames each state lasts.
        const auto shown = static_cast<char>('0' + std::ranges::count_if(dots, &Object::shown));
        if (!counts.ends_with(shown)) counts += shown;
    }
    EXPECT_EQ(counts, "123012");
}

TEST(MainMenu, PlayAndRateCanBeSentOutToTheLeftOneAfterTheOther) {
    MenuVisit player;
    player.openScreen("menu");
    player.wait(3.5f);
    find("Main menu").send("backBUtton");
    player.wait(0.8f);
    // After 0.8 seconds the rate button has arrived while the play button is still short of -9. A
    // further 0.3 seconds bring that one to -10 too.
    EXPECT_NEAR(find("BtnRate").position().x, -10, 0.01);
    EXPECT_GT(find("BtnPlay").position().x, -9);
    player.wait(0.3f);
    EXPECT_NEAR(find("BtnPlay").position().x, -10, 0.01);
}

}  // namespace
}  // namespace roadshow
