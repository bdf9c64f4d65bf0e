// The smaller things that furnish a place. They are solid unless noted; `ghost` makes any of them not so.
#pragma once

#include "scenes/kit/model.h"

namespace roadshow::props {

// Streets.
Model lamp();        ///< 7 m tall; its arm reaches along z and lights the ground there by night.
Model floodlight();  ///< 13 m tall; lights a wide pool in front of it.
Model trafficLight();
enum class Sign { Stop, Warning, SpeedLimit, Parking, BendLeft, BendRight };
Model sign(Sign kind);
/// A board of (width, height) on two legs, with words on its front.
Model billboard(const std::string& text, Color color = palette::Blue, Vec2 size = {6, 2.4f});
Model bench();  ///< Its seat is 0.5 m up.
Model bin();
Model hydrant();
Model busStop();                            ///< A shelter of 4 x 1.6 m.
Model marketStall(int variant = 0);         ///< 4 x 3 m.
Model parasol(Color color = palette::Red);  ///< With its table.
Model fountain();                           ///< 8 m across.

// Boundaries, in lengths along x for `putRow`.
inline constexpr float FenceLength = 4;
Model fence(Color color = palette::Wood);     ///< Posts and rails.
Model hoarding(Color color = palette::Blue);  ///< A sheet fence 2.2 m tall.
Model barrier(Color color = palette::Red);    ///< A concrete one, striped.
Model roadblock();                            ///< A striped plank on trestles, 3 m long.

// Yards and farms.
Model cone();                                  ///< Not solid.
Model crate();                                 ///< A metre each way.
Model fruitCrate(Color fruit = palette::Red);  ///< 1 x 0.6 x 0.7 m.
Model barrel(Color color = palette::Blue);
Model pallet();  ///< 1.4 x 0.16 x 1.4 m.
inline constexpr Vec3 ContainerSize{2.6f, 2.6f, 6.2f};
Model container(Color color = palette::Red);
Model hayBale();
Model tyreStack(Color band = palette::White);
Model pipes();                            ///< A pile, 6 m long.
Model heap(Color color = palette::Sand);  ///< 7 m across and 2.4 m high.

// Courses.
/// An arch over a road `width` wide that runs along z, with words on both sides and 5.5 m of headroom.
Model gantry(const std::string& text, float width = 14, Color color = palette::Red);
/// Of (width, height, length), rising the way it faces; its origin is under its middle.
Model ramp(Vec3 size = {6, 1.5f, 8}, Color color = palette::Orange);
/// A pole 7 m tall whose flag flutters.
Object addFlag(Object parent, Vec3 foot, Color color = palette::Red);
/// A string of pennants between two points in the air.
Object addBunting(Object parent, Vec3 from, Vec3 to);

}  // namespace roadshow::props
