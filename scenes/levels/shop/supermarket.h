// The supermarket and its car park, at the world's origin. The doors are in the middle of its +z wall.
#pragma once

#include <vector>

#include "platform/ui/minimap.h"
#include "scenes/kit/model.h"

namespace roadshow::supermarket {

inline constexpr char Name[] = "SUNNY MARKET";

// The walls.
inline constexpr float HalfWidth = 21, Back = -27.5f, Front = 42;
/// Where the three gangways that cross the aisles run, in z.
inline constexpr float BackGangway = -22.5f, MiddleGangway = 0, FrontGangway = 25;

// Places to stand.
inline constexpr Spot AtCashMachine{{9, 0, Front + 2.8f}, 180};
inline constexpr Spot CartPark{{0, 0, Front - 7}, 180};
inline constexpr Spot AtCounter{{-7, 0, 33.5f}, 0};

/// Returns what the map should show of it.
std::vector<Minimap::Stroke> build(Object parent);

/// The parent of the cart and the goods: in its space, the bays of `ShopStops` lie in the aisles.
Object addBaySpace(Object parent);

}  // namespace roadshow::supermarket
