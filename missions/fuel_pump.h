#pragma once

#include <optional>

#include "core/state/game_manager.h"

namespace roadshow {

/// On the player's car: after a wait in a trigger tagged "fuel", buys a full tank.
class Fuelanimation final : public Component {
public:
    /// Slots of `controls`, after the four driving buttons. `Tools`, `Wheel`, `Notice` and `LevelButtons` are
    /// scaled, the others deactivated.
    enum Control {
        Map = 4,  ///< It comes back in levels 9 to 12 only.
        Tools,
        Guidance,
        Wheel,
        Switches,
        Notice,
        Extra,
        LevelButtons
    };

    /// Nothing for a car slot that no pump serves.
    static std::optional<int> priceFor(int carSlot);

    Object fuelani;  ///< The refuelling scene.
    Object fuelbar;  ///< The fuel gauge.
    Object bar;
    Object fillingbar;  ///< The bar's fill.
    Objects controls;
    Objects cars;  ///< The models for car slots 0, 2 and 3.

    void FuelBuy();
    void off();         ///< The refuelling.
    void onn();         ///< Gives the controls back.
    void outofmoney();  ///< Ends the notice.
    void obj();         ///< Opens the pump again.

    const Operations& operations() const override;

private:
    void onStart() override;
    void onTriggerStay(const Contact& contact) override;
    void onTriggerEnd(const Contact& contact) override;
    void onFrame() override;

    void stopWaiting();
    void showControls(bool shown);

    Object fuleobj;         ///< The pump that the car last stood at.
    bool fuelpark = false;  ///< It stands there now.
    bool first = false;     ///< That pump has been used, and is not open again yet.
    float speed = 0.2f;     ///< Of the bar.
};

}  // namespace roadshow
