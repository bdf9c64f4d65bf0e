/*
 * Does the rotation, angle and stepping arithmetic declared in the header, taking and returning
 * degrees and using radians only inside. The functions that need a direction get it from `unit`,
 * which gives zero for a vector too short to have one, and `facing` tests for that zero to choose
 * its fallback. No state is kept.
 */
#include "platform/math/math.h"

namespace platform {

namespace {
// Compared with a squared length, so a vector up to a millionth of a unit long counts as zero.
constexpr float Tiny = 1e-12f;
}

Quat aboutAxis(Vec3 axis, float degrees) {
    return glm::angleAxis(glm::radians(signedAngle(degrees)), axis);
}

Quat fromEuler(Vec3 degrees) {
    return aboutAxis(AxisY, degrees.y) * aboutAxis(AxisX, degrees.x) * aboutAxis(AxisZ, degrees.z);
}

Vec3 toEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    Vec3 radians{std::atan2(-forward.y, level), 0, 0};
    if (level > 1e-4f) {
        radians.y = std::atan2(forward.x, forward.z);
        radians.z = std::atan2(axes[0].y, axes[1].y);
    } else {
        // Straight up or down, yaw and roll turn about the same axis: all of it is called yaw.
        radians.y = std::atan2(-axes[0].z, axes[0].x);
    }
    const Vec3 degrees = glm::degrees(radians);
    return {positiveAngle(degrees.x), positiveAngle(degrees.y), positiveAngle(degrees.z)};
}

Quat facing(Vec3 forward, Vec3 up) {
    forward = unit(forward);
    if (forward == Vec3{0}) return NoRotation;
    const Vec3 right = unit(glm::cross(up, forward));
    // With `forward` along `up` there is no right-hand side to build from, so the roll is left to
    // the shortest rotation.
    if (right == Vec3{0}) return rotationBetween(AxisZ, forward);
    return glm::normalize(glm::quat_cast(glm::mat3{right, glm::cross(forward, right), forward}));
}

Quat rotationBetween(Vec3 from, Vec3 to) {
    from = unit(from);
    to = unit(to);
    const float cosine = glm::dot(from, to);
    // The half-angle form needs no trigonometry, but both its parts vanish as the directions
    // become opposite. That case takes a half turn about an axis square to `from`.
    if (cosine > -0.999999f) return glm::normalize(Quat{1 + cosine, glm::cross(from, to)});
    return aboutAxis(unit(glm::cross(from, std::abs(from.x) < 0.9f ? AxisX : AxisY)), 180);
}

Quat turnedTowards(Quat from, Quat to, float degrees) {
    // A quaternion and its negative are the same rotation, hence the absolute value. The clamp
    // keeps rounding above 1 from making `acos` return NaN.
    const float apart = glm::degrees(2 * std::acos(clamp01(std::abs(glm::dot(from, to)))));
    return apart <= degrees ? to : glm::slerp(from, to, degrees / apart);
}

Vec3 heading(float yaw) {
    return {std::sin(glm::radians(yaw)), 0, std::cos(glm::radians(yaw))};
}

float yawOf(Vec3 direction) {
    return glm::degrees(std::atan2(direction.x, direction.z));
}

float signedAngle(float degrees) {
    // Subtracts the nearest whole number of turns, so 270 gives -90.
    return std::remainder(degrees, 360.0f);
}

float positiveAngle(float degrees) {
    float angle = std::fmod(degrees, 360.0f);
    if (angle < 0) angle += 360;
    // Rounding noise just below zero must not read as a full turn.
    return angle > 359.9999f ? 0 : angle;
}

float approach(float from, float to, float step) {
    return std::abs(to - from) <= step ? to : from + std::copysign(step, to - from);
}

Vec3 approach(Vec3 from, Vec3 to, float step) {
    return glm::distance(from, to) <= step ? to : from + unit(to - from) * step;
}

Vec3 unit(Vec3 v) {
    const float squared = glm::dot(v, v);
    return squared > Tiny ? v / std::sqrt(squared) : Vec3{0};
}

}  // namespace platform
