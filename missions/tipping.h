#pragma once

#include "core/level/fade.h"

namespace roadshow {

/// On the dumper: one press tips its load out, and the player goes on in the car.
class damperdust final : public FadingMission {
public:
    /// Slots of `controls`.
    enum Control {
        Bed,  ///< This and the next turn about z.
        Tailgate,
        Load,
        TipButton,
        Forward,
        Backward,
        SteerLeft,
        SteerRight,
        SteeringButtons,
        Pile,
        // Shown at the hand-over: levels 2 and 11 have their wheel in the first, levels 3 and 12 in the
        // second.
        CarSetA,
        CarSetB,
        CarHudA,
        CarHudB,
        ControlCount
    };

    Objects controls;
    Object car;
    Object map;
    Object cam, stop, stop1;  ///< A camera and two markers, shown at the hand-over.
    Object dus;               ///< Hidden at the hand-over.
    Object su1;               ///< Shown then in levels 3 and 12.
    Object particles;         ///< The dust.

    void dust();      ///< The tip button: the bed rises,
    void dust1();     ///< the tailgate opens,
    void dust2();     ///< the load runs out,
    void dust3();     ///< and the screen fades.
    void lifterun();  ///< Hands over to the car.

    const Operations& operations() const override;

private:
    Routine changeVehicle();

    bool fading_ = false;
};

}  // namespace roadshow
