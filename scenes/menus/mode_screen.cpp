// The choice of mode, environment and level.
#include <algorithm>
#include <cctype>

#include "frontend/modes/level_choice.h"
#include "frontend/modes/mode_choice.h"
#include "scenes/kit/wiring.h"
#include "scenes/menus/fairground.h"
#include "scenes/menus/level_card.h"
#include "scenes/menus/level_page.h"
#include "scenes/menus/page.h"
#include "scenes/menus/vignettes.h"
#include "scenes/screens.h"
#include "scenes/ui/loading_overlay.h"
#include "scenes/ui/miniature.h"
#include "scenes/vehicles/upgrade.h"

namespace roadshow {
namespace {

using namespace menus;
using ui::Icon;

constexpr float CardRow = 0.3f;
constexpr int LastNumberedLevel = 2 * levelselection::LevelsPerFamily;

struct EnvironmentLook {
    const char* name{};
    const char* course{};
    Color color;
    Weather weather{};  ///< Over the fair behind this screen.
};

// Indexed by environment number less one. Too many entries would not compile, but too few would
// leave the last ones with null names.
constexpr std::array<EnvironmentLook, Environments.size()> EnvironmentLooks{{
    {"STUNT PARK", "ramps and jumps", ui::Blue, Weather::Clear},
    {"LAGOON", "jet-ski rings", rgb(0xf5875a), Weather::Sunset},
    {"LONG RIDE", "a tour by day, night and rain", rgb(0x4b3f9e), Weather::Night},
}};

/// The place of the card that the screen has enlarged, or -1.
int enlargedOf(const Objects& cards) {
    // The choice is read back from the cards' scale, so no second record of it is kept here; the
    // first card above scale 1 counts.
    const auto found = std::ranges::find_if(cards, [](Object card) { return card.localScale().x > 1; });
    return found == cards.end() ? -1 : static_cast<int>(found - cards.begin());
}

/// The light lower part of a card, for its words.
Object addStrip(Object card, float height) {
    const Vec2 size = card.get<Sprite>().size;
    // Leaves 0.14 below the strip and 0.12 at each side. On a card 5.6 high, a strip of 1.75 is
    // centred at -1.785, so its lower edge is at -2.66 against the card's -2.8.
    return ui::panel(card, "Strip", {0, (height - size.y) / 2 + 0.14f}, {size.x - 0.24f, height},
                     {.color = ui::Cream, .corner = 0.34f, .raised = false});
}

Object addModeCard(Object page, Object screen, int mode) {
    const ModeLook& look = lookOf(mode);
    // Centres the row of four on the page: modes 1 to 4 stand at -4.8, -1.6, 1.6 and 4.8, with
    // gaps of 0.3 between cards 2.9 wide.
    const Object card = addCard(page, ModeButtons[mode - 1], {3.2f * (mode - 2.5f), CardRow}, {2.9f, 5.6f},
                                look.color, {screen, "modes", mode});
    ui::title(card, look.name, {0, 2.25f}, 0.62f);
    ui::miniature(card, modeVignette(mode), {0, 0.55f}, {2.6f, 2.55f}, 0, 20);
    const Object strip = addStrip(card, 1.75f);
    ui::label(strip, look.theme, {0, 0.5f}, {.size = 0.34f, .color = look.color.shaded(0.7f)});
    ui::label(strip, look.contents, {0, -0.25f}, {.size = 0.3f, .color = ui::Ink, .wrap = 2.4f});
    return card;
}

Object addModePage(Object screen, modeselection& choice) {
    const Object page = ui::group(screen, "Modes");
    addHeading(page, "Choose a mode");
    addBackButton(page, {screen, "baccars"});
    addFootnote(page, "A level won in one mode opens the next in all of them.");
    choice.msele = addMainButton(page, "BtnMode", "NEXT", {screen, "sele1"}, Icon::Next).hide();

    Objects cards;
    for (int mode = BikeMode; mode <= TukTukMode; ++mode) cards.push_back(addModeCard(page, screen, mode));
    // The component gets the cards after the first, so its index 0 is mode 2, while the marker
    // below works with the whole row.
    choice.modelevel = Objects(cards.begin() + 1, cards.end());
    markChoice(page, cards, static_cast<int>(cards.size()), [=] { return enlargedOf(cards); });
    return page;
}

Object addEnvironmentCard(Object page, Object screen, int number) {
    const EnvironmentLook& look = EnvironmentLooks[number - 1];
    const Object card = addCard(page, Environments[number - 1].button, {4.25f * (number - 2), CardRow},
                                {3.85f, 5.6f}, look.color, {screen, "environmentselection", number});
    ui::title(card, look.name, {0, 2.25f}, 0.62f);
    ui::miniature(card, environmentVignette(number), {0, 0.42f}, {3.5f, 3}, 0, 24);
    ui::label(addStrip(card, 1.35f), formatted("Bike mode: {}", look.course), {0, -0.1f},
              {.size = 0.33f, .color = ui::Ink, .wrap = 3.3f});
    return card;
}

// Shown or hidden here just once, by whether the environment is open as the page is built. The
// caller stores the handle in loc for later changes.
Object addPriceTag(Object card, const Environment& environment) {
    const Object tag = ui::panel(ui::layer(card, "Price", 0.02f), "Padlock", {0, -1.2f}, {3, 0.74f},
                                 {.color = ui::Ink, .corner = 0.42f});
    ui::icon(tag, Icon::Lock, {-1.08f, 0.02f}, 0.56f, ui::Gold);
    ui::title(tag, std::to_string(environment.price), {0, 0}, 0.54f);
    ui::coin(tag, {1.08f, 0}, 0.62f);
    return tag.setShown(!environment.open());
}

Object addShortOfCoins(Object page) {
    const Object notice =
        ui::panel(ui::layer(page, "Notices", 1), "Not enough", {0, 0.6f}, {8, 1.9f}, {.color = ui::Red});
    ui::title(notice, "Not enough coins", {0, 0.32f}, 0.75f);
    ui::label(notice, "Pick them up along the roads", {0, -0.45f}, {.size = 0.42f});
    return notice.hide();
}

/// A mode's name as a sentence has it: "TUK-TUK" is "Tuk-tuk", as the adverts also say.
std::string inSentence(std::string_view name) {
    // The first letter keeps its capital. The name must not be empty, since the range starts one
    // past its beginning.
    std::string words(name);
    // Taking the letter as unsigned char matters: std::tolower is undefined for negative values
    // other than EOF.
    std::transform(words.begin() + 1, words.end(), words.begin() + 1,
                   [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); });
    return words;
}

/// The screen never hides these again, and after Next it picks one by the car's number, so each also waits
/// for its own mode.
Object addModeNote(Object page, int mode) {
    // Holder and note are hidden separately: the holder follows the mode, and the note is the
    // screen's to show. The words are seen only when both are on.
    const Object holder = ui::group(page, "Note");
    showWhile(page, holder, [=] { return game().mode == mode; });
    const Object note = ui::group(holder, lookOf(mode).name).setShown(game().nextlevel);
    addFootnote(note, mode == BikeMode
                          ? "Each environment has a course of its own. Coins from the roads buy more."
                          : formatted("{} levels bring their own scenery, so any will do. Each environment "
                                      "is also a Bike mode course.",
                                      inSentence(lookOf(mode).name)));
    return note;
}

Object addEnvironmentPage(Object parent, Object screen, modeselection& choice) {
    const Object page = ui::group(parent, "Environments");
    addHeading(page, "Where to?");
    addBackButton(page, {screen, "bacms"});
    choice.msele1 = addMainButton(page, "BtnEnvironment", "GO", {screen, "sele2"}).hide();
    choice.unlock = addMainButton(page, "BtnBuy", "BUY", {screen, "unloc"}, Icon::Coin, ui::Orange).hide();
    choice.notenough = addShortOfCoins(page);
    for (int mode = BikeMode; mode <= TukTukMode; ++mode)
        choice.environmentlevels.push_back(addModeNote(page, mode));

    Objects cards;
    for (int number = 1; number <= std::ssize(Environments); ++number) {
        cards.push_back(addEnvironmentCard(page, screen, number));
        // The first environment has no tag, so loc starts with environment 2 at index 0.
        if (number > 1) choice.loc.push_back(addPriceTag(cards.back(), Environments[number - 1]));
    }
    // An empty group, which makes loc as long as the list of environments.
    choice.loc.push_back(ui::group(page, "Spare"));
    markChoice(page, cards, static_cast<int>(cards.size()), [=] { return enlargedOf(cards); });
    whenShown(page, [=] { screen.send("environmentselection", game().environment); });
    // A purchase makes the environment bought the chosen one, and from then on it is offered like any open
    // one, with the button that goes on.
    everyFrame(page, [=, offered = std::make_shared<int>(game().environment)] {
        // The exchange stores the present environment and returns the one last seen, so a change
        // is sent once: going from 1 to 2 sends 2, and the next frame compares 2 with 2. The
        // number sits behind a pointer because the closure's own captures are constant.
        if (std::exchange(*offered, game().environment) != game().environment)
            screen.send("environmentselection", game().environment);
    });
    return page;
}

void addAdvice(Object set, Family family) {
    const bool bikes = family == Bikes;
    Text& advice = addFootnote(set, bikes ? "For levels 11 to 20, go back and choose the car."
                                          : "For levels 1 to 10, go back and choose the bike.")
                       .get<Text>();
    const auto upgrade = waitingUpgrade(family);
    if (!upgrade) return;
    everyFrame(set, [=, advice = Ref{advice}] {
        if (game().mode != CarMode) return;
        advice->text = formatted(
            "The rivals get faster, and you have earned the {}.\nGo back and choose it in the showroom!",
            *upgrade);
        advice->color = ui::Gold;
    });
}

Object addLevelSet(Object page, levelselection& panel, Family family) {
    constexpr int Columns = 5;
    const int first = levelselection::firstLevelOf(family);
    const Object set = ui::group(page, family == Bikes ? "Bike levels" : "Car levels").hide();
    addAdvice(set, family);

    Objects cards;
    for (int place = 0; place < levelselection::LevelsPerFamily; ++place) {
        const int level = first + place;
        // Five to a row, centred: place 7 is column 2 of the lower row, at x 0 and y -1.2.
        const Vec2 at{2.55f * (place % Columns - 2), place < Columns ? 1.85f : -1.2f};
        const auto [card, padlock] = addLevelCard(set, level, at, {panel.self(), "select", level});
        cards.push_back(card);
        // Each family's first level is open from the start. Its padlock is kept out of the panel's
        // list, so the panel gets no handle with which to show it again.
        if (level == first) {
            padlock.hide();
        } else {
            panel.locked.set(levelselection::padlockSlotOf(level), padlock);
        }
    }
    // The mark's place counts from the set's own first level: in a set that starts at 11, choosing
    // 14 marks place 3.
    markChoice(set, cards, Columns, [first, panel = Ref{panel}] { return panel->levelselect - first; });
    return set;
}

/// The page appears when the panel's component is enabled.
levelselection& addLevelPage(Object holder, Object loading) {
    auto& panel = holder.add<levelselection>();
    const Object page = ui::group(holder, "Levels").hide();
    showWhile(holder, page, [panel = Ref{panel}] { return panel->enabled(); });

    panel.loading = loading;
    panel.bg = ui::group(page, "Choices");
    addHeading(panel.bg, "Choose a level");
    addBackButton(panel.bg, {holder, "backlevl"});
    // Braces evaluate from left to right, so the bike set is built first and has index 0.
    panel.environmentlevels = {addLevelSet(panel.bg, panel, Bikes), addLevelSet(panel.bg, panel, Cars)};
    // Play belongs to the page rather than to the choices, so hiding bg leaves it in place.
    panel.PlayBtn = addMainButton(page, "BtnStart", "PLAY", {holder, "Play"});
    return panel;
}

/// The scene may be the first, or follow a screen that made only some of the choices.
void completeChoices() {
    // A family already picked stays. Bike mode at level 7 becomes CarMode, while past the last
    // numbered level it is kept.
    GameManager& state = game();
    if (state.PlayerSelect == NoFamily) state.PlayerSelect = Bikes;
    // Below its own levels the Bike mode is the races, which is also where a new player does best to begin.
    if (state.mode == BikeMode && state.i_CurrentLevel <= LastNumberedLevel) state.mode = CarMode;
}

// Environment numbers start at 1; 0 or one past the table makes at() throw.
Weather chosenWeather() {
    return EnvironmentLooks.at(game().environment - 1).weather;
}

}  // namespace

