// How the driver finds its way through a town whose streets are on the minimap.
#pragma once

#include "tests/playthrough/driver.h"

namespace roadshow {

inline constexpr Pace TownPace{.top = 48, .mindsTraffic = true};

/// The shortest way along the right-hand lanes, with no turning round, to the street that has a point on its
/// right. It ends in the lane, `shortBy` metres before the point.
Route streetRoute(const Driver& driver, Vec3 point, float shortBy = 14);

/// Through the streets to a point in or beside one. Like `Driver::follow`, it returns early when the controls
/// are taken away.
void driveThroughTown(Driver& driver, Vec3 point, const Pace& pace = TownPace);
/// The same, to stop at the kerb on a spot and along its heading.
void parkInTown(Driver& driver, const Spot& spot, const Pace& pace = TownPace);

}  // namespace roadshow
