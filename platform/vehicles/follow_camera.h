#pragma once

#include "platform/physics/sight.h"

namespace platform {

/// Keeps its object smoothly behind and above a vehicle, out of the ground and of walls, and where nothing
/// comes between it and the vehicle.
class FollowCamera final : public Component {
public:
    Object target;
    float distance = 7;
    float height = 2.8f;
    /// The share of its height that it looks at, a little ahead of the vehicle. From high up, a lower aim
    /// looks down on what is round the vehicle and keeps it near the middle of the view.
    float aim = 0.5f;

private:
    void onEnable() override { followed_ = {}; }
    void onAfterFrame() override;
    void snap();
    void track(float seconds);
    Vec3 keptClear(Vec3 focus, Vec3 wanted, float seconds);
    Vec3 ducked(Vec3 focus, Vec3 wanted, const RayFilter& filter, float seconds);

    Object followed_;
    Vec3 lastPosition_{0};
    float yaw_ = 0;
    float slope_ = 0;
    float level_ = 0;     ///< The target's height, without its bumps.
    float stretch_ = 0;   ///< It falls back a little at speed.
    float lift_ = 0;      ///< To stay clear of rising ground.
    float headroom_ = 1;  ///< The share of its height that it keeps when pushed in.
    float duck_ = 0;      ///< How far it has come down to see under something.
    ClearView view_;
};

}  // namespace platform
