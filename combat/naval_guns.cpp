/*
 * Fights out gunnery with shells that are moving bodies, so the aiming sums depend on MuzzleSpeed
 * and Gravity matching their real flight. DeckGun spawns the shells and predicts their path;
 * GunCrew uses it to lay an enemy's turret, while LeadMark sits where the target will be and tests
 * a predicted path against her hull there. Damage ends in ShipHull, whose bar is the store of her
 * health. fightIsOn() holds back the enemy crews and the damage alike.
 */
#include "combat/naval_guns.h"

#include "combat/ship_battle.h"
#include "core/level/outcome.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"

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
    // A shell can touch two things at once, or strike as it sinks; the first call wins and leaves
    // the only effect.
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
    // loadedAt_ lies in the future after a shot: with a reload of 2 seconds, half a second later
    // 1.5 remain and the result is 0.25. Before the first shot it is 0, which clamps to fully
    // loaded.
    return clamp01(1 - static_cast<float>(loadedAt_ - time::now()) / reloadTime);
}

bool DeckGun::shellInFlight() const {
    return std::ranges::any_of(shells_, [](Object fired) { return static_cast<bool>(fired); });
}

Vec3 DeckGun::pathAt(float seconds) const {
    return self().position() + (self().forward() * MuzzleSpeed - AxisY * (Gravity * seconds / 2)) * seconds;
}

std::vector<Vec3> DeckGun::flight() const {
    constexpr float Step = 0.09f;
    std::vector<Vec3> path{pathAt(0)};
    for (bool landed = false; !landed && path.back().y > 0;) {
        const Vec3 from = path.back(), to = pathAt(Step * static_cast<float>(path.size()));
        const auto hit = castRay({from, unit(to - from)}, glm::distance(from, to),
                                 {.layers = ~maskOf(Layer::Projectile, Layer::Vehicle)});
        landed = hit.has_value();
        // A leg that dips under the water is cut at the surface: from height 2 to -1, two thirds
        // of the way along. flat() removes any rounding error in the height, so the loop is sure
        // to end there.
        path.push_back(hit ? hit->point : to.y > 0 ? to : flat(glm::mix(from, to, from.y / (from.y - to.y))));
    }
    return path;
}

float DeckGun::elevationFor(Vec3 point) const {
    constexpr float Reach = MuzzleSpeed * MuzzleSpeed / Gravity;
    const Vec3 way = point - self().position();
    const float distance = glm::length(flat(way));
    // Of the two arcs that reach the point, this leads to the lower. Reach is about 197, so a
    // point 100 away at the same height gives atan(27.2 / 100), about 15 degrees. Below zero
    // neither arc exists.
    const float spare = Reach * Reach - distance * distance - 2 * Reach * way.y;
    return spare < 0 ? 45 : glm::degrees(std::atan2(Reach - std::sqrt(spare), distance));
}

float DeckGun::flightTimeTo(Vec3 point) const {
    const float across = glm::length(flat(point - self().position()));
    return across / (MuzzleSpeed * std::cos(glm::radians(elevationFor(point))));
}

Vec3 DeckGun::leadOn(Object craft) const {
    const Vec3 velocity = flat(craft.get<Body>().velocity());
    Vec3 meeting = craft.position();
    // Each guess at the meeting point gives a better flight time; three are plenty at a ship's pace.
    for (int guess = 0; guess < 3; ++guess) meeting = craft.position() + velocity * flightTimeTo(meeting);
    return meeting;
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
    turret.setEuler({0, turret.yaw() + platform::approach(0.0f, off, TurretSpeed * time::frame()), 0});
    barrel.setLocalEuler({-cannon->elevationFor(mark), 0, 0});
    // off was measured before this frame's turn, so the gun fires only if it already pointed
    // within a degree.
    if (std::abs(off) > 1 || !cannon->loaded()) return;
    cannon->fire();
    // Renewed only after a shot, so that the turret can settle on one mark. With a scatter of 17
    // the offset is 2.55 to 17 metres.
    error_ = heading(dice().real(0, 360)) * dice().real(0.15f, 1) * scatter;
}

bool LeadMark::live() const {
    return target && target.shown() && target.get<Helmsman>().enabled();
}

bool LeadMark::inReach() const {
    return live() && gun->elevationFor(self().position()) < 45;
}

bool LeadMark::covers(const std::vector<Vec3>& flight) const {
    constexpr float Margin = 0.5f, Samples = 6;
    if (!live()) return false;
    // Only the middle half of her length counts, and not the very edge of her beam: she turns while the
    // shell flies, and her bow and stern swing furthest.
    const auto& hull = target.get<BoxCollider>();
    const Vec3 reach{hull.size.x / 2 - Margin, hull.size.y / 2 + Margin, hull.size.z / 4};
    const Vec3 ahead = unit(flat(target.forward())), beside = glm::cross(AxisY, ahead);
    // Centred on the mark, where she will be, but turned the way she heads now.
    const Vec3 centre =
        self().position() + beside * hull.centre.x + AxisY * hull.centre.y + ahead * hull.centre.z;
    const auto within = [&](Vec3 point) {
        const Vec3 off = point - centre;
        return std::abs(glm::dot(off, beside)) < reach.x && std::abs(off.y) < reach.y &&
               std::abs(glm::dot(off, ahead)) < reach.z;
    };
    // A leg's end is the next one's start, so it is not sampled twice; the last point is tested
    // after the loop.
    for (std::size_t leg = 1; leg < flight.size(); ++leg)
        for (float share = 0; share < 1; share += 1 / Samples)
            if (within(glm::mix(flight[leg - 1], flight[leg], share))) return true;
    return within(flight.back());
}

void LeadMark::onFrame() {
    if (live()) self().setPosition(gun->leadOn(target));
}

void ShipHull::damage(float points) {
    if (!fightIsOn()) return;
    // From a full bar, the eighth shell of 12.5 sinks her, or the third mine of 34.
    bar->setFill(bar->fill() - points / Strength);
    game().shootcheck = true;
    // onSunk must be set, as calling an empty std::function throws.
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
