/*
 * Turns through the level cards and starts the chosen level behind a loading panel. The arrows go
 * through turnTo, which swaps the cards and keeps `level` and `i` in step. Play swaps the buttons
 * for the panel, and a moment later wait starts the level and sets isok, from which point onFrame
 * drives the bar and its marker.
 */
#include "frontend/carousel/level_carousel.h"

#include "core/controls/sprite_button.h"
#include "frontend/modes/level_screens.h"
#include "platform/tween/tween.h"
#include "platform/ui/sprite.h"
#include "platform/window/screen.h"

namespace roadshow {
namespace {

constexpr float Nudged = 1.05f, Swollen = 1.15f;

void resize(Object object, float scale, float seconds = 0) {
    tween::scale(object, {.x = scale, .y = scale, .time = seconds, .ease = Ease::InOutQuad});
}

}  // namespace

const Operations& levelselection2::operations() const {
    // "backfalse" shares nextfalse, since that one call disables both arrows.
    static const Operations table{
        {"next1", &levelselection2::next1},         {"back1", &levelselection2::back1},
        {"select", &levelselection2::select},       {"Play", &levelselection2::Play},
        {"backlevl", &levelselection2::backlevl},   {"nexttrue", &levelselection2::nexttrue},
        {"backtrue", &levelselection2::backtrue},   {"nextfalse", &levelselection2::nextfalse},
        {"backfalse", &levelselection2::nextfalse}, {"stop", &levelselection2::stop},
        {"stop1", &levelselection2::stop1},         {"stop2", &levelselection2::stop2},
        {"starting", &levelselection2::starting}};
    return table;
}

void levelselection2::onStart() {
    posit = obj.position();
    loading.hide();
    listener().paused = false;
    if (!levelLocked(FirstLockedLevel)) Glow[0].show();
}

void levelselection2::onFrame() {
    screen().landscapeOnly = true;
    if (!isok) return;
    // Once no load is running the bar counts as full. At a progress of 0.5 the marker stands 3
    // units from posit, half of MarkerTravel.
    const float progress = scene::loading() ? scene::loadProgress() : 1;
    filling.get<Sprite>().setClipWidth(progress);
    obj.setPosition(posit + AxisX * (MarkerTravel * progress));
}

void levelselection2::next1() {
    resize(next, Nudged);
    resize(back, 1);
    // From level 12, `i` is 0, so this turns to 1 and the cards go round.
    turnTo(i + 1);
    if (level > 1 && levelLocked(level)) play1.hide();
}

void levelselection2::back1() {
    resize(next, 1);
    resize(back, Nudged);
    // Has to return before turnTo, which would otherwise be given 0 and index the cards at -1.
    if (level == 1) return scene::load(MainMenuScene);
    turnTo(level - 1);
    if (!levelLocked(level)) play1.show();
}

void levelselection2::turnTo(int shown) {
    levels[level - 1].hide();
    levels[shown - 1].show();
    level = shown;
    // Level 11 gives 11 and level 12 gives 0, which is what lets next1 wrap by adding 1.
    i = shown % LevelCount;
}

void levelselection2::select(int chosen) {
    // A locked choice leaves levelselect as it was, so the last open level given is used again
    // below.
    if (!levelLocked(chosen)) levelselect = chosen;
    play1.show();
    if (levelselect < 1 || levelselect > LevelCount) return;
    const bool last = levelselect == LevelCount;
    resize(next, last ? 1 : Swollen);
    levels[levelselect - 1].hide();
    // Choosing 3 hides levels[2] and shows levels[3], the card of level 4. Choosing 12 shows
    // levels[12], so the list needs one card more than there are levels.
    levels[levelselect].show();
    if (last) next.hide();
}

void levelselection2::Play() {
    if (levelLocked(level)) return;
    resize(play1, Swollen);
    resize(next, 1);
    resize(back, 1);
    platform::logDebug("Leaving level {}", game().i_CurrentLevel);
    loading.show();
    for (Object button : {play1, next, back}) button.hide();
    runRoutine(fadeIn());
    // The short delay lets the panel and the first images appear before the level is started.
    after(0.1f, &levelselection2::wait);
}

void levelselection2::wait() {
    goOnWithLevel(level);
    // Set only after the level has been asked for, because onFrame draws a full bar when nothing
    // is loading.
    isok = true;
}

Routine levelselection2::fadeIn() {
    // Shows one more image each frame. The step takes 35 to 36 and 36 back to 1, so load - 1 stays
    // a valid index.
    for (;; load = load % LoadingImageCount + 1) {
        co_await nextFrame();
        loadingimage[load - 1].show();
    }
}

void levelselection2::backlevl() {
    resize(bg, Swollen, 0.25f);
    resize(play1, 1);
    scene::load(MainMenuScene);
}

void levelselection2::nexttrue() {
    setArrowsEnabled(true);
    if (i == 3) next.hide();
    if (i == 1) back.show();
}

void levelselection2::backtrue() {
    if (i == 2) next.show();
    if (i == 0) {
        back.hide();
        bg.show();
    }
    setArrowsEnabled(true);
}

void levelselection2::stop() {
    next.show();
    back.show();
}

void levelselection2::setArrowsEnabled(bool enabled) {
    for (Object arrow : {next, back}) arrow.get<SpriteButton>().setEnabled(enabled);
}

}  // namespace roadshow
