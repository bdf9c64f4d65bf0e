#pragma once

#include "core/state/engine.h"

namespace roadshow {

/// The amphibious car's propeller, which spins and splashes while the car moves through water.
class yroatation final : public Component {
public:
    static constexpr int SplashCount = 4;

    Object player;      ///< The car.
    Objects particles;  ///< The splashes.
    float speed = 0;    ///< The car's, in km/h.

private:
    void onFrame() override;
    void showSplashes(bool shown);
};

/// Holds the boat level, and its two sprays going, while the ship is being steered.
class BarrelEffect final : public Component {
public:
    Object particels;
    Object partic;

private:
    void onFrame() override;
};

}  // namespace roadshow
