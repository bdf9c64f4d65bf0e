#pragma once

#include "core/state/game_manager.h"

namespace roadshow {

/// Offers the hitch button while the quad stands at the cart, and wins the level when it is pressed.
class joint final : public Component {
public:
    /// Where the hitched quad stands, in its parent's space.
    static constexpr Spot Hitched{{1287.567f, 703.8f, -385.447f}, 178.8f};

    Object jointbtn;
    Object cart;   ///< Loose.
    Object cart1;  ///< Hitched.
    Object quadbike;

    void joing();  ///< The hitch button.

    const Operations& operations() const override;

private:
    void onTrigger(const Contact& contact) override;
    void onTriggerEnd(const Contact& contact) override;
};

}  // namespace roadshow
