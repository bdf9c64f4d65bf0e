#pragma once

#include "core/state/game_manager.h"

namespace roadshow {

/// The ten levels of the chosen family, and the wait between Play and the level.
class levelselection final : public Component {
public:
    static constexpr int LevelsPerFamily = 10;

    /// It is always open, and has no padlock.
    static constexpr int firstLevelOf(int family) { return family == Cars ? LevelsPerFamily + 1 : 1; }
    static constexpr int padlockSlotOf(int level) { return level - (level > LevelsPerFamily ? 3 : 2); }

    Object PlayBtn;
    Objects environmentlevels;  ///< The bikes' set of levels, then the cars'.
    Objects locked;             ///< By `padlockSlotOf`.
    Object loading;
    Object bg;

    int levelselect = 1;  ///< The level that Play starts.

    void select(int level);
    void Play();
    void backlevl();  ///< Back to the vehicles.

    const Operations& operations() const override;

private:
    void onStart() override;
    Routine waitForAds();
};

}  // namespace roadshow
