// The pieces that the kit's buildings have in common. Each is drawn on the wall that faces along z of the
// builder's current frame.
#pragma once

#include <functional>

#include "scenes/kit/model.h"

namespace roadshow::facade {

/// Calls `draw(width, z)` for each wall of a (width, depth) plan, the front first, with the builder's frame
/// turned so that the wall faces along z.
void eachWall(MeshBuilder& mesh, Vec2 plan,
              const std::function<void(float width, float z, bool front)>& draw);

/// A pane of glass, which may be lit by night.
void pane(MeshBuilder& mesh, Vec3 centre, Vec2 size, bool lit);
/// A pane in a white frame.
void window(MeshBuilder& mesh, Vec3 centre, Vec2 size, bool lit);
void door(MeshBuilder& mesh, Vec3 sill, Vec2 size, Color color);
/// A striped awning that hangs from `top` and reaches `size.y` forwards.
void awning(MeshBuilder& mesh, Vec3 top, Vec2 size, Color color);
/// Gables and an overhanging roof, its ridge along x, on walls of the given size.
void pitchedRoof(MeshBuilder& mesh, Vec3 walls, float rise, Color gables, Color tiles);
/// A cornice round a flat roof, on walls of the given size.
void flatRoof(MeshBuilder& mesh, Vec3 walls, Color cornice);

}  // namespace roadshow::facade
