// A grid of streets with its own land around it:
//
//     const Town town{level, {.plots = {{{1, 2}, Plot::Paved}}}};
//     buildVehicle(kind, level, town.lane({0, 0}, {0, 1}));
//     markers::stopZone(level, town.kerbside({2, 1}, {3, 1}).position);
//     addPerson(level, town.pavement({2, 1}, {3, 1}), {.look = 4}, Stance::Wave);
//     const auto busRoute = town.route({{0, 0}, {0, 3}, {2, 3}, {2, 0}, {0, 0}});
#pragma once

#include <vector>

#include "core/hud/street_map.h"
#include "platform/ui/minimap.h"
#include "scenes/kit/terrain.h"

namespace roadshow {

/// A junction, counted from {0, 0} at the lowest x and z up to {columns, rows}; or the block that lies
/// between that junction and the one at {x + 1, z + 1}.
struct Cell {
    int x = 0, z = 0;

    bool operator==(const Cell&) const = default;
};

/// What stands on a block. `Paved` and `Lawn` are left empty for a level to use.
enum class Plot { Houses, Shops, Flats, Towers, Park, Market, FuelStation, Paved, Lawn };

struct TownPlan {
    int columns = 4, rows = 4;                 ///< Of blocks.
    std::vector<std::pair<Cell, Plot>> plots;  ///< The others are chosen to suit.
    Vec3 origin{0};                            ///< The town's middle, in the parent's space.
    bool landscape = true;  ///< Without it the caller supplies level ground of at least `size()`.
    int seed = 1;           ///< Another gives other buildings on the same streets.
    /// The column of junctions at whose +z end the houses leave a gap for a lane out of town.
    std::optional<int> wayOut;
};

/// Builds a town, and tells where things are in it. Its answers are in world space, and traffic keeps right.
/// Once the scene is built this description of it can go.
class Town {
public:
    static constexpr float Pitch = 72;  ///< From junction to junction.
    static constexpr float StreetWidth = 14;
    static constexpr float LaneOffset = 2.2f;  ///< Of a lane's middle from the street's.
    static constexpr float PavementWidth = 4;
    static constexpr float KerbHeight = 0.1f;  ///< Pavements and plots lie this high, and can be driven onto.
    static constexpr float KerbsideGap = 1.4f;  ///< From a kerbside spot to the kerb.
    static constexpr float PlotSize = Pitch - StreetWidth - 2 * PavementWidth;

    explicit Town(Object parent, TownPlan plan = {});

    Object root() const { return root_; }
    Vec2 size() const;  ///< In x and z, with the houses around its edge.

    Cell lastJunction() const { return {plan_.columns, plan_.rows}; }
    Vec3 junction(Cell cell) const;
    Vec3 plot(Cell block) const;  ///< Its middle.
    /// Where a vehicle stops at the pumps of a block that is a `Plot::FuelStation`. It is entered from the
    /// street on its low-z side.
    Spot pumps(Cell block) const;

    // Each is on the right of the street from one junction to another in line with it, `share` of the way
    // along. Between neighbours, the pavement is clear from 0.4 to 0.6.
    Spot lane(Cell from, Cell to, float share = 0.5f) const;
    Spot kerbside(Cell from, Cell to, float share = 0.5f) const;  ///< Parked, out of the lane's way.
    Spot pavement(Cell from, Cell to, float share = 0.5f) const;  ///< Facing the street.

    /// The right-hand lane through some junctions, rounded at the corners, with points at most 12 m apart.
    /// Between two that are not in line it goes along x first. Equal ends make a loop.
    std::vector<Vec3> route(const std::vector<Cell>& junctions) const;
    /// A loop on the pavement round a block, for people to walk.
    std::vector<Vec3> footpath(Cell block) const;

    std::vector<Minimap::Stroke> strokes() const;
    /// The streets from junction to junction, which the town's root leads the guidance along.
    std::vector<StreetMap::Run> runs() const;

private:
    Vec3 local(Cell junction) const;
    Spot along(Cell from, Cell to, float share, float offset) const;
    Plot plotAt(Cell block) const;
    void addStreets() const;
    void addBlock(Cell block, Dice& dice) const;
    void addOutskirts(Dice& dice) const;

    TownPlan plan_;
    Object root_;
};

}  // namespace roadshow
