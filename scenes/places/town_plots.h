#pragma once

#include "scenes/places/town.h"

namespace roadshow {

/// Where a fuel station stands on its plot.
inline constexpr Spot FuelStationSpot{{0, 0, -8}, 180};

/// Lays a plot's ground and builds on it, about the origin of `plot`.
void furnishPlot(Object plot, Plot kind, Dice& dice);

/// A house with its path and garden, which reach 9 m in front of the spot.
void addHome(Object parent, const Spot& spot, Dice& dice);

}  // namespace roadshow
