// The controls of a ship that carries a cannon.
#pragma once

#include "core/state/engine.h"

namespace roadshow {

/// Keeps the ship's throttle slider within its range.
class shipconrols final : public Component {
public:
    static constexpr float FullAstern = 0.1f, Stop = 0.35f, FullAhead = 0.75f;

    Object slid;  ///< Carries the `Slider`.

    void Forwad();  ///< Each time the slider moves.

    const Operations& operations() const override;

private:
    void onStart() override;
};

/// Slots of every list of a ship's controls.
enum ShipControl { PortButton, StarboardButton, ThrottlePanel, ThrottleSlider };

/// Scales the four away, or back to the sizes at which they are drawn.
void showShipControls(const Objects& controls, bool shown);

/// Takes the player from the helm to the cannon, and back. The ship lies still while the cannon is manned.
class controlshift final : public Component {
public:
    /// Values of `GameManager::i`.
    enum Post { AtHelm = 1, AtCannon };

    static constexpr Vec3 CannonStowage{-1881, 6.37f, 474};

    Object truck;        ///< The ship.
    Object cam, cam1;    ///< The ship's camera and the cannon's.
    Object camer;        ///< A further view from the ship.
    Object boat;         ///< Carries the `BarrelEffect`.
    Object boatsaver;    ///< What would be in the gunner's way.
    Object top1;         ///< The cannon as it is seen from the helm.
    Object too2;         ///< The cannon that is aimed; stowed out of sight when it is not.
    Object canopoint;    ///< Its mounting.
    Object toopcontrol;  ///< The cannon's buttons.
    Object shipbtn, toopbtn;
    Objects truckcontrol;  ///< By `ShipControl`.

    void toop1();  ///< To the cannon.
    void ship1();  ///< To the helm.

    const Operations& operations() const override;
};

}  // namespace roadshow
