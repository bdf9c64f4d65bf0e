// What helps the player along a course.
#pragma once

#include "core/state/game_manager.h"

namespace roadshow {

/// On the player's vehicle: a pickup tagged "timer1" adds to the clock, and comes back twenty seconds later.
class timerincrease final : public Component {
public:
    /// Slots of `timers`, by the pickup's name.
    enum Pickup { T1, T2, AnyOther };

    Objects timers;
    Object sound;

    void wait(Pickup taken) { timers[taken].show(); }

private:
    void onStart() override;
    void onTrigger(const Contact& contact) override;

    int a = 0;  ///< Which of the three bonuses this level gives.
};

/// Puts a vehicle back at a fixed pose in its parent's space when this object hits something tagged "drmp".
class resetpos final : public Component {
public:
    static constexpr Vec3 Position{-733.1417f, -56.12883f, -386.946f};
    static constexpr Vec3 Angles{-90, -90, -90};

    Object cars;

private:
    void onCollision(const Contact& contact) override;
    void onFrame() override;

    bool check = false;  ///< A reset is due.
};

}  // namespace roadshow
