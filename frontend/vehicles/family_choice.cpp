/*
 * Records the chosen family in the game state, then swaps the choice panel for that family's
 * showroom panel.
 */
#include "frontend/vehicles/family_choice.h"

#include "core/state/game_manager.h"

namespace roadshow {

const Operations& PlayerSelect::operations() const {
    static const Operations table{{"player", &PlayerSelect::player},
                                  {"race", &PlayerSelect::race},
                                  {"mainmenuback", &PlayerSelect::mainmenuback}};
    return table;
}

void PlayerSelect::player(int kind) {
    no = kind;
    // By here no has already changed, but the game state keeps its last valid family.
    if (no != Bikes && no != Cars) return;
    game().PlayerSelect = no;
    highlight[BikeHighlight].setShown(no == Bikes);
    highlight[CarHighlight].setShown(no == Cars);
    play.show();
}

void PlayerSelect::race() {
    // The family is read from the game state and not from no, so an earlier valid choice still
    // counts after an invalid one.
    const int family = game().PlayerSelect;
    if (family != Bikes && family != Cars) return;
    sence[family == Bikes ? BikePanel : CarPanel].show();
    sence[ChoicePanel].hide();
    if (family == Cars)
        for (Object each : highlight) each.hide();
}

void PlayerSelect::mainmenuback() {
    scene::load(MainMenuScene);
}

}  // namespace roadshow
