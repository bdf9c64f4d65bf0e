// The long ride's road.
#pragma once

#include "scenes/kit/curve.h"

namespace roadshow::ride {

inline constexpr int Laps = 2;

Curve circuit();

}  // namespace roadshow::ride
