// The computer's motorbike riders. They do not aim at waypoints: they ride straight until one is near, then
// turn at full lock until they face the way it faces. So a loop is laid out as straights, a waypoint at each
// corner.
#pragma once

#include "core/state/engine.h"
#include "platform/vehicles/bike.h"

namespace roadshow {

/// Publishes the loop that every rider of the scene follows, and their tuning.
class AIpts final : public Component {
public:
    struct Shared {
        Objects AI_points;
        int size = 0;
        float static_turnPoints_offset = 0;
        float static_time_to_recover_MIN = 0;
        float static_time_to_recover_MAX = 0;
        float staticDistanceFindFromPoint = 0;
    };

    /// Each faces the way to ride on, and is tagged "turn_left", "turn_right" or "turn_straight".
    Objects AI_points_give;
    float turnPoints_offset = 7;  ///< How far off a waypoint a stuck rider may aim.
    float time_to_recover_MIN = 0;
    float time_to_recover_MAX = 0;
    float distanceFindFromPoint = 0;  ///< How far before a waypoint the turn begins.

    /// Empty until the scene has started.
    static Shared& shared() { return service<Shared>(); }

private:
    void onStart() override;
};

/// What both riders do alike: the random pace, the turn at a waypoint and the straightening after it.
class Rider : public Component {
public:
    int index = 0;  ///< The waypoint ahead.

    void random_acceleration();
    void init_power_speed();
    void dont_change_my_rot();  ///< Aims near the waypoint ahead, now and from then on at random times.
    virtual void straight();
    void straight2();
    virtual void straight3();

protected:
    explicit Rider(float highestSpeedLimit) : highestSpeedLimit_(highestSpeedLimit) {}

    void onStart() override;
    void copyTuning();
    bool stuck(float leastWay);
    bool nearWaypoint();
    void advance();
    void beginTurn();
    float yawBeyondTurn() const;
    bool endTurnWithin(float degrees);

    Ref<BikeController> bike;
    int count = 0;                 ///< Frames.
    bool check_direction = false;  ///< Is turning at a waypoint.

private:
    Object previousWaypoint() const;
    void align();

    float turnPoints_offset = 7;
    float time_to_recover_MIN = 0;
    float time_to_recover_MAX = 0;
    float distanceFindFromPoint = 25;
    float distance = 0;  ///< To the waypoint ahead.
    Vec3 vold{0};        ///< Where it was when it was last found moving.
    Vec3 vnew{0};
    float highestSpeedLimit_;
    float lastYawBeyond_ = 0;
};

/// A rider who turns the way the waypoint's tag says.
class bikeAI1 final : public Rider {
public:
    bikeAI1() : Rider(50) {}

    void init_values() { copyTuning(); }
    void straight() override;

private:
    void onStart() override;
    void onFrame() override;
    void recover();
    void turnAtWaypoint();

    int flag_vold = 0;  ///< How often it has been found stuck.
};

/// A rider who works out the turn from the waypoint's heading. The last waypoint must lie on the straight
/// that leads to the first: the rider does not turn there.
class bikeAIv2 final : public Rider {
public:
    bikeAIv2() : Rider(55) {}

    void straight3() override;

private:
    void onStart() override;
    void onFrame() override;
    void turnAtWaypoint();
};

}  // namespace roadshow
