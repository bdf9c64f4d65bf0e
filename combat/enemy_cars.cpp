/*
 * Takes hits and rams off the health bars and swaps a beaten enemy for its wreck. A ram can reach
 * both `EnemHealth` on the player's car and `playheal` on the enemy, and each tests its own car's
 * speed first, as `Rammer` stored it at the physics step. After the damage `killIfEmpty` decides
 * on a kill; the player's own empty bar is left to `playerwin`.
 */
#include "combat/enemy_cars.h"

#include "combat/arena_rules.h"
#include "combat/enemy_kinds.h"
#include "platform/animation/particles.h"
#include "platform/vehicles/car.h"

namespace roadshow {
namespace {

// A ram hurts from these speeds on, in km/h.
constexpr float PlayerRamSpeed = 10;
constexpr float EnemyRamSpeed = 5;

constexpr float RamOnEnemy = 0.25f;
constexpr float RamOnPlayer = 0.025f;
// From a fill of 1, the third bullet empties the bar, as 3 x 0.35 is 1.05.
constexpr float BulletOnEnemy = 0.35f;
constexpr float MissileOnEnemy = 1;
constexpr float MissileOnPlayer = 0.15f;
constexpr float KilledWreckLife = 10;

void lower(Image& bar, float damage) {
    bar.setFill(bar.fill() - damage);
}

void takeHit(Image& bar, Object projectile, float damage) {
    projectile.destroy();
    lower(bar, damage);
}

// Lowering `totalenemy` is what makes `addenemy` order a replacement. The wreck is placed before
// the car goes, because it takes the car's position.
void wreck(Object car, const EnemyKind& kind, float life) {
    --game().totalenemy;
    leaveWreck(kind.wreck, car, life);
    // Hidden at once, so that no other contact of this frame wrecks it again.
    car.hide().destroy();
    game().playermissile = false;
}

void killIfEmpty(Object car) {
    const EnemyKind* kind = enemyKindOf(car);
    // The "Canvas" test comes before `barOf`, which takes that child and its first child
    // unchecked.
    if (!kind || !car.active() || !car.findChild("Canvas") || barOf(car).fill() > 0) return;
    // While the kind's flag is set, an emptied car stays; it needs a further contact after
    // `playerwin` has cleared the flag.
    if (std::exchange(game().*kind->killFlag, true)) return;
    ++game().enemy;
    wreck(car, *kind, KilledWreckLife);
}

}  // namespace

Image& playerBar() {
    return find("PlayerFilling").get<Image>();
}

Image& barOf(Object enemyCar) {
    return enemyCar.findChild("Canvas").children()[0].get<Image>();
}

Object leaveWreck(std::string_view name, Object car, float life) {
    const Object wreck = scene::storedTemplate(name).spawn(car.position(), car.rotation());
    wreck.children()[0].get<Particles>().play();
    wreck.destroy(life);
    return wreck;
}

void Rammer::onPhysicsStep() {
    speed_ = self().get<platform::Vehicle>().speed();
}

void EnemHealth::onCollision(const Contact& contact) {
    const Object other = contact.other;
    if (other.hasTag("AiMissle")) takeHit(playerBar(), other, MissileOnPlayer);
    if (!enemyKindOf(other)) return;

    // A player at 40 km/h who hits an enemy at 2 costs it 0.25 here and 0.25 in `playheal`. If the
    // enemy does 20, this still takes 0.25 from it, but `playheal` takes 0.025 from the player.
    if (speedBeforeBlow() > PlayerRamSpeed) {
        lower(barOf(other), RamOnEnemy);
    } else if (other.get<Rammer>().speedBeforeBlow() > EnemyRamSpeed) {
        lower(playerBar(), RamOnPlayer);
    }
    killIfEmpty(other);
}

void playheal::onCollision(const Contact& contact) {
    const Object other = contact.other;
    if (other.hasTag("Bullet")) takeHit(barOf(self()), other, BulletOnEnemy);
    if (other.hasTag("Missle")) takeHit(barOf(self()), other, MissileOnEnemy);
    if (other.hasTag("Player")) {
        if (speedBeforeBlow() > EnemyRamSpeed) {
            lower(playerBar(), RamOnPlayer);
        } else if (other.get<Rammer>().speedBeforeBlow() > PlayerRamSpeed) {
            lower(barOf(self()), RamOnEnemy);
        }
    }
    killIfEmpty(self());
}

void aicount::onTrigger(const Contact& contact) {
    if (!contact.other.hasTag("road") || std::exchange(check, true)) return;
    // Goes straight to `wreck`, so neither `enemy` nor the kind's kill flag changes.
    if (const EnemyKind* kind = enemyKindOf(self())) wreck(self(), *kind, kind->crashedWreckLife);
}

void aicount::addobj1() {
    if (game().totalenemy >= addenemy::FullCount) return;
    find("GamePlay").get<addenemy>().addobj();
    // `addobj` does not count the car it sends in, so it is counted here, up to level 24 only.
    if (game().i_CurrentLevel <= LastArenaLevel) ++game().totalenemy;
}

const Operations& aicount::operations() const {
    static const Operations table{{"addobj1", &aicount::addobj1}};
    return table;
}

}  // namespace roadshow
