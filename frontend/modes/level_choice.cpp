/*
 * Shows the levels of the family held in the game state, takes the padlocks off the open ones and
 * starts the level chosen. The choice waits in levelselect until Play copies it to the game state.
 * A timed routine then asks for an advert and loads the gameplay scene.
 */
#include "frontend/modes/level_choice.h"

#include "core/controls/sprite_button.h"
#include "core/level/game_controller.h"
#include "core/state/save_keys.h"
#include "platform/render/renderer.h"
#include "platform/tween/tween.h"

namespace roadshow {

const Operations& levelselection::operations() const {
    static const Operations table{{"select", &levelselection::select},
                                  {"Play", &levelselection::Play},
                                  {"backlevl", &levelselection::backlevl}};
    return table;
}

void levelselection::onStart() {
    loading.hide();
    listener().paused = false;
    const int family = game().PlayerSelect;
    if (family != Bikes && family != Cars) return;

    // Bikes have levels 1 to 10 and cars 11 to 20. The loop starts one past the first, which has
    // no padlock; car level 12 uses padlock slot 9.
    const int first = levelselect = firstLevelOf(family);
    environmentlevels[family - Bikes].show();
    for (int level = first + 1; level < first + LevelsPerFamily; ++level) {
        if (levelLocked(level)) continue;
        locked[padlockSlotOf(level)].hide();
        // The player's current level is preselected only if it is open; otherwise the family's
        // first level stands.
        if (level == game().i_CurrentLevel) levelselect = level;
    }
}

void levelselection::select(int level) {
    levelselect = level;
    PlayBtn.show();
}

void levelselection::Play() {
    tween::scale(PlayBtn, {.x = 1.1f, .y = 1.1f, .time = 0, .ease = Ease::InOutQuad});
    tween::scale(bg, {.x = 1, .y = 1, .time = 0, .ease = Ease::InOutQuad});
    game().i_CurrentLevel = levelselect;
    loading.show();
    PlayBtn.get<platform::Renderer>().setEnabled(false);
    PlayBtn.get<SpriteButton>().setEnabled(false);
    bg.hide();
    runRoutine(waitForAds());
}

// The scene loads eight seconds after Play: one before the advert is requested and seven after it.
Routine levelselection::waitForAds() {
    co_await seconds(1);
    requestAdvert(adLocation::Loading);
    game().i_CurrentLevel = levelselect;
    listener().volume = 0;
    co_await seconds(7);
    scene::load(GameplayScene);
}

void levelselection::backlevl() {
    scene::load(VehicleScene);
}

}  // namespace roadshow
