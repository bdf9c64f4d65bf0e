#pragma once

#include "platform/math/color.h"
#include "platform/runtime/component.h"

namespace platform {

enum class Shadows { None, Hard, Soft };

/// The sun, which shines along its object's forward axis, or a lamp. Only the sun casts shadows.
class Light final : public Component {
public:
    enum class Kind { Sun, Point, Spot };

    Kind kind = Kind::Point;
    Color color;
    float intensity = 1;
    float range = 10;
    float coneAngle = 50;
    Shadows shadows = Shadows::None;
    float shadowDistance = 72;   ///< How far ahead of the camera there are shadows; less makes them sharper.
    bool onlyInTheDark = false;  ///< Follows the sky's darkness, as headlights do.

    /// Every running light.
    static const std::vector<Light*>& all();

private:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace platform
