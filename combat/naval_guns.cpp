#include "combat/naval_guns.h"

#include "core/level/outcome.h"
#include "platform/physics/body.h"

namespace roadshow {

namespace {

constexpr float ShellDamage = 12.5f;
constexpr float MineDamage = 34;
constexpr float TurretSpeed = 40;  ///< Degrees a second.

bool fightIsOn() {
    return game().b_IsTimeEnable && canFail() && !game().gameover;
}

}  // namespace

void CannonShell::onPhysicsStep() {
    if (self().position().y < 0) end(splash, flat(self().position()));
}

void CannonShell::onCollision(const Contact& contact) {
    end(burst, contact.point);
}

void CannonShell::end(const Template& effect, Vec3 at) {
    if (std::exchange(spent_, true)) return;
    effect.spawn(at);
    self().destroy();
}

void DeckGun::fire() {
    if (!loaded() || (rationed && game().shoot <= 0)) return;
    if (rationed) --game().shoot;
    if (shakesCamera) game().shootcheck = true;
    loadedAt_ = time::now() + reloadTime;

    std::erase_if(shells_, [](Object fired) { return !fired; });
    shells_.push_back(shell.spawn(self().position()));
    shells_.back().get<Body>().setVelocity(self().forward() * MuzzleSpeed);
    smoke.spawn(self().position() + self().forward());
    self().get<AudioSource>().play();
}

float DeckGun::readiness() const {
    return clamp01(1 - static_cast<float>(loadedAt_ - time::now()) / reloadTime);
}

bool DeckGun::shellInFlight() const {
    return std::ranges::any_of(shells_, [](Object fired) { return static_cast<bool>(fired); });
}

Vec3 DeckGun::pathAt(float seconds) const {
    return self().position() + (self().forward() * MuzzleSpeed - AxisY * (Gravity * seconds / 2)) * seconds;
}

float DeckGun::elevationFor(Vec3 point) const {
    constexpr float Reach = MuzzleSpeed * MuzzleSpeed / Gravity;
    const Vec3 way = point - self().position();
    const float distance = glm::length(flat(way));
    const float spare = Reach * Reach - distance * distance - 2 * Reach * way.y;
    return spare < 0 ? 45 : glm::degrees(std::atan2(Reach - std::sqrt(spare), distance));
}

const Operations& DeckGun::operations() const {
    static const Operations table{{"fire", &DeckGun::fire}};
    return table;
}

void GunCrew::onFrame() {
    if (!fightIsOn()) return;
    const float distance = self().distanceTo(target);
    if (distance < machineGun->fireRange) machineGun->Fire(target.position() + AxisY * 1.5f);
    if (cannon && distance < range) layCannon();
}

void GunCrew::layCannon() {
    const Vec3 mark = target.position() + AxisY + error_;
    const float off = signedAngle(yawOf(mark - turret.position()) - turret.yaw());
    turret.setEuler({0, turret.yaw() + approach(0.0f, off, TurretSpeed * time::frame()), 0});
    barrel.setLocalEuler({-cannon->elevationFor(mark), 0, 0});
    if (std::abs(off) > 1 || !cannon->loaded()) return;
    cannon->fire();
    error_ = heading(dice().real(0, 360)) * dice().real(0.15f, 1) * scatter;
}

void ShipHull::damage(float points) {
    if (!fightIsOn()) return;
    bar->setFill(bar->fill() - points / Strength);
    game().shootcheck = true;
    if (bar->fill() <= 0) onSunk();
}

void ShipHull::onCollision(const Contact& contact) {
    if (contact.other.hasTag("AiMissle")) damage(ShellDamage);
}

void SeaMine::onTrigger(const Contact& contact) {
    ShipHull* hull = contact.other.tryGet<ShipHull>();
    if (!hull && !contact.other.has<CannonShell>()) return;
    if (hull) hull->damage(MineDamage);
    blast.spawn(self().position());
    self().hide();
}

}  // namespace roadshow
