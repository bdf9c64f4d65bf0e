/*
 * Slides the menu in, opens and closes the quit panel, and leads on to the vehicle scene. Two
 * flags steer it: `check` lets Play work, and `check1` stops the back key from opening the panel
 * twice. Exit clears the first, the back key sets the second, and wait restores both half a second
 * after slideIn. Objects are found by name, so those names must match the scene's.
 */
#include "frontend/main_menu/main_menu.h"

#include "core/state/game_manager.h"
#include "core/state/settings.h"
#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "platform/tween/tween.h"
#include "platform/window/screen.h"

namespace roadshow {
namespace {

constexpr float Settling = 0.5f;
constexpr int RowLength = 4;
constexpr float RowSpacing = 14;

void slide(const char* name, float x, float time, Ease ease) {
    tween::move(find(name), {.x = x, .time = time, .ease = ease, .local = true});
}

}  // namespace

const Operations& MainMenu::operations() const {
    static const Operations table{{"PlayBtnUp", &MainMenu::PlayBtnUp},
                                  {"RateBtnUp", &MainMenu::RateBtnUp},
                                  {"Exit", &MainMenu::Exit},
                                  {"quit_Yes", &MainMenu::quit_Yes},
                                  {"quit_No", &MainMenu::quit_No},
                                  {"backBUtton", &MainMenu::backBUtton},
                                  {"rightArrow", &MainMenu::rightArrow},
                                  {"leftArrow", &MainMenu::leftArrow},
                                  {"car1", &MainMenu::car1},
                                  {"car2", &MainMenu::car2},
                                  {"car3", &MainMenu::car3},
                                  {"car4", &MainMenu::car4}};
    return table;
}

void MainMenu::onStart() {
    listener() = {.paused = false, .volume = 1};
    game().current_Color = 1;
    screen().verticalSync = false;
    screen().targetFrameRate = 30;
    slideIn();
}

void MainMenu::onFrame() {
    screen().landscapeOnly = true;
    // Once set, this stays set. A key still down from the previous screen gives no new press here,
    // so it cannot open the panel.
    backKeyIsOurs_ |= input::keyPressed(Key::Back);
    // The order matters: exchange runs only while the key is held, so check1 is not set by idle
    // frames. Holding the key calls Exit once, until wait clears the flag.
    if (backKeyIsOurs_ && input::keyHeld(Key::Back) && !std::exchange(check1, true)) Exit();
}

void MainMenu::slideIn() {
    slide("Title", TitleX, 1, Ease::OutBounce);
    slide("BtnPlay", PlayX, 3, Ease::OutBack);
    // Play's slide lasts 3 seconds but the wait only 0.5, so the button already works while it is
    // still moving.
    after(Settling, &MainMenu::wait);
}

void MainMenu::wait() {
    check = true;
    check1 = false;
}

void MainMenu::PlayBtnUp() {
    // Ignores presses until the menu has settled, and while the quit panel is open.
    if (!check) return;
    tween::scale(find("BtnPlay"), {.x = 1.15f, .y = 1.15f, .time = 0.25f, .ease = Ease::InOutQuad});
    scene::load(VehicleScene);
}

void MainMenu::RateBtnUp() {
    tween::scale(find("BtnRate"), {.x = 1.05f, .y = 1.05f, .time = 0, .ease = Ease::InCubic});
    openStorePage(settings().applicationId);
}

void MainMenu::Exit() {
    // Closes Play at once, since its button takes 2 seconds to slide away and could still be
    // pressed.
    check = false;
    PolicyBtn.hide();
    find("Quitpanel").get<AudioSource>().play();
    slide("Title", LeftWingX, 0.5f, Ease::OutBack);
    slide("BtnRate", LeftWingX, 1, Ease::InOutQuad);
    slide("BtnPlay", RightWingX, 2, Ease::InOutQuad);
    tween::move(find("Quitpanel"), {.y = QuitPanelY, .time = 3, .ease = Ease::OutBack, .local = true});
}

void MainMenu::quit_Yes() {
    screen().quitRequested = true;
}

void MainMenu::quit_No() {
    PolicyBtn.show();
    tween::move(find("Quitpanel"),
                {.y = QuitPanelAwayY, .time = 0.5f, .ease = Ease::InOutQuad, .local = true});
    // slideIn brings back only the title and Play, so the rate button is returned here. It also
    // arms wait, without which Play and the back key would stay dead.
    slide("BtnRate", RateX, 2, Ease::OutBack);
    slideIn();
}

void MainMenu::backBUtton() {
    tween::move(find("BtnPlay"), {.x = -10, .time = 0.5f, .delay = 0.5f, .ease = Ease::InOutCubic});
    // With half the delay, the rate button sets off a quarter of a second before Play.
    tween::move(find("BtnRate"), {.x = -10, .time = 0.5f, .delay = 0.25f, .ease = Ease::InOutCubic});
}

void MainMenu::slideRow(int step) {
    // Keeps the number within 1 to 4: a right step at 4 or a left step at 1 changes nothing.
    if (truck_num + step < 1 || truck_num + step > RowLength) return;
    truck_num += step;
    const Object row = find("Experiment");
    // The row moves against the step: going from vehicle 1 to 2 lowers x by 14, which brings the
    // next one to the front.
    tween::move(row, {.x = row.position().x - RowSpacing * step, .time = 0.2f, .ease = Ease::OutElastic});
}

void MainMenu::pickVehicle(int number) {
    // Set before the load is asked for, so that the choice is in place when the vehicle scene
    // starts.
    game().bus_Number = number;
    scene::load(VehicleScene);
}

}  // namespace roadshow
