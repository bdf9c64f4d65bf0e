#pragma once

#include <array>
#include <vector>

#include "platform/ui/minimap.h"
#include "scenes/kit/terrain.h"

namespace roadshow {

struct WorksitePlan {
    Vec2 clear{60, 60};  ///< The middle that is left empty, in x and z.
    Vec3 origin{0};      ///< Of that middle, in the parent's space.
    /// `Surface::Dirt` or `Surface::Sand` makes it a building site, with heaps and pipes.
    Surface surface = Surface::Concrete;
    std::string name = "DEPOT";  ///< Over the gate.
    float approach = 70;         ///< The length of the road outside the gate.
    bool landscape = true;       ///< Without it the caller supplies level ground.
    int seed = 1;
};

/// Where things are on a fenced worksite, in world space. Warehouses line its +z side and stores its -x and
/// +x sides; the gate is in the middle of its -z side, and a straight road leads away from it.
struct Worksite {
    static constexpr float RoadWidth = 11;

    Object root;
    Vec3 centre{0};
    Vec2 size{0};             ///< Within the fence.
    Spot gate;                ///< Just inside, facing in.
    Spot roadEnd;             ///< The turning circle at the road's far end, facing the gate.
    std::vector<Spot> docks;  ///< Before each warehouse's middle door, facing it, from -x to +x.
    std::vector<Minimap::Stroke> strokes;
};

Worksite addWorksite(Object parent, const WorksitePlan& plan = {});

}  // namespace roadshow
