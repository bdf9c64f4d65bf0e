// The controls and the moving parts of the player's bike or car.
#pragma once

#include "core/hud/level_hud.h"

namespace roadshow {

/// One of the motorbike's four hold buttons. Its object's name says which: "Forward", "Backward", "Left" or
/// "Right".
class Controller_bike_Qarv final : public Component {
public:
    Objects player;         ///< The bikes, by `bikeno`.
    float sensitivity = 5;  ///< How fast the input ramps, a second.

private:
    void onFrame() override;

    float input = 0;
};

/// Switches the car between the steering buttons and the steering wheel.
class controlsawitch final : public Component {
public:
    /// Slots of `controls`; the steering buttons are in their usual two.
    enum Control { OfferWheel, OfferButtons, Wheel = 4 };

    Objects controls;

    void street() { steerBy(true); }
    void leftr() { steerBy(false); }

    const Operations& operations() const override;

private:
    void steerBy(bool wheel);
};

/// The gear lever: the car answers its pedals with the lever at either end, and not in the middle.
class grea final : public Component {
public:
    enum Control { HighSign, LowSign, Lever };

    Objects cars;  ///< By `carsno`.
    Objects controls;

    void down();  ///< The lever has moved.

    const Operations& operations() const override;

private:
    void onStart() override;
    void engage(int gear);
    void nothing() {}
};

/// The horn button.
class HornPLay final : public Component {
public:
    Objects vehicles;  ///< By `carsno`, each with its horn as an audio source.

    void SoundPLay();

    const Operations& operations() const override;
};

/// Points the sprite button on its object at the chosen car.
class objref final : public Component {
public:
    Objects players;  ///< By `carsno`.

private:
    void onStart() override;
};

/// Turns a bicycle's pedals while it moves.
class bicycle_p_control final : public Component {
public:
    Object pedal;

private:
    void onStart() override;
    void onFrame() override;
};

/// Spins two wheel meshes by hand, forward on the throttle and backward on the brake.
class Wheelsmove final : public Component {
public:
    Object playr;  ///< The car.
    Objects trye;  ///< The two wheels.

private:
    void onFrame() override;
};

}  // namespace roadshow
