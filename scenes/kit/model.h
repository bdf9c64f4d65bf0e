// The kit's trees, buildings and props are `Model`s, and `put` stands one in a scene:
//
//     put(level, buildings::barn(), {{20, 0, 40}, 180});
//     putRow(level, props::fence(), {0, 0, 0}, {0, 0, 60}, props::FenceLength);
//     addPart(forks, "Load", props::crate().mesh);  // one that moves
//
// A model's origin is on the ground under its middle, and its front faces along z: the way the spot faces.
#pragma once

#include <string>
#include <vector>

#include "scenes/kit/mesh_builder.h"

namespace roadshow {

/// Words on a model's upright surface.
struct Lettering {
    std::string text;
    Spot spot;  ///< Their middle, and the way they face.
    Vec2 room;  ///< They are as large as fits this width and height.
    Color color = palette::White;
};

/// A mesh with all that goes with it when it is put down as scenery.
struct Model {
    MeshRef mesh;
    Solid solid = Solid::No;
    std::vector<Bounds> boxes;  ///< Colliders, where no `Solid` fits.
    MeshRef hull;               ///< A plainer mesh to collide with.
    /// Boxes that hide what is behind them from the cameras that follow the player, where it may pass under
    /// them: a tree's crown, an awning, the eaves.
    std::vector<Bounds> screens;
    std::vector<Lettering> lettering;
    MeshRef nightLight;  ///< Light that it casts around itself, added to the picture in the dark.
    float drawDistance = 0;
    bool castsShadow = true;
};

/// The material slot of windows that are blue by day and lit by night.
inline constexpr int LitWindowSlot = 1;

/// The bounds of what of a mesh is higher than a height, such as a tree's crown, down to that height.
Bounds boundsAbove(const Mesh& mesh, float height);
/// On each side of a solid box, the bounds of what of a mesh stands out beyond it, trim aside: an awning,
/// the eaves, balconies.
std::vector<Bounds> overhangs(const Mesh& mesh, const Bounds& solid);

/// Stands a model, fixed and solid, at a spot in the parent's space.
Object put(Object parent, const Model& model, const Spot& spot = {}, float scale = 1);
/// Copies from one point to another, about `spacing` apart. Their x axes lie along the row, so that fences
/// join up, and their fronts face to its left.
void putRow(Object parent, const Model& model, Vec3 from, Vec3 to, float spacing);
/// The same model, to be driven through. It still hides what is behind it.
Model ghost(Model model);

/// A `nightLight`: a warm glow on level ground that fades towards its rim.
MeshRef poolOfLight(Vec3 centre, float radius);

Object addLettering(Object parent, const Lettering& lettering);

/// A spot given relative to another: x to its right, z ahead of it.
Spot beside(const Spot& spot, Vec3 offset, float turn = 0);

/// Turns an object about one of its own axes for ever.
Object keepSpinning(Object object, Vec3 axis, float secondsPerTurn);

/// A key for `cached`, made of numbers and colours.
std::string keyOf(const auto&... values) {
    std::string key;
    (key.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
    return key;
}

}  // namespace roadshow
