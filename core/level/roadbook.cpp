#include "core/level/roadbook.h"

namespace roadshow {

namespace {

/// A place on one stretch of a way, from `start` to `end`.
struct Fix {
    Vec3 point{0};
    Vec3 along{0};  ///< Level, of unit length, in the order of the way's points.
    float distance = std::numeric_limits<float>::max();  ///< Level, from where the vehicle is.
};

Fix onStretch(Vec3 start, Vec3 end, float halfWidth, Vec3 from) {
    const Vec3 run = flat(end - start);
    const float length = glm::length(run);
    if (length < 1e-3f) return {};
    const Vec3 along = run / length;
    const float share = std::clamp(glm::dot(flat(from - start), along) / length, 0.0f, 1.0f);
    const Vec3 middle = glm::mix(start, end, share);
    // Keep to the side of the middle that the vehicle is on, but on the way.
    const Vec3 across{along.z, 0, -along.x};
    const float room = std::max(halfWidth - Roadbook::Margin, 0.0f);
    const float offset = std::clamp(glm::dot(flat(from - middle), across), -room, room);
    return {middle + across * offset, along, glm::length(flat(from - middle))};
}

}  // namespace

void Roadbook::addEitherWay(std::span<const Minimap::Stroke> strokes) {
    for (const Minimap::Stroke& stroke : strokes) ways.push_back({stroke.points, stroke.width / 2});
}

std::optional<Spot> Roadbook::nearest(Vec3 from, float yaw, std::optional<Vec3> towards) const {
    std::optional<Fix> best;
    Way::Direction direction = Way::EitherWay;
    for (const Way& way : ways)
        for (std::size_t point = 1; point < way.points.size(); ++point) {
            const Fix fix = onStretch(way.points[point - 1], way.points[point], way.halfWidth, from);
            if (best && fix.distance >= best->distance) continue;
            best = fix;
            direction = way.direction;
        }
    if (!best) return std::nullopt;

    Vec3 facing = best->along;
    if (direction == Way::EitherWay) {
        const Vec3 wanted = towards ? flat(*towards - best->point) : heading(yaw);
        if (glm::dot(facing, wanted) < 0) facing = -facing;
    }
    return Spot{best->point, yawOf(facing)};
}

}  // namespace roadshow
