#pragma once

#include "platform/runtime/component.h"

namespace platform {

/// Keeps its object smoothly behind and above a vehicle, out of the ground and of walls.
class FollowCamera final : public Component {
public:
    Object target;
    float distance = 7;
    float height = 2.8f;

private:
    void onEnable() override { followed_ = {}; }
    void onAfterFrame() override;
    void snap();
    void track(float seconds);
    Vec3 keptClear(Vec3 focus, Vec3 wanted, float seconds);

    Object followed_;
    Vec3 lastPosition_{0};
    float yaw_ = 0;
    float slope_ = 0;
    float level_ = 0;    ///< The target's height, without its bumps.
    float stretch_ = 0;  ///< It falls back a little at speed.
    float lift_ = 0;     ///< To stay clear of rising ground.
    float room_ = 1;     ///< The share of its distance that walls leave it,
    float reach_ = 1;    ///< and the share that it takes.
};

}  // namespace platform
