#pragma once

#include "scenes/gameplay/stage.h"
#include "scenes/kit/curve.h"

namespace roadshow {

/// Shows the guide arrow and a warning whenever the player faces back along a road.
void warnOfWrongWay(const Stage& stage, const Curve& route, Object player);

}  // namespace roadshow
