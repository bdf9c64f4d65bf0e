// How the levels at sea end.
#pragma once

#include <optional>

#include "core/level/fade.h"

namespace roadshow {

/// Whether a level is a fight with two ships.
constexpr bool isSeaBattle(int level) {
    return level == 7 || level == 10;
}

/// Takes the ship's or the cannon's controls away when the task is done. In level 2 a cut-in follows, which
/// puts the player into a boat. It sits on "GamePlay".
class controlshide final : public FadingMission {
public:
    Objects controls;     ///< By `ShipControl`.
    Object toopcontrols;  ///< The cannon's buttons.
    Object shipbtn, topobtn;
    Object ship;
    Object boatship;  ///< The boat.
    Object map;
    Object playerbar;
    Object ani;         ///< The cut-in.
    Object came;        ///< A camera that the fade ends.
    Object cam1, cam2;  ///< The boat's camera and the ship's.
    Objects ships;      ///< The first is hidden as the fade begins.
    Objects fies;       ///< The target's fire in level 1, and in level 2.
    Objects arr;        ///< Map icons: the target's, then those of the boat's course.
    Objects playerarr;  ///< The first carries the player's map icon.

    void shipcontrols();  ///< Ends play at the helm.
    void toopcontrol();   ///< Ends play at the cannon.
    void fire() { fir = true; }
    void wait();    ///< Wins the level.
    void ending();  ///< Ends the cut-in, and hands over the boat.

    const Operations& operations() const override;

private:
    void onFrame() override;
    void endPlay();
    void fad();
    Routine cutIn();
    void animation();
    void unhidecontrol();

    bool fir = false;    ///< The target has been hit.
    bool check = false;  ///< The cut-in has begun.
};

/// The end of a voyage: the level is won when the player's ship comes near its object.
class echeckingdistanc final : public FadingMission {
public:
    Object player;
    Objects ship;  ///< The first is stopped as well.

    /// How near that is, in the levels that end so.
    static std::optional<float> arrivalDistance(int level);

    void wait();  ///< Wins the level.

private:
    void onFrame() override;
    Routine arrive();

    bool check = false;  ///< It has arrived.
};

}  // namespace roadshow
