#pragma once

#include "core/state/engine.h"

namespace roadshow {

/// A bridge whose children drop one after another once the player's car, tagged "myCar", enters its trigger.
class Bridg final : public Component {
public:
    static constexpr float Interval = 0.35f;  ///< Between two parts.

    Object waring;       ///< A warning.
    Objects BrigdePart;  ///< The pieces that have yet to fall, each a frozen body with a box collider.

    void wait() { waring.hide(); }

    const Operations& operations() const override;

private:
    void onStart() override;
    void onTrigger(const Contact& contact) override;
    Routine DestroyBridge();
};

}  // namespace roadshow
