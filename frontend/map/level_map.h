#pragma once

#include "core/state/engine.h"

namespace roadshow {

/// The map of twelve levels: the boat sails to the player's level, and the buttons up to it come alive.
class boatmove final : public Component {
public:
    static constexpr int LevelCount = 12;

    /// A level's place in `levels`: level 1 comes last.
    static constexpr int slotOf(int level) { return level == 1 ? LevelCount - 1 : level - 2; }
    /// The operation that the boat's path sends at the stop of a level, from 2.
    static std::string stopOf(int level);

    Object boat;     ///< With its `PathMover`.
    Objects levels;  ///< The buttons, by `slotOf`, each with `SpriteButton` and `ScaleBtnEffect` disabled.
    Objects locked;  ///< The padlocks, from level 2.

    const Operations& operations() const override;

private:
    void onStart() override;

    template <int Level>
    void stopAt() {
        reach(Level);
    }
    void reach(int level);
    void enableButton(int level);
};

/// Makes the button of the player's level pulse gently.
class ScaleBtnEffect final : public Component {
    void onStart() override;
};

}  // namespace roadshow
