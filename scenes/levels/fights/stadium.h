#pragma once

#include "scenes/gameplay/stage.h"

namespace roadshow::fights {

enum class Setting { Showground, Farm, Desert, Docks, Beach, Winter, City };

/// What one walled ring is like.
struct Venue {
    const char* name;
    Setting setting;
    Weather weather;
    Vec2 size;
    float squareness;  ///< 2 is an oval; less makes a diamond of it, and more a box.
    /// What stands in the middle, and then at eight places around it, clockwise from the far end: 'o' an
    /// island, 'L' an island for a launcher, 'f' a fire pit, which wrecks enemy cars, '.' nothing.
    std::string_view layout;
};

/// Builds a venue round the world's origin, with its coins, and tells where things are in it.
class Stadium {
public:
    Stadium(Stage& stage, const Venue& venue);

    /// The point at a bearing from the middle, `share` of the way to the wall.
    Vec3 at(float bearing, float share) const;
    /// Near the wall, facing the middle.
    Spot byTheWall(float bearing) const;

    std::vector<Vec3> launcherSites;

private:
    std::vector<Vec3> outline(float share) const;
    Spot outside(float bearing, float metres) const;
    void addFloor() const;
    void addWall() const;
    void addStands() const;
    void addSurroundings() const;
    void addIsland(Vec3 centre) const;
    void addFirePit(Vec3 centre) const;
    void furnish();

    Object place_;
    Venue venue_;
};

}  // namespace roadshow::fights
