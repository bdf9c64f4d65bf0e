// The heavy vehicles. Each has its origin on the ground under its middle, and faces along z.
#pragma once

#include "scenes/kit/model.h"
#include "scenes/vehicles/hinge.h"
#include "scenes/vehicles/vehicles.h"

namespace roadshow {

/// A tipping lorry.
struct Dumper {
    static constexpr Vec3 Size{2.5f, 2.3f, 6.2f};  ///< Up to the rim of its bed.
    static constexpr Vec3 BedMiddle{0, 1.35f, -0.95f};
    static constexpr Seat DriverSeat{10, 5.2f, {0, 2.3f, 3.2f}, 4.2f};

    Object vehicle;
    Hinge bed, tailgate;  ///< Both open about z, toward negative angles.
    Object load;          ///< Stands on the bed's floor.
};

Dumper buildDumper(Object parent, const Spot& spot);
/// The same, solid and going nowhere.
Dumper parkDumper(Object parent, const Spot& spot);

/// The tractor unit and its flatbed trailer.
namespace artic {

inline constexpr Vec3 FifthWheel{0, 1.1f, -1.5f};  ///< On the tractor.
inline constexpr Vec3 Kingpin{0, 1.1f, 3.5f};      ///< On the trailer.
inline constexpr Vec3 Deck{2.5f, 1.28f, 8.4f};     ///< The trailer's width, height and length.
inline constexpr Seat DriverSeat{9, 4.8f, {0, 2.3f, 2.7f}, 4.2f};
inline constexpr Seat TowingSeat{13, 6.5f, {0, 2.3f, 2.7f}, 4.2f};

Object buildTractor(Object parent, const Spot& spot, Color paint = palette::Red);
/// On its legs, with room under its nose for a tractor.
Model parkedTrailer(Color paint = palette::Blue);
/// With a tractor in front of it.
Model parkedRig(Color paint);
/// Hidden. When it is shown it hitches itself to the tractor, which must by then stand at `couplingSpot`.
Object buildTowedTrailer(Object parent, const Spot& spot, Object tractor, Color paint = palette::Blue);
Spot couplingSpot(const Spot& trailer);

}  // namespace artic
}  // namespace roadshow
