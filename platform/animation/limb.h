#pragma once

#include "platform/runtime/object.h"

namespace platform {

/// An arm or a leg: two bones and a tip, each the child of the one before, none of them scaled.
struct Limb {
    Object upper;
    Object lower;
    Object tip;
    Vec3 bendTowards = AxisZ;  ///< Where the elbow or knee points, in the space of `upper`'s parent.

    Object goal;  ///< With none, the limb stays as it was posed.
    float positionWeight = 0;
    float rotationWeight = 0;

    /// Turns the bones so that the tip comes as near the goal as the weights and their lengths allow.
    void reach() const;
};

/// Where the middle joint of two bones lies, seen from their root, when their far end is at `span`.
Vec3 middleJoint(Vec3 span, float upperLength, float lowerLength, Vec3 bendTowards);

}  // namespace platform
