// Space is left-handed: x right, y up, z forward, a unit is a metre. Angles are degrees.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float KmhPerMetreSecond = 3.6f;
inline constexpr Vec3 AxisX{1, 0, 0};
inline constexpr Vec3 AxisY{0, 1, 0};
inline constexpr Vec3 AxisZ{0, 0, 1};
inline constexpr Quat NoRotation{1, 0, 0, 0};

struct Rect {
    float x = 0, y = 0, width = 1, height = 1;

    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction = AxisZ;  ///< Of unit length.

    Vec3 at(float distance) const { return origin + direction * distance; }
};

/// A place on the ground and the way to face there.
struct Spot {
    Vec3 position{0};
    float yaw = 0;
};

/// Euler angles turn about z, then x, then y. Positive yaw turns right, positive pitch dips the nose.
Quat fromEuler(Vec3 degrees);
/// The Euler angles of a rotation, each in 0 to 360.
Vec3 toEuler(Quat rotation);
Quat aboutAxis(Vec3 axis, float degrees);
/// The rotation whose forward axis points along `forward`; no rotation for a zero vector.
Quat facing(Vec3 forward, Vec3 up = AxisY);
/// The shortest rotation that takes one direction onto another.
Quat rotationBetween(Vec3 from, Vec3 to);
/// Turns by at most `degrees`, without overshooting.
Quat turnedTowards(Quat from, Quat to, float degrees);

/// The level unit vector of a yaw, and the yaw (-180 to 180) of a direction.
Vec3 heading(float yaw);
float yawOf(Vec3 direction);

/// The same angle in -180 to 180, and in 0 to 360.
float signedAngle(float degrees);
float positiveAngle(float degrees);

/// Moves by at most `step`, without overshooting.
float approach(float from, float to, float step);
Vec3 approach(Vec3 from, Vec3 to, float step);

/// The unit vector along `v`, or zero if it has no length.
Vec3 unit(Vec3 v);

constexpr Vec3 flat(Vec3 v) {
    return {v.x, 0, v.z};
}
constexpr float clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// The share of the remaining way to cover this frame, for smoothing that is the same at any frame rate.
inline float smoothing(float rate, float seconds) {
    return 1 - std::exp(-rate * seconds);
}

}  // namespace platform
