#pragma once

#include "core/state/engine.h"

namespace roadshow {

/// Eight levels side by side on the strip "Item", which slides by one at a time while the sprites
/// "animation1" to "animation8" run.
class SelectionScene final : public Component {
public:
    static constexpr int LevelCount = 8;
    static constexpr float Spacing = 8;

    static std::string spriteName(int level) { return formatted("animation{}", level); }

    Objects locked;  ///< The padlocks, from level 2.
    Object loading;
    Object back;
    Object next;
    Object play;
    Object backlev;  ///< The button to the main menu.

    int pNum = 1;  ///< The level that faces the player.

    void nextB();
    void finals();  ///< A forward slide has ended.
    void backb();
    void final();          ///< A backward slide has ended.
    void LoadNextlevel();  ///< Plays the level, if it is open.
    void backlevel();
    void finalss();   ///< Brings up the buttons for the first level.
    void finalsss();  ///< Brings up the buttons for a later one.
    void arrowmethod() {}

    const Operations& operations() const override;

private:
    void onStart() override;

    void slide(int step, std::string arrival);
    void comeToRest();
    void setButtonsShown(bool shown);

    bool check1 = false;  ///< Next is ignored.
    bool check2 = false;  ///< Back is ignored.
};

}  // namespace roadshow
