#pragma once

#include <memory>

#include "platform/math/color.h"

namespace platform {

/// The sky, with the light and the fog that go with it.
struct Sky {
    Color zenith = rgb(0x3d8fe0);
    Color horizon = rgb(0xcfe8f7);  ///< Also the fog's colour.
    Color clouds = rgb(0xffffff);
    float cloudCover = 0.4f;
    Color sunlight = rgb(0x8c8570);  ///< Multiplies the colour of the sun's `Light`.
    Color ambient = rgb(0x9aa5b8);
    float darkness = 0;  ///< 0 day to 1 night: brings out the stars and the glow of lamps and windows.
    float fogStart = 90;
    float fogEnd = 320;  ///< Nothing farther is drawn.
};

using SkyRef = std::shared_ptr<const Sky>;

/// The scene's sky. A new scene starts with a default one.
SkyRef sky();
void setSky(SkyRef sky);

}  // namespace platform
