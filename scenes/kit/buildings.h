// Buildings, all solid, their doors facing along z and their windows lit by night. Sizes are width by depth.
// Any whole number is a `variant`.
#pragma once

#include "scenes/kit/model.h"

namespace roadshow::buildings {

// Town.
inline constexpr Vec2 ShopSize{12, 11};

Model house(int variant = 0);  ///< 10 x 8 m, of one or two storeys.
/// Made to stand in a terrace. With no name it takes one that suits the variant.
Model shop(int variant = 0, const std::string& name = {});
Model flats(int variant = 0);  ///< 20 x 13 m, of four to six storeys.
Model tower(int variant = 0);  ///< 17 x 17 m, 30 to 55 m tall.
/// 22 x 22 m: a kiosk at the back, and a canopy with a clear lane along x at z = 6.5, in front of its pumps.
Model fuelStation();
Model fuelPump();

// Country and works.
Model barn();  ///< 14 x 20 m.
Model silo();  ///< 6 m across and 16 m tall.
/// 26 x 16 m, with three roller doors.
Model warehouse(int variant = 0, const std::string& name = {});
Model lighthouse();  ///< 22 m tall.
/// 24 x 9 m, roofed and full of spectators who look along z.
Model grandstand(int variant = 0);

/// A windmill 14 m tall. Unless told not to, its child "Rotor" turns about z.
Object addWindmill(Object parent, const Spot& spot, bool turns = true);

}  // namespace roadshow::buildings
