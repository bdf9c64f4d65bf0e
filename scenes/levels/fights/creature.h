#pragma once

#include "core/state/engine.h"
#include "platform/math/color.h"

namespace roadshow::fights {

/// A two-legged lizard 4 m tall, with a frozen `Body` and the `Clips` "Doze", which it begins with, "Walk"
/// and "Attack".
Object addCreature(Object parent, const Spot& spot, Color skin);

}  // namespace roadshow::fights
