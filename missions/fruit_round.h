#pragma once

#include "core/state/game_manager.h"

namespace roadshow {

/// On a vehicle that tows a cart: each collection point holds both for its scene, and the last wins the
/// level.
class collectfruits final : public Component {
public:
    /// Slots of `controls`, after the four driving buttons.
    enum Control { Wheel = 4, Tools, Map };
    static constexpr int PointCount = 48;
    static constexpr int None = -1;
    static constexpr float SceneLength = 4.5f;

    /// One point of a level's round, as slots of `points`.
    struct Call {
        int level{};
        int scene{};                           ///< Shown during the stop.
        std::array<int, 2> shown{None, None};  ///< Afterwards; nothing after the last.
        int hidden = None;

        bool last() const { return shown.front() == None; }
    };
    /// The points of a level, in order.
    static std::vector<Call> roundOf(int level);

    Objects controls;
    Objects points;
    Object cart;

    void wait();   ///< Ends the level.
    void wait1();  ///< Opens the next point.

private:
    void onTrigger(const Contact& contact) override;
    void setHeld(bool held);

    Call call_{};
};

}  // namespace roadshow
