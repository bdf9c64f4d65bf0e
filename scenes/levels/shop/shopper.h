// The player in the shop: first on foot, then on a motor cart.
#pragma once

#include "scenes/gameplay/stage.h"

namespace roadshow {

/// Walks, and is steered with the driving controls.
Object addShopperOnFoot(Stage& stage, const Spot& spot);

/// A cart's looks, with nobody on it.
Object addParkedCart(Object parent, const Spot& spot);
/// The cart with the shopper on it, hidden, at a spot of the world. It keeps its size under any parent.
Object addShoppingCart(Stage& stage, Object parent, const Spot& spot);

/// Where in the cart's own space the goods are packed, counting from 0.
Vec3 basketPlace(int item);

}  // namespace roadshow
