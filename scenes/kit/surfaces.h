// What the ground is made of, and flat pieces of it to lay over a terrain.
#pragma once

#include <functional>
#include <vector>

#include "scenes/kit/mesh_builder.h"

namespace roadshow {

enum class Surface { Grass, Sand, Snow, Asphalt, Dirt, Rock, Paving, Concrete, Water };

/// Smooth noise from 0 to 1 with features about a unit across. With a `period` it repeats.
float noise(Vec2 point, int seed = 0, int period = 0);

// A surface's texture is nearly white, and its colour comes from the vertices, so that it can be tinted.
Color surfaceColor(Surface surface);
TextureRef surfaceTexture(Surface surface);
MaterialRef surfaceMaterial(Surface surface);
/// The metres that one repeat of the texture should cover.
float surfaceTile(Surface surface);
/// A builder set to the surface's colour and tiling.
MeshBuilder surfaceBuilder(Surface surface);

/// Flat things lie this far above what they cover, or a multiple where they overlap, so as not to flicker.
inline constexpr float DecalLift = 0.02f;

/// Lays broad light and dark patches over a ground mesh's colours, by where its corners are, so that a wide
/// stretch of one surface does not read as one flat colour. It wants corners a few metres apart.
MeshRef blotched(const MeshRef& mesh, int seed = 0);

/// Scenery that casts no shadow and shows a surface's texture, on `Layer::Ground`.
Object addSurface(Object parent, Surface surface, MeshRef mesh, Solid solid = Solid::No);
/// A rectangle of (x, z) size on level ground: a forecourt, a field, a car park, blotched. It has no
/// collider.
Object addPatch(Object parent, Surface surface, const Spot& centre, Vec2 size, int layer = 1);
/// A strip through some points, its corners mitred: a footpath or a farm track. It has no collider.
Object addTrail(Object parent, Surface surface, const std::vector<Vec3>& points, float width, int layer = 1);
/// Adds the same strip to a mesh, `offset` to the right of the points. Equal ends close it into a loop.
void addStrip(MeshBuilder& mesh, const std::vector<Vec3>& points, float width, float lift, float offset = 0);

/// The line that runs `offset` to the right of another.
std::vector<Vec3> shifted(const std::vector<Vec3>& points, float offset);
/// The unbroken parts of a line whose points pass a test.
std::vector<std::vector<Vec3>> stretchesOf(const std::vector<Vec3>& points,
                                           const std::function<bool(Vec3)>& passes);
/// The same line with each corner replaced by a curve that starts `reach` before it. Equal ends make a loop.
std::vector<Vec3> roundCorners(const std::vector<Vec3>& points, float reach, int steps = 4);

/// Rippling, swelling water of (x, z) size whose surface is at the centre's height. It has no collider.
Object addWater(Object parent, Vec3 centre, Vec2 size, float swell = 0.15f);

}  // namespace roadshow
