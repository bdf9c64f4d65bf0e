// The physics library, for this directory's and the vehicles' sources only.
#pragma once

#include <btBulletDynamicsCommon.h>

#include "platform/math/math.h"

namespace platform::physics {

inline constexpr Vec3 Gravity{0, -9.81f, 0};

inline btVector3 toBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
// The library takes w last, while the maths library's constructor takes it first; hence the
// different order on the way back.
inline btQuaternion toBullet(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline Vec3 fromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quat fromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

/// A place and a rotation, without scale.
struct Pose {
    Vec3 position{0};
    Quat rotation = NoRotation;

    bool operator==(const Pose&) const = default;
    Vec3 toWorld(Vec3 point) const { return position + rotation * point; }
    // Carries a pose from this one's space to the outside, as from a body's to the world's. With
    // this at (1, 0, 0) turned 90 degrees about y, an inner position of (0, 0, 2) comes out at (3,
    // 0, 0).
    Pose operator*(const Pose& inner) const { return {toWorld(inner.position), rotation * inner.rotation}; }
    // Holds for rotations of unit length, whose conjugate undoes them.
    Pose inverse() const { return {glm::conjugate(rotation) * -position, glm::conjugate(rotation)}; }
    btTransform transform() const { return btTransform{toBullet(rotation), toBullet(position)}; }
};

inline Pose blend(const Pose& from, const Pose& to, float share) {
    return {from.position + (to.position - from.position) * share,
            glm::normalize(glm::slerp(from.rotation, to.rotation, share))};
}

// Equal but for rounding.
inline bool alike(Vec3 a, Vec3 b) {
    // Compares squared lengths: points less than 0.0001 apart are alike.
    return glm::dot(a - b, a - b) < 1e-8f;
}
// A quaternion and its negative are the same rotation, so the smaller of the difference and the
// sum counts.
inline bool alike(Quat a, Quat b) {
    return std::min(glm::dot(a - b, a - b), glm::dot(a + b, a + b)) < 1e-10f;
}
inline bool alike(const Pose& a, const Pose& b) {
    return alike(a.position, b.position) && alike(a.rotation, b.rotation);
}

}  // namespace platform::physics
