#pragma once

#include "core/state/engine.h"

namespace roadshow::ui {

/// The way out of a screen that no menu leads to: a button at the top left that opens the main menu.
Object menuButton(Object overlay);

}  // namespace roadshow::ui
