// The stunt park's track: six straights that run north and south by turns, each with one stunt.
#pragma once

#include "scenes/gameplay/stage.h"
#include "scenes/kit/road.h"

namespace roadshow::park {

inline constexpr int Straights = 6;
inline constexpr float StraightLength = 300, StraightsApart = 104;
inline constexpr float TrackWidth = 16;
inline constexpr float LipAlong = 135;  ///< How far along its straight each ramp ends.
inline constexpr Vec3 RampSize{11, 3, 17};
/// A ring about as wide as the ramp under it: what leaves the ramp heading straight on flies through it.
inline constexpr float RingRadius = 5.6f, RingHeight = 6.8f;
inline constexpr float StartLine = 95, RunOut = 130;  ///< From the track's two ends.

/// On the track under the end of a straight's ramp, facing the way to jump.
Spot lipOf(int straight);
Curve track();

/// Everything around the track: the fair, the stands and the trees.
void addGrounds(Object parent, const Road& road);

/// What lies under a jump, for so many metres from the lip on.
enum class Obstacle { Cars, Buses, Fire, Sharks, Lava };
void addObstacle(Object parent, const Spot& lip, Obstacle obstacle, float length);

inline constexpr float TubeLength = 72, TubeRadius = 5.8f, TubeHeight = 6.4f;  ///< Of its middle.
/// Makes the ramps at these two lips throw the player through a weightless tube: one roll, and then two.
void addTubes(Stage& stage, Object player, const std::array<Spot, 2>& lips);

}  // namespace roadshow::park
