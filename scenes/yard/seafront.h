#pragma once

#include "scenes/kit/terrain.h"

namespace roadshow {

/// Level grass inside the circuit and behind the shops, 50 m square, kept free for exhibits.
inline constexpr Vec3 ShowLawn{56, 0, -10};

/// The yard's setting: a little circuit along a beach, with vehicles going round it. Its parent must stand
/// at the world's origin.
Terrain addSeafront(Object parent);

}  // namespace roadshow
