#pragma once

#include "platform/vehicles/car.h"

namespace platform {

/// A motorbike. Needs a `Body` and a collider on its object. It keeps itself upright; `chassis` does the
/// leaning.
class BikeController final : public Vehicle {
public:
    Wheel front;
    Wheel rear;
    Object chassis;        ///< A direct child at the origin that holds all that leans: frame, wheels, rider.
    Object handlebar;      ///< Optional; turned with the steering.
    Object engine;         ///< Its `AudioSource` follows the revs.
    float topSpeed = 120;  ///< The forward speed limit, km/h.
    float power = 60;      ///< A tenth of it is the acceleration from rest, in metres a second squared.

    float forwardInput = 0;     ///< 0 to 1.
    float backInput = 0;        ///< 0 to -1: brakes, then backs up.
    float steerInput = 0;       ///< -1 left to 1 right.
    bool crashed = false;       ///< It takes no input and falls over.
    bool playerRidden = false;  ///< Walls that it scrapes let it go, as they do the player's car.

    float steering() const { return steering_; }  ///< -1 to 1, as the front wheel stands.
    int gear() const;                             ///< 0 in reverse.
    bool movingBackward() const;

private:
    void onCreate() override;
    void onPhysicsStep() override;
    void onFrame() override;

    Gearbox gearbox_;
    ReverseSelector selector_;
    float steering_ = 0;
    int direction_ = 1;
};

}  // namespace platform
