#pragma once

#include "platform/physics/actor.h"
#include "platform/physics/body.h"

namespace platform::physics {

/// A running `Joint` as the simulation holds it. It ties its two bodies whenever both are there.
class Link {
public:
    explicit Link(const Joint& joint);
    ~Link();

    void tie();
    /// Lets go until the next `tie` if it holds this actor.
    void untie(const Actor& actor);

private:
    void measure();
    void untie();

    Simulation& simulation_;
    const Joint& joint_;
    Object other_;
    Pose ownFrame_;  ///< The pivot, from each of the two objects.
    Pose otherFrame_;
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint_;
};

}  // namespace platform::physics
