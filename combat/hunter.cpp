/*
 * Steers an enemy car by moving a lure that its driver pursues. Each frame in play settles whether
 * the car roams or charges, sets its top speed to match and records the quarry's trail; a slower
 * rethink then picks the point to aim at. sheerOff() is the way back to roaming, and it sets both
 * the next charge and the moment to give that charge up. Ray casts against fixed scenery decide
 * which points can be reached.
 */
#include "combat/hunter.h"

#include "core/state/game_manager.h"
#include "platform/physics/collider.h"
#include "platform/vehicles/simple_car.h"

namespace roadshow {

using platform::SimpleCar;

namespace {

constexpr float ThinkingTime = 0.2f;
constexpr float TrackSpacing = 8;
constexpr std::size_t TracksKept = 40;
constexpr float EyeHeight = 0.6f;
constexpr float HalfWidth = 1.3f;
constexpr float LongestRunUp = 45;
constexpr float RoamingPace = 0.75f;
constexpr float Creep = 5;        ///< km/h.
constexpr float TurnWait = 1.5f;  ///< Seconds that a hunter waits for its turn before it looks again.

}  // namespace

void Hunter::onCreate() {
    lure_ = self().addChild("Lure");
    // Kept because onFrame() overwrites the car's own value, with 0.75 of this while roaming.
    topSpeed_ = self().get<SimpleCar>().topSpeed;
}

void Hunter::onCollision(const Contact& contact) {
    if (contact.other == quarry && time::now() >= chargeAt_) sheerOff(runUp);
}

void Hunter::sheerOff(float seconds) {
    // With 6 seconds for both runUp and patience, the charge starts 4.2 to 7.8 seconds from now
    // and is given up 4.2 to 7.8 seconds after that.
    chargeAt_ = time::now() + seconds * dice().real(0.7f, 1.3f);
    giveUpAt_ = *chargeAt_ + patience * dice().real(0.7f, 1.3f);
    aim_ = wayOut();
}

void Hunter::onFrame() {
    auto& driver = self().get<platform::SimpleCarDriver>();
    const bool inPlay = game().b_IsTimeEnable && !game().gamewin && !game().gameover;
    driver.target = inPlay ? lure_ : Object{};
    if (!inPlay) return;
    // A chaser's driver is switched off at a standstill, and on again once the car rolls.
    if (!driver.enabled()) self().get<SimpleCar>().drive(Creep, 0);

    if (!chargeAt_) sheerOff(firstCharge);
    if (time::now() > giveUpAt_) sheerOff(runUp);
    // charging_ still holds last frame's answer here, so only a hunter about to start needs a
    // turn; one already charging is not called off.
    if (time::now() >= chargeAt_ && !charging_ && !mayCharge()) sheerOff(TurnWait);
    const bool charging = charging_ = time::now() >= chargeAt_;
    self().get<SimpleCar>().topSpeed = topSpeed_ * (charging ? 1 : RoamingPace);

    rememberTracks();
    if (time::now() >= rethinkAt_) {
        rethinkAt_ = time::now() + ThinkingTime;
        if (charging) {
            aim_ = wayToQuarry();
        } else if (glm::distance(aim_, self().position()) < TrackSpacing) {
            aim_ = wayOut();
        }
    }
    lure_.setPosition(aim_);
}

bool Hunter::mayCharge() const {
    if (mostCharging == 0) return true;
    const auto charges = [&](const Hunter* other) {
        return other != this && other->running() && other->quarry == quarry && other->charging_;
    };
    return std::ranges::count_if(findAll<Hunter>(), charges) < mostCharging;
}

void Hunter::rememberTracks() {
    if (!tracks_.empty() && glm::distance(tracks_.front(), quarry.position()) < TrackSpacing) return;
    tracks_.push_front(quarry.position());
    if (tracks_.size() > TracksKept) tracks_.pop_back();
}

Vec3 Hunter::wayToQuarry() const {
    const Vec3 here = self().position(), there = quarry.position();
    if (canReach(there)) return there;
    for (const Vec3 track : tracks_) {
        // The rest of the trail is older than the place that the hunter has got to, and would lead
        // it backwards.
        if (glm::distance(track, here) < TrackSpacing) break;
        if (canReach(track)) return track;
    }
    for (const float swerve : {0.0f, 20.0f, -20.0f, 45.0f, -45.0f, 75.0f, -75.0f}) {
        const Vec3 detour = here + heading(yawOf(there - here) + swerve) * 2.0f * TrackSpacing;
        if (canReach(detour)) return detour;
    }
    return there;
}

/// The end of the longest clear run that does not lead through the quarry.
Vec3 Hunter::wayOut() const {
    const Vec3 here = self().position();
    const float towardsQuarry = yawOf(quarry.position() - here);
    Vec3 best{0};
    for (int attempt = 0; attempt < 5; ++attempt) {
        // Sixty degrees to either side of the quarry are left out.
        const Vec3 direction = heading(towardsQuarry + dice().real(60, 300));
        const Vec3 run = direction * freeRun(direction, LongestRunUp);
        if (glm::length(run) > glm::length(best)) best = run;
    }
    return here + best * 0.85f;
}

float Hunter::freeRun(Vec3 direction, float length) const {
    const Vec3 across = glm::cross(AxisY, direction) * HalfWidth;
    for (const float side : {-1.0f, 0.0f, 1.0f}) {
        const platform::Ray ray{self().position() + AxisY * EyeHeight + across * side, direction};
        // Each hit shortens the later casts, so the result is the clearance of the car's whole
        // width and not of one line.
        if (const auto hit = castRay(ray, length, {.layers = maskOf(Layer::World), .movables = false}))
            length = hit->distance;
    }
    return length;
}

bool Hunter::canReach(Vec3 point) const {
    const Vec3 way = flat(point - self().position());
    // A point within 2.6 counts as reached without a cast, which also keeps unit() from being
    // given a zero vector.
    const float distance = glm::length(way) - 2 * HalfWidth;
    return distance <= 0 || freeRun(unit(way), distance) >= distance;
}

}  // namespace roadshow
