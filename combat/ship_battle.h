// The enemy's ships, and what a hit does to them.
#pragma once

#include <array>

#include "core/state/engine.h"
#include "platform/ui/sprite.h"

namespace roadshow {

/// The two ships of a battle. A lone target carries the first one's tag.
enum EnemyShip { FirstShip, SecondShip };
inline constexpr std::array EnemyShipNames{"passangership1", "passangership2"};
inline constexpr std::array EnemyShipTags{"Projectile", "Projectile1"};

/// Sails the `BoatController` on its object round a loop of points.
class Helmsman final : public Component {
public:
    std::vector<Vec3> route;

private:
    void onPhysicsStep() override;

    std::size_t next_ = 0;
};

/// An enemy ship's health, which three hits use up, and the two ends of the battle.
class shiphealth final : public Component {
public:
    Ref<Image> bar;
    Object enemybar, playerbar;
    Objects fires;     ///< By `EnemyShip`.
    Objects arr;       ///< By `EnemyShip`: destroyed once it has sunk.
    Object one, two;   ///< Hidden once the first, the second has sunk.
    Objects controls;  ///< By `ShipControl`.
    Object toop;       ///< The cannon's buttons.

    void damagehealth();
    void damagehealth1() { damagehealth(); }
    void ok() { fires[FirstShip].show(); }
    void ok1() { fires[SecondShip].show(); }
    /// True once: when the bar has just run out.
    bool beginSinking();

    // A moment after the first, the second ship has begun to sink, the battle is won if both have.
    void ist();
    void second();
    void wait();
    void wait1();

    void gameover();  ///< The player's ship is sunk.

    const Operations& operations() const override;

private:
    void winIfBothSunk();

    bool sinking_ = false;
};

/// Makes a shot harm the ship that it hits.
class LevelComplete final : public Component {
public:
    Template Explosion;  ///< Goes off on a ship that sinks. It must remove itself.

private:
    void onCollision(const Contact& contact) override;
    void hitLoneTarget(const Contact& contact);
    void hitInBattle(EnemyShip which, const Contact& contact);
    void wreck(const Contact& contact, float lift);
};

}  // namespace roadshow
