// What shows the player where to go and what to collect. These are looks only: add the trigger yourself.
#pragma once

#include "scenes/kit/mesh_builder.h"

namespace roadshow::markers {

/// A glowing ring on the ground with a low wall of light, and an arrow that bobs above it.
Object stopZone(Object parent, Vec3 at = Vec3{0}, float radius = 3.5f, Color color = palette::Yellow);
/// The same for a rectangular bay of (x, z) size.
Object bay(Object parent, const Spot& spot, Vec2 size = {4, 7}, Color color = palette::Yellow);
/// A column of light, to be seen over the roofs.
Object beacon(Object parent, Vec3 at = Vec3{0}, Color color = palette::Yellow);
/// An arrow that bobs and turns with its tip at the point.
Object pointer(Object parent, Vec3 at = Vec3{0}, Color color = palette::Yellow);
/// Chevrons, 4 m long, lying on the ground and pointing the way the spot faces.
Object groundArrow(Object parent, const Spot& spot, Color color = palette::Yellow);
/// A solid arrow, 1.5 m long, that points along its object's forward axis.
Object guideArrow(Object parent, Vec3 at = Vec3{0}, Color color = palette::Yellow);
/// A coin 1.2 m across, centred on the point. Unless told not to, its child "Model" spins.
Object coin(Object parent, Vec3 at = Vec3{0}, bool spins = true);
/// An upright hoop, centred on the spot, to be passed through the way the spot faces.
Object ring(Object parent, const Spot& spot, float radius = 3, Color color = palette::Orange);

MeshRef coinMesh();  ///< Its faces look along z.

}  // namespace roadshow::markers
