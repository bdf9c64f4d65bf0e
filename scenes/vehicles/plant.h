// The machines that work from one spot.
#pragma once

#include "scenes/vehicles/hinge.h"

namespace roadshow {

/// A tracked excavator, with an `excavatorMove` on its root that has all but its `map`.
struct Excavator {
    Object root;
    Object wrist;  ///< Where the bucket hangs from the dipper; the bucket reaches about a metre from it.
    Object bucket;
    Object soil;  ///< A bucketful, hidden.
};

Excavator buildExcavator(Object parent, const Spot& spot);

/// A jointed arm on a column, with a `liftercontro` on its root. It serves the ground from 5 to 7.5 m away.
struct LifterArm {
    Object root;
    Object magnet;  ///< Hangs upright from the jib; its origin is on its underside.
};

LifterArm buildLifterArm(Object parent, const Spot& spot);

/// A portal crane over a way that runs along z, with a `cranecontroller` on its root.
struct PortalCrane {
    static constexpr float Span = 18;
    static constexpr float Height = 15.5f;

    Object root;
    Object hook;  ///< A spreader on cables, which may be moved up and down. Its origin is on its underside.
};

PortalCrane buildPortalCrane(Object parent, const Spot& spot, float hookHeight);

}  // namespace roadshow
