// The sights of a fair. None of them is solid.
#pragma once

#include "scenes/kit/model.h"

namespace roadshow {

/// A turning wheel 29 m tall, its axle along the way the spot faces.
void addBigWheel(Object fair, const Spot& spot);
/// A striped big top, 20 m across at scale 1.
void addTent(Object fair, Vec3 at, float scale, Color color);
/// A hot-air balloon whose basket drifts about a point.
void addBalloon(Object fair, Vec3 at, Color color, Color stripe);

}  // namespace roadshow
