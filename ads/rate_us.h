#pragma once

#include "core/state/engine.h"

namespace roadshow {

/// The popup that asks for a rating, once, at the third level that the player completes.
class RateUs final : public Component {
public:
    /// The one that started last; empty outside the gameplay scene.
    static Ref<RateUs> instance();

    Object RateUsPopup;
    Object SprivCollider;  ///< Shields what is behind the popup.

    void RateUsCounter();  ///< Counts a completed level.
    void Yes();
    void No();

    const Operations& operations() const override;

private:
    void onStart() override;
    void showPopup(bool shown);

    bool isOnce = false;  ///< This level has been counted.
};

}  // namespace roadshow
