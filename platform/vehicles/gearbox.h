#pragma once

#include "platform/runtime/object.h"

namespace platform {

/// The gears that are heard. They take nothing from the drive, which is smooth.
class Gearbox {
public:
    /// One physics step. Speeds are km/h.
    void step(float speed, float topSpeed, float throttle, bool onGround);
    /// Sets the pitch and the volume of the object's `AudioSource`, if it has one.
    void sound(Object engine);

    int gear() const { return gear_; }
    bool changing() const { return changeLeft_ > 0; }

private:
    int gear_ = 1;
    float changeLeft_ = 0;
    float revs_ = 0;  ///< 0 idling to 1 flat out.
    float load_ = 0;
    float fullVolume_ = -1;
};

/// Goes into reverse when the brake stays down at a standstill, and out of it on the throttle.
class ReverseSelector {
public:
    /// One physics step. Returns 1 for forward, -1 for reverse.
    int select(float throttle, float brake, float forwardSpeed);

private:
    float heldFor_ = 0;
};

}  // namespace platform
