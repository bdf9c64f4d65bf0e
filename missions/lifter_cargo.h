#pragma once

#include "core/state/game_manager.h"

namespace roadshow {

/// On the lifter, beside its `GameWin`: working the fork in a cargo bay picks a load up or sets it down.
class load final : public Component {
public:
    /// Slots of `loads`.
    enum Load { First, Carried, Delivered, Second };

    Objects loads;
    Object up1;  ///< The fork.

    // Which of the three stages have been done.
    bool check = false, check1 = false, check2 = false;

    void Unhide();  ///< Ends a stage.

    const Operations& operations() const override;

private:
    void onStart() override { check = check1 = check2 = false; }
    void onTriggerStay(const Contact& contact) override;
};

}  // namespace roadshow
