#pragma once

#include <deque>

#include "core/state/engine.h"

namespace roadshow {

/// The tactics of an enemy car with a `SimpleCarDriver`: it charges its quarry, follows its tracks round
/// corners, and sheers off after each blow to take another run-up. It hunts only while the level is in play.
class Hunter final : public Component {
public:
    Object quarry;
    float runUp = 3;  ///< About so many seconds pass between a blow and the next charge.

    void sheerOff();

private:
    void onCreate() override;
    void onFrame() override;
    void onCollision(const Contact& contact) override;
    void rememberTracks();
    Vec3 wayToQuarry() const;
    Vec3 wayOut() const;
    float freeRun(Vec3 direction, float length) const;
    bool canReach(Vec3 point) const;

    Object lure_;  ///< What the driver makes for.
    Vec3 aim_{0};
    std::deque<Vec3> tracks_;  ///< Where the quarry has been, the latest first.
    double chargeAt_ = 0;
    double rethinkAt_ = 0;
};

}  // namespace roadshow
