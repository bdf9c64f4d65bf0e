// Props that bob, rise, swing or drive by without end.
#pragma once

#include "scenery/motion.h"

namespace roadshow {

// Rise to a height and start over, as bubbles and balloons do.
class moob final : public Mover<Motion{.axis = 'y', .to = 4.3f, .speed = 0.25f}> {};
class move12 final : public Mover<Motion{.axis = 'y', .to = 30, .speed = 6}> {};

/// Bobs between where it stands and a height, and rocks by a degree as if afloat.
class Bobber : public Component {
protected:
    Bobber(float height, float speed, float rocking) : height_(height), speed_(speed), rocking_(rocking) {}

private:
    void onStart() override;
    void onFrame() override;

    float height_;
    float speed_;
    float rocking_;  ///< Radians of phase a second.
};

class container final : public Bobber {
public:
    container() : Bobber(3.7f, 0.25f, 7) {}
};

class moneybox final : public Bobber {
public:
    moneybox() : Bobber(-0.505f, 0.05f, 5) {}
};

/// Sends the vehicle of a given name along its parent's z axis, over and over.
class PassingTraffic : public Component {
public:
    const std::string_view vehicle;
    const float destination;

protected:
    PassingTraffic(std::string_view vehicle, float destination, float duration)
        : vehicle(vehicle), destination(destination), duration_(duration) {}

private:
    void onFrame() override;

    float duration_;
};

class CYCLEMOVE final : public PassingTraffic {
public:
    CYCLEMOVE() : PassingTraffic("Model_Truck", 208, 90) {}
};

class carmove2 final : public PassingTraffic {
public:
    carmove2() : PassingTraffic("Car_7", 210, 25) {}
};

class carsmove1 final : public PassingTraffic {
public:
    carsmove1() : PassingTraffic("Car_6", 460.5f, 15) {}
};

/// Swings about its x axis between two angles once it is told to.
class Swing : public Shuttle {
    void travel(float to, Tween how) override;
};

/// A slow drum, which can be set swinging instead.
class looproat final : public Swing {
    void onStart() override;
    Course course() const override { return {.upper = -20, .lower = -70, .speed = 55, .rest = 0.5f}; }
};

/// A riser, which can be set swinging as well.
class looproat1 final : public Swing {
    void onStart() override;
    Course course() const override { return {.upper = -100, .lower = -160, .speed = 55, .rest = 0.5f}; }
};

}  // namespace roadshow
