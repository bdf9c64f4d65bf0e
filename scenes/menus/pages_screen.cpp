// Three level cards to a page.
#include "frontend/pages/level_pages.h"
#include "scenes/kit/wiring.h"
#include "scenes/menus/browsing.h"
#include "scenes/menus/level_card.h"
#include "scenes/menus/level_page.h"
#include "scenes/menus/page.h"
#include "scenes/screens.h"

namespace roadshow {
namespace {

using namespace menus;

constexpr int CardsPerPage = levelselection1::CardsPerPage;
constexpr float CanvasUnit = 0.0074f;  ///< In overlay units.
constexpr float CardScale = 1.55f;
constexpr float ArrowRow = -2.15f;
constexpr std::array<Key, CardsPerPage> CardKeys{Key::A, Key::S, Key::D};

// Needs menu.bg to be set, since the canvas hangs from it. Card places come from placeOf in canvas
// units; the holder's scale of CardScale / CanvasUnit cancels the canvas's own, so a card is drawn
// at 1.55 overlay units to its own one.
void addCards(Object page, levelselection1& menu) {
    const Object canvas = ui::group(menu.bg, "Canvas", {0, 1.45f}).setLocalScale({CanvasUnit, CanvasUnit, 1});
    for (int place = 0; place < levelselection1::LevelCount; ++place) {
        const Object holder = canvas.addChild("Card", levelselection1::placeOf(place))
                                  .setLocalScale({Vec2{CardScale / CanvasUnit}, 1})
                                  .setShown(place < CardsPerPage);
        const LevelCard parts = addLevelCard(holder, place + 1, Vec2{0}, {page, "select", place + 1});
        // Level 1 gets no visible padlock and no entry, so locked[0] belongs to level 2, whereas
        // levels[0] is level 1.
        if (parts.padlock.setShown(place > 0).shown()) menu.locked.push_back(parts.padlock);
        menu.levels.push_back(holder);

        const Object frame = addFrame(parts.card);
        // menu->i is the place of the first card on view: with i at 3, place 4 takes CardKeys[1],
        // which is S. at() throws outside 0 to 2, so this update must run only while its holder is
        // among those three.
        everyFrame(holder, [=, menu = Ref{menu}] {
            frame.setShown(menu->level == place + 1);
            parts.card.get<TouchArea>().keys = {CardKeys.at(place - menu->i)};
        });
    }
}

/// The cards fill the width, so the arrows stand beneath them.
Object addPageArrow(Object page, float side, const char* operation) {
    const Object arrow = addArrow(page, side, {page, operation});
    // Replaces the arrow's keys, because A and D already pick cards on this screen.
    arrow.get<TouchArea>().keys = {side > 0 ? Key::Right : Key::Left};
    return arrow.setParent(page).setLocalPosition({3.5f * side, ArrowRow, -0.1f});
}

}  // namespace

void buildPages() {
    const LevelPage screen = beginLevelPage("Pages", "Choose a level");
    const Object page = screen.page;
    addFairBehind(page);
    addBackButton(page, {page, "backlevl"});
    ui::keyHint(addFootnote(page, "Tap a level to play it, or press A, S or D."), "Tap a level to play it.");

    auto& menu = page.add<levelselection1>();
    // Reads the level afresh at each call, so the pips, the play button and the update below all
    // follow the same value.
    const auto framedLevel = [menu = Ref{menu}] { return menu->level; };
    menu.loading = screen.loading;
    menu.filling = addLoadingBar(menu.loading, 4.4f);
    // Must come before addCards, which builds its canvas inside this group.
    menu.bg = ui::group(page, "Cards");
    addCards(page, menu);
    addLevelPips(page, {0, ArrowRow}, levelselection1::LevelCount, framedLevel);
    menu.back = addPageArrow(page, -1, "back1").hide();
    menu.next = addPageArrow(page, 1, "next1");

    // The 1 is only a start: the update below writes the framed level into itemNumber every frame.
    const Object play = menu.play1 = addPlayButton(page, {page, "select", 1}, framedLevel);
    everyFrame(page, [=] { play.get<SpriteButton>().itemNumber = framedLevel(); });
}

}  // namespace roadshow
