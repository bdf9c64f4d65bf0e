#pragma once

#include "scenes/kit/terrain.h"

namespace roadshow {

/// The level grass inside the circuit and behind the shops, where the fair stands.
inline constexpr Vec3 ShowLawn{56, 0, -10};

/// The yard's setting: a little circuit along a beach, with vehicles going round it. Its parent must stand
/// at the world's origin.
Terrain addSeafront(Object parent);

}  // namespace roadshow
