#pragma once

#include "core/state/engine.h"

namespace roadshow::ui {

/// Covers the whole screen while the next scene is waited for. It is hidden.
Object loadingOverlay(Object parent);

}  // namespace roadshow::ui
