#pragma once

#include "scenes/kit/mesh_builder.h"

namespace roadshow {

/// A joint of a machine. Each controller turns its joints about an axis of its own choosing, so the pivot is
/// mounted askew, and the part on it is turned back to lie as it was modelled.
struct Hinge {
    Object pivot;  ///< For the controller.
    Object part;   ///< Shows the mesh, and carries the next joint.
};

/// Turning the pivot about its `driven` axis turns the part about the parent's `actual` one.
inline Hinge addHinge(Object parent, Vec3 at, MeshRef mesh, Vec3 driven = AxisX, Vec3 actual = AxisX) {
    const Quat askew = platform::rotationBetween(driven, actual);
    const Object pivot = parent.addChild("Mount", at).setLocalRotation(askew).addChild("Pivot");
    const Object part = addPart(pivot, "Part", std::move(mesh), Vec3{0}, materials::glossy());
    return {pivot, part.setLocalRotation(glm::inverse(askew))};
}

}  // namespace roadshow
