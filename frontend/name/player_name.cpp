/*
 * Stores the typed name and moves on to the mode scene, or turns the hint red for five seconds and
 * stays put.
 */
#include "frontend/name/player_name.h"

#include "core/state/game_manager.h"
#include "platform/preferences/preferences.h"
#include "platform/ui/text.h"

namespace roadshow {

const Operations& textfield::operations() const {
    static const Operations table{{"Play", &textfield::Play}, {"menu", &textfield::menu}};
    return table;
}

void textfield::Play() {
    // Only a field without a single character is refused.
    if (name->text.empty()) {
        text1.get<Text>().color = rgb(0xff0000);
        after(5, &textfield::wait);
        return;
    }
    prefs::setText("USER_NAME", name->text);
    okbutton.hide();
    game().playername = true;
    scene::load(ModeScene);
}

void textfield::wait() {
    text1.get<Text>().color = colors::Black;
}

void textfield::menu() {
    scene::load(MainMenuScene);
}

}  // namespace roadshow
