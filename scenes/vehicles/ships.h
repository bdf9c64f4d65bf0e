// Ships and boats. Each has its origin amidships on the waterline, and faces along z.
#pragma once

#include "platform/vehicles/boat.h"
#include "scenes/kit/mesh_builder.h"

namespace roadshow::ships {

/// The bulk and the pace of one kind of craft.
struct Build {
    float length, beam;
    float freeboard;  ///< The height of the deck amidships.
    float solidTo;    ///< The height of its collider.
    float topSpeed;   ///< km/h.
    float acceleration;
    float turnRate;
};

inline constexpr Build Gunboat{24, 6.6f, 2.2f, 2.4f, 44, 4, 26};
inline constexpr Build Raider{28, 7.6f, 2.8f, 6.2f, 10, 2, 14};
inline constexpr Build Freighter{34, 8.4f, 3, 6.2f, 13, 2, 12};
inline constexpr Build Launch{7.5f, 2.6f, 0.9f, 1.6f, 72, 9, 62};

inline constexpr Vec3 GunboatMounting{0, 2.45f, 6.5f};
inline constexpr Vec3 RaiderMounting{0, 6.2f, 1.5f};

MeshRef gunboat();
MeshRef raider(Color colours);
MeshRef freighter(Color hull);
MeshRef launch();
MeshRef yacht(Color sail);

/// The pieces of a cannon that move.
struct Cannon {
    Object turret;  ///< Stands on the deck, and turns about y.
    Object barrel;  ///< Turns about x.
    Object muzzle;
};
Cannon addCannon(Object parent, Vec3 at, Color color);

/// A craft that floats and sails. Its root has the `Body`, the `BoxCollider`, the `BoatController` and the
/// horn; its child "Model" has the looks, and the two "Spray" at the bow. It founders when its
/// `BoatController` is disabled.
Object addCraft(Object parent, std::string name, MeshRef mesh, const Build& build, const Spot& spot);

/// Flames and a column of smoke.
Object addBlaze(Object parent, Vec3 at);

}  // namespace roadshow::ships
