// Followers and traffic in the background of a level.
#pragma once

#include "core/state/engine.h"
#include "platform/navigation/navigation.h"

namespace roadshow {

/// Makes the navigation agent on its object follow a target.
class finding final : public Component {
public:
    Object target;

private:
    void onStart() override;
    void onFrame() override;

    Ref<platform::NavigationAgent> agent;
};

/// Makes the navigation agent of `car` follow `truck`.
class followcar final : public Component {
public:
    Object truck;
    Object car;

private:
    void onFrame() override;
};

/// Halts the path mover on its object while the player is close.
class trafficdistance final : public Component {
public:
    Object player;
    float zDist = 0;    ///< How far off the player is.
    float y_euler = 0;  ///< The player's yaw less its own.

private:
    void onFrame() override;
};

/// Shows two cars in turn, so that the traffic seems to change.
class carbody final : public Component {
public:
    enum Car { First, Second };

    Objects cars;

    void wait();   ///< Shows the second.
    void wait1();  ///< Shows the first.

private:
    void onStart() override;
    void swap(Car leaving, Car coming, void (carbody::*next)());
};

}  // namespace roadshow
