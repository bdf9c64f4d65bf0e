#pragma once

#include <array>
#include <vector>

#include "platform/ui/minimap.h"
#include "scenes/kit/terrain.h"

namespace roadshow {

struct FarmPlan {
    Vec3 origin{0};         ///< The middle of the farmyard, in the parent's space.
    bool landscape = true;  ///< Without it the caller supplies level ground of at least `Farm::Size`.
    int seed = 1;
};

/// Where things are on a farm, in world space. A ring track 170 m across is joined to the yard by four
/// straight ones. Of the quarters between them the orchard is at +x +z, wheat at -x +z, vegetables at +x -z
/// and a paddock at -x -z. All of it is level, and the tracks and the yard's middle are clear.
struct Farm {
    static constexpr Vec2 Size{240, 240};
    static constexpr float TrackWidth = 8;

    Object root;
    Spot gate;      ///< On the track at the -z end, facing the yard: a place to start.
    Spot yard;      ///< Its middle, with 20 m clear all round.
    Spot barnDoor;  ///< In front of it, facing it.
    Spot stall;     ///< On the ring track by the farm shop, facing clockwise.
    Vec3 paddock;   ///< The middle of 40 x 40 m of open grass.
    /// On the tracks, facing along them: by the orchard, the wheat, the vegetables and the windmill.
    std::array<Spot, 4> stops;
    std::vector<Vec3> ring;  ///< The middle of the ring track, clockwise; its ends are equal.
    /// Where the straight tracks meet the ring: at +z, +x, -z and -x.
    std::array<Vec3, 4> junctions;
    std::vector<Minimap::Stroke> strokes;
};

Farm addFarm(Object parent, const FarmPlan& plan = {});

}  // namespace roadshow
