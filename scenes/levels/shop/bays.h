#pragma once

#include <span>

#include "scenes/gameplay/stage.h"
#include "scenes/levels/shop/groceries.h"

namespace roadshow {

/// A glowing place to stop, sized for indoors, on a trigger with this tag. It is the goal while it is active.
Object addStop(Object parent, std::string tag, const Spot& spot, std::string hint);

/// Sets out a shopping list at the level's stops, and lets the cart collect it. Returns the hidden object
/// that marks the next bay; after the last one `checkout` is shown.
Object addBays(Stage& stage, Object cart, std::span<const Grocery> list, Object checkout);

}  // namespace roadshow
