#pragma once

#include "core/state/engine.h"

namespace roadshow {

/// How deep the amphibious car lies. Afloat, it drives on an unseen floor so far under the water.
inline constexpr float AmphibianDraught = 0.55f;
inline constexpr Vec3 AmphibianSize{2, 1.5f, 4.4f};

/// The amphibious car, with its `floatingcar`, its floats and its propeller.
Object buildAmphibian(Object parent, const Spot& spot);

}  // namespace roadshow
