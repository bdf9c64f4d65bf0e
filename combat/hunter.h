#pragma once

#include <deque>
#include <optional>

#include "core/state/engine.h"

namespace roadshow {

/// The tactics of an enemy car with a `SimpleCarDriver`: it charges its quarry, follows its tracks round
/// corners, and sheers off after each blow to take another run-up. It hunts only while the level is in play.
class Hunter final : public Component {
public:
    Object quarry;
    // In seconds, each varied a little from one time to the next.
    float runUp = 6;        ///< From sheering off to the next charge.
    float patience = 6;     ///< It gives up a charge after so long.
    float firstCharge = 0;  ///< Until then it roams.
    /// Hunters of one quarry take turns: no more than so many charge at once; none are held back at 0.
    int mostCharging = 0;

private:
    void sheerOff(float seconds);
    void onCreate() override;
    void onFrame() override;
    void onCollision(const Contact& contact) override;
    /// Whether it may charge now, or must wait its turn.
    bool mayCharge() const;
    void rememberTracks();
    Vec3 wayToQuarry() const;
    Vec3 wayOut() const;
    float freeRun(Vec3 direction, float length) const;
    bool canReach(Vec3 point) const;

    Object lure_;  ///< What the driver makes for.
    Vec3 aim_{0};
    std::deque<Vec3> tracks_;  ///< Where the quarry has been, the latest first.
    float topSpeed_ = 0;
    std::optional<double> chargeAt_;
    bool charging_ = false;
    double giveUpAt_ = 0;
    double rethinkAt_ = 0;
};

}  // namespace roadshow
