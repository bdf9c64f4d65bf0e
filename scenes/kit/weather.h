#pragma once

#include "core/state/engine.h"
#include "platform/render/sky.h"

namespace roadshow {

enum class Weather { Clear, Morning, Sunset, Overcast, Rain, Night, RainyNight };

platform::SkyRef skyOf(Weather weather);

/// A `Light` named "Sun" that casts shadows, standing where it does in that weather. By night it is the moon.
Object addSun(Object parent, Weather weather = Weather::Clear);

/// Sets the sky, and adds the sun, which it returns, and the rain if any falls. Once to a scene.
Object addWeather(Object parent, Weather weather = Weather::Clear);

}  // namespace roadshow
