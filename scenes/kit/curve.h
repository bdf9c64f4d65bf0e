#pragma once

#include <span>
#include <vector>

#include "core/state/engine.h"

namespace roadshow {

/// A smooth line through control points, measured in metres along its plan. On a closed curve a distance goes
/// round and round; on an open one it stops at the ends. An offset is to the right of the line.
class Curve {
public:
    enum class Ends { Open, Closed };

    /// Where a point lies, seen from above.
    struct Nearest {
        float distance = 0;  ///< Along the curve.
        float offset = 0;
        float gap = 0;  ///< From the curve. Only beyond an open end is it more than the offset.
    };

    /// Needs two points or more. A long leg next to a short one bulges, so let the spacing change gradually.
    explicit Curve(const std::vector<Vec3>& controlPoints, Ends ends = Ends::Open);

    float length() const { return spacing_ * static_cast<float>(samples_.size() - 1); }
    bool closed() const { return ends_ == Ends::Closed; }

    Vec3 point(float distance, float offset = 0) const;
    Vec3 direction(float distance) const;  ///< Of unit length; it rises and dips with the curve.
    float yaw(float distance) const { return yawOf(direction(distance)); }
    Spot spot(float distance, float offset = 0) const { return {point(distance, offset), yaw(distance)}; }
    /// One over the radius of the bend, positive where it bends right.
    float curvature(float distance) const;

    Nearest nearest(Vec3 point) const;
    /// Evenly spaced points from end to end, about `spacing` apart. A closed curve does not repeat its first.
    std::vector<Vec3> points(float spacing, float offset = 0) const;
    /// The same line, open, from its beginning up to a distance.
    Curve upTo(float distance) const;

private:
    Vec3 centre(float distance) const;

    std::vector<Vec3> samples_;
    float spacing_ = 0;
    Ends ends_;
};

/// The (x, z) points of a plan, all at one height.
std::vector<Vec3> atHeight(std::span<const Vec2> plan, float height);

}  // namespace roadshow
