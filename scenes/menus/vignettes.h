// Little scenes on round islands, which the cards of the modes and the environments show as miniatures.
#pragma once

#include "core/state/engine.h"
#include "platform/render/mesh.h"

namespace roadshow::menus {

/// Each is seen from -z.
MeshRef modeVignette(int mode);
MeshRef environmentVignette(int environment);

}  // namespace roadshow::menus
