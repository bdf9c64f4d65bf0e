// Damage between the player's car and the enemy cars of an arena. A ram is heard by both cars, and each
// judges it by the speeds from before the blow, so that a parked car is never taken for the rammer.
#pragma once

#include "core/state/engine.h"
#include "platform/ui/sprite.h"

namespace roadshow {

/// The player's health bar in an arena.
Image& playerBar();
/// The bar over an enemy car: the first child of its "Canvas".
Image& barOf(Object enemyCar);
/// Puts a copy of a stored wreck where a car stands, sets it burning, and removes it after `life` seconds.
Object leaveWreck(std::string_view name, Object car, float life);

/// A car that takes part in rams.
class Rammer : public Component {
public:
    float speedBeforeBlow() const { return speed_; }  ///< km/h.

private:
    void onPhysicsStep() override;

    float speed_ = 0;
};

/// On the player's car: takes enemy missiles and rams.
class EnemHealth final : public Rammer {
    void onCollision(const Contact& contact) override;
};

/// On an enemy car: takes the player's shots, missiles and rams.
class playheal final : public Rammer {
    void onCollision(const Contact& contact) override;
};

/// On an enemy car: wrecks it in a trigger tagged "road", which is no kill of the player's.
class aicount final : public Component {
public:
    void addobj1();  ///< Replaces a lost car at once.

    const Operations& operations() const override;

private:
    void onTrigger(const Contact& contact) override;

    bool check = false;  ///< Has crashed.
};

}  // namespace roadshow
