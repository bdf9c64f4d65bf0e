#pragma once

#include "platform/runtime/component.h"
#include "platform/vehicles/gearbox.h"

namespace platform {

/// A ship or a jet-ski on flat water, with its origin on the waterline. Needs a `Body` and a collider on its
/// object. It floats and bobs, slides up a ramp and flies off it, and does nothing while it is high and dry.
class BoatController final : public Component {
public:
    float waterLevel = 0;
    float topSpeed = 50;        ///< km/h.
    float acceleration = 5;     ///< Metres a second squared, from rest.
    float turnRate = 50;        ///< Degrees a second under way; a third of it at rest.
    float bob = 0.06f;          ///< Metres up and down.
    float lean = 10;            ///< Degrees into a fast turn. The bow rises by a third of it.
    Object engine;              ///< Its `AudioSource` follows the revs.
    bool playerDriven = false;  ///< Takes its inputs from the on-screen controls.
    bool canControl = true;     ///< Off, it takes no input and drifts to a stop.

    float throttle = 0;  ///< -1 astern to 1 ahead.
    float steer = 0;     ///< -1 left to 1 right.

    float speed() const;         ///< km/h, never negative.
    float forwardSpeed() const;  ///< km/h, negative when going astern.
    bool afloat() const;

private:
    void onPhysicsStep() override;
    void onFrame() override;
    Vec3 propelled(Vec3 velocity, float drive) const;
    Vec3 trimmed(Vec3 spin, float phase) const;

    Gearbox gearbox_;
    float rudder_ = 0;
};

}  // namespace platform
