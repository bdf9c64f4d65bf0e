/*
 * Turns pages by moving a window of three cards along the twelve, and leads from a chosen card to
 * the mode scene. showPage draws from i alone, so i is changed first and the page drawn after.
 * select and Play both end in beginLoading, which starts the bar and hands the level on a tenth of
 * a second later.
 */
#include "frontend/pages/level_pages.h"

#include "frontend/modes/level_screens.h"
#include "platform/audio/audio.h"
#include "platform/ui/sprite.h"
#include "platform/window/screen.h"

namespace roadshow {
namespace {

constexpr int LastPage = levelselection1::LevelCount - levelselection1::CardsPerPage;
constexpr float FillPerFrame = 0.065f;

}  // namespace

const Operations& levelselection1::operations() const {
    static const Operations table{
        {"next1", &levelselection1::next1},       {"back1", &levelselection1::back1},
        {"select", &levelselection1::select},     {"Play", &levelselection1::Play},
        {"backlevl", &levelselection1::backlevl}, {"stop", &levelselection1::stop},
        {"stop1", &levelselection1::stop1},       {"stop2", &levelselection1::stop2}};
    return table;
}

void levelselection1::onStart() {
    listener().paused = false;
    if (const int reached = game().i_CurrentLevel; reached > 1 && reached < LevelCount) {
        i = std::min(reached - 1, LastPage);
        showPage();
        // showPage has just set level to the left card's, so the player's own goes in after it:
        // for level 11 the page is 9 and the left card is level 10.
        level = reached;
        // Counts as a forward turn, since back1 does nothing while a is 0.
        ++a;
    }
    hideOpenPadlocks(locked, LevelCount);
}

void levelselection1::onFrame() {
    screen().landscapeOnly = true;
    if (!isok) return;
    auto& bar = filling.get<Image>();
    // The bar grows by a fixed step and not by load progress: from empty it is full after 16
    // frames.
    bar.setFill(bar.fill() + FillPerFrame);
}

void levelselection1::next1() {
    if (++i < 1) return;
    ++a;
    showPage();
}

void levelselection1::back1() {
    if (a == 0) return;
    --i;
    showPage();
}

void levelselection1::showPage() {
    // For a page outside 0 to 9, the one drawn last stays.
    if (i < 0 || i > LastPage) return;
    level = i + 1;
    for (int card = 0; card < LevelCount; ++card) {
        // On page 3, cards 3 to 5 (levels 4 to 6) get slots 0 to 2, at x -550, 0 and 550.
        const int slot = card - i;
        if (levels[card].setShown(slot >= 0 && slot < CardsPerPage).shown())
            levels[card].setLocalPosition(placeOf(slot));
    }
    back.setShown(i > 0);
    next.setShown(i < LastPage);
}

void levelselection1::select(int pNum) {
    if (levelLocked(pNum)) return;
    levelselect = pNum;
    beginLoading();
}

void levelselection1::Play() {
    if (levelselect == 0) return;
    platform::logDebug("Playing level {}", levelselect);
    play1.setLocalScale(0);
    beginLoading();
}

void levelselection1::beginLoading() {
    for (Object part : {next, back, bg}) part.setLocalScale(0);
    loading.show();
    isok = true;
    after(0.1f, &levelselection1::wait);
}

void levelselection1::wait() {
    goOnWithLevel(levelselect);
}

void levelselection1::backlevl() {
    scene::load(MainMenuScene);
}

void levelselection1::stop() {
    next.show();
    back.show();
}

}  // namespace roadshow
