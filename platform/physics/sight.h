// What the cameras that keep the player in view may not look through nor stand in.
#pragma once

#include <optional>

#include "platform/physics/collider.h"

namespace platform {

/// A box that hides what is behind it from those cameras, without being solid: a tree's crown, an awning,
/// the overhang of a roof.
class SightBlocker final : public Component {
public:
    SightBlocker() = default;
    explicit SightBlocker(Vec3 size, Vec3 centre = Vec3{0}) : size(size), centre(centre) {}

    Vec3 size{1};
    Vec3 centre{0};

    /// From the world into the box's space, where it spans -1 to 1 on each axis.
    const Mat4& toLocal() const { return toLocal_; }

private:
    friend class SightBlockers;

    void onCreate() override { watchMoves(); }
    void onEnable() override;
    void onDisable() override;
    void onMoved() override;

    Mat4 toLocal_{1};
    Vec3 low_{0}, high_{0};  ///< Its bounds in the world.
    bool filed_ = false;
};

/// Keeps a camera's eye on the near side of whatever would come between it and what it looks at: quickly but
/// smoothly for a solid, at once for a sight blocker. It eases out again slowly, so that a row of posts does
/// not pump it in and out.
class ClearView {
public:
    /// The eye, on the way from the subject to where it would be.
    Vec3 eye(Vec3 subject, Vec3 wanted, const RayFilter& filter, float seconds);
    /// For a camera that has been put somewhere else.
    void reset() { reach_ = closing_ = 1; }

    static constexpr float Clearance = 0.5f;  ///< Metres from what is in the way.

private:
    float closing_ = 1;  ///< The share of the way that it makes for,
    float reach_ = 1;    ///< and the share that it takes.
};

/// How far along a ray the first thing is that a camera may not look through: a solid of the filter, or a
/// sight blocker.
std::optional<float> castSight(const Ray& ray, float length, const RayFilter& filter);
/// How far along a ray the first sight blocker is.
std::optional<float> castScreens(const Ray& ray, float length, const RayFilter& filter);

}  // namespace platform
