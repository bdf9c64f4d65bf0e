#pragma once

#include "core/state/engine.h"

namespace roadshow {

/// Twelve levels, three cards to a page; a page turns by one level, and a card starts its level.
class levelselection1 final : public Component {
public:
    static constexpr int LevelCount = 12;
    static constexpr int CardsPerPage = 3;

    /// Where the left (0), centre and right cards stand, in canvas units.
    static constexpr Vec3 placeOf(int slot) { return {550.0f * (slot - 1), -49.8f, 0}; }

    Objects levels;  ///< The cards, from level 1. The scene lays out the first page.
    Objects locked;  ///< The padlocks, from level 2.
    Object loading;
    Object bg;
    Object filling;  ///< The loading bar.
    Object back;
    Object next;
    Object play1;

    int i = 0;            ///< The page, which is the place of its left card in `levels`.
    int level = 1;        ///< The player's level at the opening, and after a turn the left card's.
    int levelselect = 0;  ///< The level chosen; 0 for none.

    void next1();
    void back1();
    void select(int pNum);
    void Play();      ///< Starts the level that was chosen, if one was.
    void backlevl();  ///< Returns to the main menu.
    void stop();
    void stop1() { next.show(); }
    void stop2() { back.show(); }

    const Operations& operations() const override;

private:
    void onStart() override;
    void onFrame() override;

    void showPage();
    void beginLoading();
    void wait();

    int a = 0;          ///< Forward turns so far. Back needs one.
    bool isok = false;  ///< The bar is running.
};

}  // namespace roadshow
