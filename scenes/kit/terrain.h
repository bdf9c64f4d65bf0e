// The land that a level stands on:
//
//     const Terrain land = addTerrain(level, {.size = {300, 200}, .height = rolling(3, {80, 60})});
//     put(land.root, buildings::barn(), {land.at(90, 40)});
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "scenes/kit/surfaces.h"

namespace roadshow {

/// The height of the ground at an (x, z) measured from the terrain's middle.
using HeightField = std::function<float(Vec2)>;

/// Gentle swells of up to `height`, which die away to 0 over a level middle of the given size.
HeightField rolling(float height, Vec2 levelMiddle = Vec2{0}, int seed = 1);

struct TerrainPlan {
    Vec2 size{200, 200};  ///< What can be driven on, in x and z. Hills and an unseen wall lie outside it.
    Vec3 origin{0};       ///< Its middle, in the parent's space.
    Surface surface = Surface::Grass;
    HeightField height;  ///< Level if empty.
    float cell = 12;     ///< The side of a facet: smaller for a `height` with fine detail.
    float hills = 38;    ///< The height of the rim; 0 for none, as under a sea that reaches into the fog.
    bool wooded = true;  ///< Trees or rocks to suit the surface stand on the rim.
    std::optional<float> waterLevel;  ///< Floods all that is lower, and makes the shores sandy.
    Vec2 covered{0};                  ///< A middle that the caller paves over, and that need not be drawn.
    int seed = 1;
};

/// A terrain that has been built. Its points are in the space of `root`, which stands at the plan's origin.
class Terrain {
public:
    struct Grid;

    Terrain() = default;
    Terrain(Object root, std::shared_ptr<const Grid> grid) : root(root), grid_(std::move(grid)) {}

    Object root;

    /// The point of the ground, exactly as it is drawn and driven on.
    Vec3 at(float x, float z) const;

private:
    std::shared_ptr<const Grid> grid_;
};

/// Builds the ground, with its colliders on `Layer::Ground`.
Terrain addTerrain(Object parent, const TerrainPlan& plan = {});

}  // namespace roadshow
