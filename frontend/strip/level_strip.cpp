/*
 * Slides a strip of levels by one place at a time and starts the level facing the player if it is
 * open. A slide hides the buttons, changes pNum at once and names the operation to run on arrival.
 * That operation reads the strip's position to tell whether an end has been reached, and brings
 * back the buttons that fit. Next is ignored from the start of a slide until comeToRest clears the
 * flags.
 */
#include "frontend/strip/level_strip.h"

#include "frontend/modes/level_screens.h"
#include "platform/tween/tween.h"
#include "platform/ui/sprite.h"

namespace roadshow {

using platform::logDebug;
using platform::SpriteAnimator;

namespace {

SpriteAnimator& animatorOf(int level) {
    return find(SelectionScene::spriteName(level)).get<SpriteAnimator>();
}

/// The level that the strip has brought to the middle.
int levelInView() {
    // The strip moves left as the levels go up: x = -16 gives 1 + 2 = level 3. Rounding absorbs
    // small errors in the position.
    return 1 - static_cast<int>(std::lround(find("Item").localPosition().x / SelectionScene::Spacing));
}

}  // namespace

const Operations& SelectionScene::operations() const {
    static const Operations table{{"nextB", &SelectionScene::nextB},
                                  {"finals", &SelectionScene::finals},
                                  {"backb", &SelectionScene::backb},
                                  {"final", &SelectionScene::final},
                                  {"LoadNextlevel", &SelectionScene::LoadNextlevel},
                                  {"backlevel", &SelectionScene::backlevel},
                                  {"finalss", &SelectionScene::finalss},
                                  {"finalsss", &SelectionScene::finalsss},
                                  {"arrowmethod", &SelectionScene::arrowmethod}};
    return table;
}

void SelectionScene::onStart() {
    tween::move(find("Item"), {.x = 0, .time = 1, .ease = Ease::InOutBounce, .local = true});
    tween::move(find("Item1"), {.x = 0, .time = 2, .ease = Ease::InOutBounce, .local = true});
    hideOpenPadlocks(locked, LevelCount);
}

void SelectionScene::nextB() {
    if (!std::exchange(check1, true)) slide(1, "finals");
}

void SelectionScene::backb() {
    if (std::exchange(check2, true)) return;
    // A backward slide blocks Next as well, so that it cannot move the strip before it arrives.
    check1 = true;
    slide(-1, "final");
}

void SelectionScene::slide(int step, std::string arrival) {
    setButtonsShown(false);
    pNum += step;
    const Object strip = find("Item");
    // The target is worked out from where the strip stands now, so a slide must start from rest to
    // end on a whole place. From x = -8, a step of 1 goes to -16.
    tween::move(strip, {.x = strip.localPosition().x - Spacing * step,
                        .y = 0,
                        .time = 2,
                        .then = {self(), std::move(arrival)}});
    for (int level = 1; level <= LevelCount; ++level) animatorOf(level).play();
}

void SelectionScene::finals() {
    // At the last level Next stays hidden, and check1 stays set until a backward slide comes to
    // rest.
    if (levelInView() != LevelCount) return comeToRest();
    logDebug("The strip is at its end");
    animatorOf(LevelCount).stop();
    for (Object button : {back, play, backlev}) button.show();
}

void SelectionScene::final() {
    // comeToRest shows all four buttons, so Back has to be hidden after it.
    comeToRest();
    if (levelInView() > 1) return;
    back.hide();
    animatorOf(1).stop();
    logDebug("The strip is at its beginning");
}

void SelectionScene::comeToRest() {
    // Sprite 1 is left out here; final stops it once the strip is back at its beginning.
    for (int level = 2; level <= LevelCount; ++level) animatorOf(level).stop();
    setButtonsShown(true);
    check1 = check2 = false;
}

void SelectionScene::finalss() {
    animatorOf(1).stop();
    for (Object button : {next, play, backlev}) button.show();
}

void SelectionScene::finalsss() {
    setButtonsShown(true);
    next.setShown(game().i_CurrentLevel != LevelCount);
}

void SelectionScene::setButtonsShown(bool shown) {
    for (Object button : {next, back, play, backlev}) button.setShown(shown);
}

void SelectionScene::LoadNextlevel() {
    // The strip can come to rest at a locked level, so the lock is checked when play is asked for.
    if (levelLocked(pNum)) return;
    loading.show();
    goOnWithLevel(pNum);
    setButtonsShown(false);
}

void SelectionScene::backlevel() {
    scene::load(MainMenuScene);
}

}  // namespace roadshow
