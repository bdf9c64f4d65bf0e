/*
 * Walks the menus by tapping buttons by name, one function for each page, with pictures on the
 * way. The steps keep no state of their own: each relies on the driver already being on the right
 * page, so they have to be called in page order. The full tour strings them together and adds
 * detours through the quit dialog, the locked cars and a purchase.
 */
#include "tests/playthrough/menus.h"

#include "frontend/modes/mode_choice.h"

namespace roadshow::through {
namespace {

void tapAndArrive(Driver& driver, std::string_view button, SceneIndex scene) {
    driver.tap(button);
    driver.waitUntil([=] { return scene::current() == scene; }, "the next scene");
}

}  // namespace

void firstRunQuestions(Driver& driver) {
    driver.tap("Accept consent");
    driver.tap("Accept privacy");
}

void mainMenu(Driver& driver, Family family) {
    tapAndArrive(driver, "BtnPlay", VehicleScene);
    driver.tap(family == Bikes ? "Choose BIKE" : "Choose CAR");
    driver.snap("choice");
    driver.tap("BtnGo");
}

void showroom(Driver& driver, int vehicle) {
    for (int place = 0; place < vehicle; ++place) driver.tap("BtnNext");
    driver.snap("showroom");
    tapAndArrive(driver, "BtnSelect", ModeScene);
}

void modes(Driver& driver, Mode mode) {
    // Modes count from 1 and the table from 0, as with the environments below.
    driver.tap(ModeButtons[mode - 1]);
    driver.snap("modes");
    driver.tap("BtnMode");
}

void environments(Driver& driver, int environment) {
    driver.tap(Environments[environment - 1].button);
    driver.snap("environments");
    driver.tap("BtnEnvironment");
}

void levels(Driver& driver, int level) {
    driver.tap(formatted("LevelCard{}", level));
    driver.snap("levels");
    driver.tap("BtnStart");
    // Lets the loading page get under way before its picture, which has to be taken before the
    // wait for the level ends.
    driver.wait(2.5f);
    driver.snap("loading");
    driver.waitForScene(GameplayScene);
}

void everyPage(Driver& driver) {
    driver.wait(1.5f);
    driver.snap("consent");
    firstRunQuestions(driver);
    driver.wait(2);
    driver.snap("menu");
    driver.tap("BtnExit");
    driver.wait(3);
    driver.snap("quit");
    driver.tap("BtnStay");

    mainMenu(driver, Cars);
    for (int place = 1; place <= 5; ++place) {
        driver.tap("BtnNext");
        if (place >= 4) driver.snap("locked-car");
    }
    // Backs out of the showroom and then the choice of family, because mainMenu starts by tapping
    // the play button.
    driver.tap("BtnBack");
    driver.tap("BtnBack");
    mainMenu(driver, Bikes);
    showroom(driver);

    modes(driver, CarMode);
    driver.tap("Environment3");
    driver.tap("BtnBuy");
    driver.snap("short-of-coins");
    driver.wait(1);
    environments(driver);
    levels(driver, 1);
}

}  // namespace roadshow::through
