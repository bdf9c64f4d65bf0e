// The two vehicles that are not driven like the rest.
#pragma once

#include "core/state/game_manager.h"

namespace roadshow {

/// The ice-cream cycle, which three hold buttons move and turn directly.
class CapsuleManController1 final : public Component {
public:
    static constexpr float Pace = 2;  ///< Metres a second.
    // What it finds by name.
    static constexpr const char* CycleName = "ice cram cycle";
    static constexpr const char* WheelNames[] = {"Plane033", "Plane034"};
    static constexpr const char* TurningClip = "Ice cream Cycle";

    bool move1 = false, left1 = false, right1 = false;  ///< The buttons that are held.

    void movedown() { move1 = true; }
    void moveup() { move1 = false; }
    void leftdown() { left1 = true; }
    void leftup() { left1 = false; }
    void rightdown() { right1 = true; }
    void rightup() { right1 = false; }
    void stop() {}

    const Operations& operations() const override;

private:
    void onFrame() override;
    void steer(float way);
};

/// The amphibious car: it swaps its wheels for floats in the water, and collects coins worth 25 each.
class floatingcar final : public Component {
public:
    /// `cartryes` holds so many water parts, and then as many road wheels.
    static constexpr int PartCount = 4;
    static constexpr int CoinValue = 25;

    Objects cartryes;
    Objects particles;  ///< The splashes, which the propeller turns on.

    void forwaddown();
    void backdown();
    void forwadup() {}
    void ok() { check = false; }

    const Operations& operations() const override;

private:
    void onStart() override;
    void onFrame() override;
    void onTrigger(const Contact& contact) override;
    void onTriggerStay(const Contact& contact) override;

    bool check = false;  ///< A coin was taken within the last second.
};

}  // namespace roadshow
