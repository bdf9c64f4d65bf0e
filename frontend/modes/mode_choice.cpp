/*
 * Moves the player on by hiding one panel and showing another, while the choices gather in the
 * game state for the scenes that follow. Picking a mode or an environment only marks it and brings
 * up its confirm button; a second operation acts on it. A locked environment goes into i instead,
 * as the offer that unloc sells. Bike mode ends in a course tied to the environment, and the other
 * modes end at the level panel.
 */
#include "frontend/modes/mode_choice.h"

#include "core/controls/sprite_button.h"
#include "core/state/game_manager.h"
#include "core/state/wallet.h"
#include "frontend/modes/level_choice.h"
#include "platform/preferences/preferences.h"
#include "platform/tween/tween.h"
#include "platform/ui/sprite.h"

namespace roadshow {
namespace {

// Buttons count from 1, so 0 matches none of them and brings them all back to normal size.
constexpr int None = 0;
constexpr int ModeCount = ModeButtons.size();
constexpr int EnvironmentCount = Environments.size();
constexpr int FirstPaid = 2;

void setEnlarged(const char* button, bool enlarged) {
    const float scale = enlarged ? 1.05f : 1;
    tween::scale(find(button), {.x = scale, .y = scale, .time = 0});
}

void enlargeMode(int chosen) {
    for (int number = 1; number <= ModeCount; ++number)
        setEnlarged(ModeButtons[number - 1], number == chosen);
}

void enlargeEnvironment(int chosen) {
    for (int number = 1; number <= EnvironmentCount; ++number)
        setEnlarged(Environments[number - 1].button, number == chosen);
}

bool within(int number, int first, int last) {
    return number >= first && number <= last;
}

}  // namespace

bool Environment::open() const {
    // A null key means there is nothing to buy, as with environment 1, and it is tested first so
    // that no lookup is made with it.
    return !key || prefs::integer(key) != 0;
}

const Operations& modeselection::operations() const {
    static const Operations table{{"modes", &modeselection::modes},
                                  {"sele1", &modeselection::sele1},
                                  {"environmentselection", &modeselection::environmentselection},
                                  {"unloc", &modeselection::unloc},
                                  {"sele2", &modeselection::sele2},
                                  {"bacms", &modeselection::bacms},
                                  {"baccars", &modeselection::baccars},
                                  {"NextSence", &modeselection::NextSence}};
    return table;
}

void modeselection::onStart() {
    for (int slot = 0; slot < ModeCount - 1; ++slot) {
        // Slot 0 goes with the key mode1 and slot 2 with mode3; any stored value but 1 leaves the
        // button as the scene has it.
        if (prefs::integer(formatted("mode{}", slot + 1)) != 1) continue;
        modelevel[slot].get<SpriteButton>().setEnabled(true);
        loc[slot].hide();
    }
    // The flag is cleared as it is read, so that the next opening does not return to the modes
    // again.
    if (std::exchange(game().backlevel, false)) {
        mode[LevelPanel].hide();
        mode[ModePanel].show();
    }
    // This comes after the step above, so the level panel wins if both flags are set.
    if (game().nextlevel) {
        mode[ModePanel].hide();
        mode[LevelPanel].show();
        platform::logDebug("Back from a level won: the level panel opens at once");
        // The showroom can leave a carsno of up to 8, and only 0 to 3 are let through as an index
        // here.
        if (within(game().carsno, 0, ModeCount - 1)) environmentlevels[game().carsno].show();
    }
}

void modeselection::onFrame() {
    if (isok && scene::loading()) filling.get<Sprite>().setClipWidth(scene::loadProgress());
}

void modeselection::modes(int number) {
    if (!within(number, 1, ModeCount)) return;
    game().mode = number;
    enlargeMode(number);
    msele.show();
}

void modeselection::sele1() {
    enlargeMode(None);
    if (!within(game().mode, 1, ModeCount)) return;
    mode[ModePanel].hide();
    mode[LevelPanel].show();
    environmentlevels[game().mode - 1].show();
}

void modeselection::environmentselection(int number) {
    // A number out of range counts as environment 3.
    if (!within(number, 1, EnvironmentCount)) number = EnvironmentCount;
    // A locked environment is only remembered in i, so the one already chosen in the game state
    // stays until a purchase goes through.
    const bool open = Environments[number - 1].open();
    (open ? game().environment : i) = number;
    unlock.setShown(!open);
    msele1.setShown(open);
    enlargeEnvironment(number);
}

void modeselection::unloc() {
    // i is 0 until a locked environment has been picked, and then 2 or 3.
    const Environment* offer = i >= FirstPaid ? &Environments[i - 1] : nullptr;
    // Spending comes last, so no coins go on an environment that is already owned. Every refusal
    // shows the same notice for a second.
    if (!offer || offer->open() || !wallet::spend(offer->price)) {
        notenough.show();
        return after(1, &modeselection::wait);
    }
    prefs::setInteger(offer->key, 1);
    game().environment = i;
    for (Object each : {unlock, loc[i - FirstPaid], notenough}) each.hide();
    msele.show();
}

void modeselection::wait() {
    notenough.hide();
}

void modeselection::sele2() {
    enlargeEnvironment(None);
    if (game().mode != BikeMode) {
        mode[EnvironmentPanel].hide();
        mode[LevelPanel].show().get<levelselection>().setEnabled(true);
    } else if (within(game().environment, 1, EnvironmentCount)) {
        // Environment 2 gives course 26. The level is set before NextSence starts loading the
        // scene that plays it.
        game().i_CurrentLevel = Environments[game().environment - 1].level;
        NextSence();
    }
}

void modeselection::NextSence() {
    mode[ModePanel].hide();
    loadig.show();
    scene::loadInBackground(GameplayScene);
}

void modeselection::bacms() {
    mode[EnvironmentPanel].hide();
    mode[ModePanel].show();
}

void modeselection::baccars() {
    scene::load(MainMenuScene);
}

}  // namespace roadshow
