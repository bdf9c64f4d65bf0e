/*
 * Works out an engine's sound and the choice of reverse from speed and pedals. `step` picks a gear
 * from the share of top speed reached and eases revs and load, which `sound` then maps to pitch
 * and volume. `ReverseSelector` stands apart, with a timer of its own.
 */
#include "platform/vehicles/gearbox.h"

#include "platform/audio/audio.h"
#include "platform/runtime/time.h"

namespace platform {
namespace {

constexpr float SpeedPerGear = 32;
constexpr int MostGears = 6;
constexpr float ChangeTime = 0.12f;
constexpr float IdlePitch = 0.75f;
constexpr float HighestPitch = 2;
constexpr float Standstill = 1.5f;
constexpr float ReverseDelay = 0.25f;  ///< Long enough to stop on a mark without rolling back off it.

}  // namespace

void Gearbox::step(float speed, float topSpeed, float throttle, bool onGround) {
    const int gears = std::clamp(static_cast<int>(topSpeed / SpeedPerGear) + 1, 1, MostGears);
    const float inGears = speed / std::max(topSpeed, 1.0f) * gears;
    changeLeft_ = approach(changeLeft_, 0, time::Step);
    // A top speed of 100 gives 4 gears of 25 km/h each. Second comes in above 25 and drops out
    // below 20, a gap that keeps it from hunting between the two.
    if (gear_ < gears && inGears > gear_) {
        ++gear_;
        changeLeft_ = ChangeTime;
    } else if (gear_ > 1 && inGears < gear_ - 1.2f) {
        --gear_;
    }

    const float lowest = gear_ == 1 ? 0 : 0.35f + 0.04f * gear_;
    const float driven = std::lerp(lowest, 0.9f, std::min(inGears - (gear_ - 1), 1.2f)) + 0.1f * throttle;
    revs_ = std::lerp(revs_, onGround ? driven : throttle, smoothing(onGround ? 12 : 3, time::Step));
    load_ = std::lerp(load_, changing() ? 0 : throttle, smoothing(10, time::Step));
}

void Gearbox::sound(Object engine) {
    AudioSource* source = engine ? engine.tryGet<AudioSource>() : nullptr;
    if (!source) return;
    // Read once, because the volume is overwritten below and would otherwise shrink from call to
    // call.
    if (fullVolume_ < 0) fullVolume_ = source->volume;
    source->pitch = std::lerp(IdlePitch, HighestPitch, revs_);
    source->volume = fullVolume_ * (0.55f + 0.3f * load_ + 0.15f * revs_);
}

int ReverseSelector::select(float throttle, float brake, float forwardSpeed) {
    if (throttle > 0 || forwardSpeed > Standstill || (brake <= 0 && forwardSpeed > -Standstill)) {
        heldFor_ = 0;
    } else {
        // Rolling backwards counts as the whole delay, so reverse is chosen at once.
        heldFor_ += forwardSpeed < -Standstill ? ReverseDelay : time::Step;
    }
    return heldFor_ >= ReverseDelay ? -1 : 1;
}

}  // namespace platform
