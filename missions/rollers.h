#pragma once

#include "core/state/game_manager.h"

namespace roadshow {

/// Takes each thing tagged "roller" that runs into its object, and wins the level with the twentieth.
class roller final : public Component {
public:
    /// Slots of `controls`, after the four driving buttons.
    enum Control { Wheel = 4, Tools, Extras };
    static constexpr int Needed = 20;

    Objects controls;
    Object map;

    int hits() const { return i; }
    void hide();  ///< The controls and the HUD.
    void wait();

private:
    void onCollision(const Contact& contact) override;

    int i = 0;
};

}  // namespace roadshow
