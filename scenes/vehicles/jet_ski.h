#pragma once

#include "scenes/vehicles/ships.h"

namespace roadshow {

/// A jet ski and its rider, afloat on water that is level with the spot. It is a craft as `ships` builds
/// them.
Object addJetSki(Object parent, const Spot& spot);

}  // namespace roadshow
