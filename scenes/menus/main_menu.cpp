/*
 * Builds the main menu: a fairground behind one overlay page with title, buttons, quit panel and
 * consent panels. Parts that slide sit on rails, groups shifted so that the x at which the part
 * comes to rest falls on the wanted place of the page. Button presses go by operation name to the
 * page, which carries the MainMenu component, except the privacy button's, which go to the consent
 * panels.
 */
#include "frontend/main_menu/main_menu.h"

#include "frontend/loading/loading.h"
#include "scenes/adverts/adverts.h"
#include "scenes/kit/wiring.h"
#include "scenes/menus/fairground.h"
#include "scenes/menus/page.h"
#include "scenes/screens.h"
#include "scenes/sounds/sounds.h"

namespace roadshow {
namespace {

using ui::Icon;

/// The parent for something that slides, placed so that its resting x is at `place`. A `reach` above 1
/// lengthens the slide, to clear the widest screen.
Object addRail(Object parent, Vec2 place, float restingX, float reach = 1) {
    // The rail's shift cancels the child's resting x: with restingX 3 and reach 2 the rail stands
    // 6 to the left of the place, and the child's 3, doubled by the scale, brings it back. A child
    // 4 units short of rest then appears 8 away.
    return ui::group(parent, "Rail", place - Vec2{restingX * reach, 0}).setLocalScale({reach, reach, 1});
}

/// A thick letter: dark copies beneath it make its side. Returns its width.
float addLetter(Object letter, char character, Color color) {
    constexpr float Size = 2.1f;
    const std::string text(1, character);
    // Deepest first, so that the shallower copies and at last the coloured letter are made over
    // it.
    for (const float depth : {0.2f, 0.13f, 0.06f})
        ui::label(letter, text, {depth / 3, -depth}, {.size = Size, .color = ui::Ink, .outline = ui::Ink});
    return ui::label(letter, text, Vec2{0}, {.size = Size, .color = color, .outline = ui::Ink})
        .get<Text>()
        .extent()
        .x;
}

void addLogo(Object title) {
    constexpr std::string_view Name = "ROADSHOW";
    const Object ribbon =
        ui::panel(title, "Ribbon", {0, -1.45f}, {7.4f, 0.72f}, {.color = ui::Red, .corner = 0.36f});
    ui::label(ribbon, "RACE   RIDE   DELIVER   FIGHT", {0, 0.02f}, {.size = 0.42f});
    for (const float side : {-1.0f, 1.0f})
        ui::icon(ribbon, Icon::Star, {side * 3.25f, 0.02f}, 0.44f, ui::Gold);

    const Object word = ui::group(title, "Word");
    float width = 0;
    for (std::size_t place = 0; place < Name.size(); ++place) {
        const Object letter = ui::group(word, "Letter");
        const float advance = addLetter(letter, Name[place], place < 4 ? ui::Gold : ui::White) + 0.06f;
        // The letter's centre is fixed here, before the width moves on: after 3 units, a letter
        // with an advance of 1 sits at 3.5. Subtracting x in the sine delays letters further
        // right, so the wave runs rightwards.
        everyFrame(letter, [letter, x = width + advance / 2] {
            const float wave = std::sin(static_cast<float>(time::now()) * 2.2f - x * 0.7f);
            letter.setLocalPosition({x, 0.07f * wave, 0}).setLocalEuler({0, 0, 2 * wave});
        });
        width += advance;
    }
    // Letters were laid out rightwards from x 0, so half the total width brings the word to the
    // middle.
    word.setLocalPosition({-width / 2, 0, word.localPosition().z});
}

void addTitle(Object page) {
    constexpr float Reach = 2.2f;
    const Object title =
        ui::group(addRail(page, {0, 2.75f}, MainMenu::TitleX, Reach), "Title", {MainMenu::LeftWingX, 0});
    // Undoes the rail's stretch, which would otherwise enlarge the logo 2.2 times.
    addLogo(ui::group(title, "Logo").setLocalScale({1 / Reach, 1 / Reach, 1}));
}

void addButtons(Object page) {
    // Play starts just off the screen, since its slide is a slow one.
    const Object playRail = addRail(ui::anchored(page, ui::BottomRight), {-2.25f, 1.65f}, MainMenu::PlayX);
    ui::textButton(
        playRail, "BtnPlay", "PLAY", {MainMenu::PlayX + 4.2f, 0}, {page, "PlayBtnUp"},
        {.color = ui::Green, .size = 1.6f, .width = 3.6f, .icon = Icon::Play, .keys = {Key::Enter}})
        .add<ScaleBtnEffect1>();

    const Object corner = ui::anchored(page, ui::BottomLeft);
    ui::textButton(addRail(corner, {1.6f, 0.95f}, MainMenu::RateX), "BtnRate", "RATE", {MainMenu::RateX, 0},
                   {page, "RateBtnUp"},
                   {.color = ui::Purple, .size = 0.95f, .width = 2.4f, .icon = Icon::Star});
    ui::button(ui::anchored(page, ui::TopLeft), "BtnExit", Icon::Power, {0.8f, -0.8f}, {page, "Exit"},
               {.color = ui::Red, .size = 0.95f});
    menus::addWallet(page);
}

/// It lies over the first run's questions, so that the back key works while they are up.
void addQuitPanel(Object page) {
    const Object layer = ui::layer(page, "Quit", 7.2f);
    const Object slider = ui::group(layer, "Quitpanel", {0, MainMenu::QuitPanelAwayY});
    slider.add<AudioSource>(sounds::whoosh());
    const Object content = ui::group(slider, "Content").hide();
    // While the slider is parked at its away height, the content and its touch shield are hidden.
    // They show once it is more than 0.01 lower, so tiny rounding differences do not count as
    // movement.
    showWhile(slider, content, [=] { return slider.localPosition().y < MainMenu::QuitPanelAwayY - 0.01f; });
    ui::shield(content);
    const Object dialog = ui::dialog(content, "Dialog", {8.6f, 4.8f}, "QUIT", ui::Red);
    ui::label(dialog, "Leave the show?", {0, 0.85f}, {.size = 0.7f});
    ui::label(dialog, "Your progress is saved.", {0, 0.1f}, {.size = 0.42f, .color = ui::Mist});
    ui::textButton(dialog, "BtnQuit", "QUIT", {-1.95f, -1.2f}, {page, "quit_Yes"},
                   {.color = ui::Red, .size = 1.25f, .width = 3.4f, .keys = {Key::Q}});
    ui::textButton(dialog, "BtnStay", "STAY", {1.95f, -1.2f}, {page, "quit_No"},
                   {.color = ui::Green, .size = 1.25f, .width = 3.4f, .keys = {Key::Enter}});
}

}  // namespace

void buildMainMenu() {
    menus::begin();
    menus::addFairground();

    // The title comes first: the menu finds it by a name that headings have too.
    const Object page = overlay::create("Main menu");
    addTitle(page);
    addButtons(page);
    addQuitPanel(page);
    // The right side is evaluated first, so the consent panels and the privacy button exist before
    // the component is added.
    page.add<MainMenu>().PolicyBtn =
        ui::button(ui::anchored(page, ui::BottomLeft), "BtnPolicy", Icon::Shield, {3.5f, 0.95f},
                   {addConsentPanels(page), "OnPressPrivacy"}, {.size = 0.95f});
}

}  // namespace roadshow