void buildModeScreen() {
    begin();
    // This comes before the building, because the weather, the first page and the level sets read
    // these choices.
    completeChoices();
    addFairground(chosenWeather());

    const Object screen = overlay::create("Mode screen");
    // Follows the environment as the player tries others; the fairground was given only the
    // weather at the start.
    everyFrame(screen, [] { platform::setSky(skyOf(chosenWeather())); });
    ui::shield(ui::layer(screen, "Shade", -1), 0.3f);
    addWallet(screen);

    auto& choice = screen.add<modeselection>();
    choice.loadig = ui::loadingOverlay(screen);
    choice.filling = addLoadingBar(choice.loadig, 4.4f);
    choice.isok = true;

    const Object modes = addModePage(screen, choice);
    const Object onwards = ui::group(screen, "Environment and level").hide();
    const Object environments = addEnvironmentPage(onwards, screen, choice);
    // Index 0 is the page of modes, 1 the environments and 2 the group that holds both following
    // pages.
    choice.mode = {modes, environments, onwards};

    // Next leads to the following level or, from a course, to the other courses.
    const bool toLevels = game().nextlevel && game().i_CurrentLevel <= LastNumberedLevel;
    // Enabling the panel shows the levels, and the next line gives the environments the opposite,
    // so one of the two is ready when the group appears. With nextlevel set, level 7 leads to the
    // levels and level 25 to the environments.
    addLevelPage(onwards, ui::loadingOverlay(screen)).setEnabled(toLevels);
    environments.setShown(!toLevels);

    // Coming back to the modes sets the following pages up afresh.
    whenShown(modes, [=] {
        // The message goes last, so that the component hears of the mode with the groups already
        // reset.
        onwards.hide();
        environments.show();
        screen.send("modes", game().mode);
    });
}

}  // namespace roadshow
