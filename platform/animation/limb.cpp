/*
 * Bends a two-bone limb towards a goal: the middle joint is placed by the cosine rule, then each
 * bone is turned to meet it.
 */
#include "platform/animation/limb.h"

namespace platform {
namespace {

void bend(const Limb& limb) {
    const Vec3 upperBone = limb.lower.localPosition();
    const Vec3 lowerBone = limb.tip.localPosition();
    const Quat upperPose = limb.upper.localRotation();
    const Quat lowerPose = limb.lower.localRotation();

    const Object trunk = limb.upper.parent();
    const Vec3 goal = trunk ? trunk.toLocal(limb.goal.position()) : limb.goal.position();
    const Vec3 posed = upperPose * (upperBone + lowerPose * lowerBone);
    // Weight moves the target, not the angles: at 0.5 the tip aims halfway between its posed place
    // and the goal.
    const Vec3 span = glm::mix(posed, goal - limb.upper.localPosition(), limb.positionWeight);
    const Vec3 middle = middleJoint(span, glm::length(upperBone), glm::length(lowerBone), limb.bendTowards);

    const Quat upper = rotationBetween(upperBone, middle);
    limb.upper.setLocalRotation(upper);
    limb.lower.setLocalRotation(rotationBetween(lowerBone, glm::inverse(upper) * span - upperBone));
}

}  // namespace

Vec3 middleJoint(Vec3 span, float upperLength, float lowerLength, Vec3 bendTowards) {
    const Vec3 along = unit(span);
    const float distance = std::max(glm::length(span), 0.001f);
    // Bones of 3 and 4 with a span of 5 give 1.8 along it and 2.4 aside. At a span of 8 the value
    // is clamped to 3, which leaves 0 aside: the limb is straight and falls short.
    const float ahead = std::clamp(
        (distance * distance + upperLength * upperLength - lowerLength * lowerLength) / (2 * distance),
        -upperLength, upperLength);
    const Vec3 aside = unit(bendTowards - along * glm::dot(bendTowards, along));
    return along * ahead + aside * std::sqrt(upperLength * upperLength - ahead * ahead);
}

void Limb::reach() const {
    if (!goal || !upper) return;
    if (positionWeight > 0) bend(*this);
    // Comes after the bend, since turning the bones carries the tip's rotation along.
    if (rotationWeight > 0) tip.setRotation(glm::slerp(tip.rotation(), goal.rotation(), rotationWeight));
}

}  // namespace platform
