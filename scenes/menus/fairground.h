#pragma once

#include "scenes/kit/weather.h"

namespace roadshow::menus {

/// What goes on behind the menus: a parade round a fair, with its sky and a drifting camera.
void addFairground(Weather weather = Weather::Clear);

}  // namespace roadshow::menus
