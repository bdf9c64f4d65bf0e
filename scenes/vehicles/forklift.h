#pragma once

#include "scenes/vehicles/vehicles.h"

namespace roadshow {

/// A forklift that drives, with a `liftercontroller` on its root.
struct Forklift {
    static constexpr float Travel = 1.2f;  ///< Of the fork, in metres.
    /// The camera rides high, to see over the mast and the load.
    static constexpr Seat DriverSeat{6.2f, 4.6f, {0, 3.3f, -0.4f}, 4.3f};

    /// From straight behind the roof would hide the load, so this moves a following camera aside.
    static void lookPastRoof(Object camera);

    Object vehicle;
    Object fork;  ///< What the controller slides.
    Object tray;  ///< The middle of the tines, at true scale: the parent for a load up to 1.5 m deep.

    /// How far up the fork is, from 0 to 1.
    float lift() const;
};

Forklift buildForklift(Object parent, const Spot& spot, Color paint = rgb(0xffc933));

}  // namespace roadshow
