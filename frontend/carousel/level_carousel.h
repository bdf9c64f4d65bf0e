#pragma once

#include "core/state/engine.h"

namespace roadshow {

/// Twelve levels, one card at a time. Next goes round and round; back from the first leaves for the menu.
class levelselection2 final : public Component {
public:
    static constexpr int LevelCount = 12;
    static constexpr int LoadingImageCount = 36;
    static constexpr float MarkerTravel = 6;

    Objects levels;  ///< The cards from level 1, and one that follows the last.
    Object next;
    Object back;
    Object play1;
    Object bg;
    Objects Glow;  ///< The first is lit when there is a second level to go to.
    Object loading;
    Object filling;        ///< The loading bar.
    Object obj;            ///< The marker that travels along it.
    Objects loadingimage;  ///< Shown one after another during the load.

    int level = 1;  ///< Of the card on show.

    void next1();
    void back1();
    void select(int chosen);  ///< Turns to the card after an open level; Play keeps to `level`.
    void Play();
    void backlevl();  ///< Returns to the main menu.

    // For an animation that holds the two arrows while it runs.
    void nexttrue();
    void backtrue();
    void nextfalse() { setArrowsEnabled(false); }
    void stop();
    void stop1() { next.show(); }
    void stop2() { back.show(); }
    void starting() {}

    const Operations& operations() const override;

private:
    void onStart() override;
    void onFrame() override;

    void turnTo(int shown);
    void setArrowsEnabled(bool enabled);
    void wait();
    Routine fadeIn();

    int i = 1;            ///< `level`, but 0 for the last.
    int levelselect = 1;  ///< The last open level given to `select`.
    int load = 1;         ///< The next of the loading images, from 1.
    Vec3 posit{0};        ///< Where the marker sets out.
    bool isok = false;    ///< The bar is running.
};

}  // namespace roadshow
