#pragma once

#include <array>
#include <vector>

#include "core/state/engine.h"
#include "platform/animation/clips.h"
#include "platform/physics/body.h"
#include "platform/vehicles/bike.h"

namespace roadshow {

/// A bike's rider, who holds on with hands and feet, is thrown off as a ragdoll, and is put back. It stands
/// beside the rider's `Animator`.
class BikeAnimation final : public Component {
public:
    Object myBike;
    Object player;      ///< The rider's root.
    Object eventPoint;  ///< At the front of the bike; a crash is looked for from here.
    /// Grips and footrests, by `Animator::LimbSlot`.
    std::array<Object, platform::Animator::LimbCount> IKPoints;
    bool ikActive = true;
    float RestTime = 5;  ///< How long a thrown rider lies there.

private:
    struct RestPose {
        Object part;
        Vec3 position;
        Quat rotation;
    };

    void onCreate() override;
    void onFrame() override;

    bool aboutToCrash() const;
    void throwOff();
    void remount();
    void rightTheBike();
    void animate();
    void holdOn();
    void setRagdoll(bool on);

    Ref<BikeController> bike_;
    Ref<platform::Animator> animator;
    std::vector<RestPose> restPoses_;
    bool thrown_ = false;

    float timer = 0;  ///< Until the rider is put back.
    float steer = 0;
    float speed = 0;  ///< km/h, negative when backing up.
    bool grounded = true;
    float groundedTime = 0;  ///< Keeps a small hop from counting as a jump.
};

}  // namespace roadshow
