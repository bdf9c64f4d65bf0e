// The farm cart, and what is carried on it.
#pragma once

#include "scenes/gameplay/stage.h"

namespace roadshow::errands {

/// How far behind the middle of the quad that of its cart runs.
inline constexpr float CartBehind = 3.2f;

// These cameras ride high, to see over the vehicle to what stands in its way.
inline constexpr Seat QuadSeat{6.4f, 3.1f, {0, 1.5f, 0.8f}, 2.7f};
inline constexpr Seat TowingSeat{9, 4.2f, QuadSeat.bonnetCamera, 3};
inline constexpr Seat TruckSeat{8.8f, 4.6f, {0, 1.7f, 1.8f}, 3.5f};

/// What the player drives: a vehicle, and the cart that it tows, if any.
struct Rig {
    Object vehicle;
    Object cart;

    void setFrozen(bool frozen) const;
    /// Stands it straight on a spot.
    void park(const Spot& spot) const;
};

/// A cart that only stands there, at a spot in the world.
Object addStandingCart(Object parent, const Spot& spot);
/// The player's quad on its own.
Object addQuad(Stage& stage, const Spot& spot);
/// The player's quad with the cart in tow.
Rig addQuadAndCart(Stage& stage, const Spot& spot);

// Goods, each of a size to be carried by one person.
MeshRef appleCrate();
MeshRef emptyBuckets();
MeshRef parcel();

inline constexpr Vec3 CartBed{0, 0.66f, 0};
/// Six of a kind of goods, all hidden, two abreast about the middle of a vehicle's bed.
Objects addCargo(Object carrier, Vec3 bed, const MeshRef& goods);

}  // namespace roadshow::errands
