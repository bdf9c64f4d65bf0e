#pragma once

#include "core/state/engine.h"
#include "platform/render/mesh.h"

namespace roadshow::ui {

/// A model as a picture on the overlay: turned by `yaw`, seen from `pitch` degrees above, and as large as
/// fits `room`. What should lie over it must be in a `padlock` or a higher `layer`.
Object miniature(Object parent, const MeshRef& mesh, Vec2 at, Vec2 room, float yaw = 145, float pitch = 18);

}  // namespace roadshow::ui
