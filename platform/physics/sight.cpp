#include "platform/physics/sight.h"

#include <map>

#include "platform/runtime/service.h"

namespace platform {

/// The running sight blockers, by the squares of ground that they stand on, so that a cast tries only those
/// near it.
///
/// The library's tree of bounds was tried in place of the squares, kept balanced as the level is built, and
/// found the same blockers, but all levels headless ran 2.5% slower (10.79 s against 10.53 s, the best of
/// three each; the car's levels 5%).
class SightBlockers final : public System {
public:
    static constexpr float SquareSize = 16;

    void file(SightBlocker& blocker) {
        if (blocker.filed_) remove(blocker);
        // A flat box keeps a little thickness, so that it can be turned into the box's space.
        const Vec3 half = glm::max(blocker.size * 0.5f, Vec3{0.01f});
        const Mat4 toWorld =
            blocker.self().matrix() * glm::translate(Mat4{1}, blocker.centre) * glm::scale(Mat4{1}, half);
        blocker.toLocal_ = glm::inverse(toWorld);
        blocker.low_ = Vec3{std::numeric_limits<float>::max()};
        blocker.high_ = Vec3{std::numeric_limits<float>::lowest()};
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point{toWorld *
                             Vec4{corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1, 1}};
            blocker.low_ = glm::min(blocker.low_, point);
            blocker.high_ = glm::max(blocker.high_, point);
        }
        eachSquare(blocker.low_, blocker.high_, [&](auto& square) { square.push_back(&blocker); });
        blocker.filed_ = true;
    }

    void remove(SightBlocker& blocker) {
        if (!blocker.filed_) return;
        eachSquare(blocker.low_, blocker.high_, [&](auto& square) { std::erase(square, &blocker); });
        blocker.filed_ = false;
    }

    /// Visits each blocker that may meet the bounds, once for each square that both are in.
    template <class Visit>
    void near(Vec3 low, Vec3 high, const Visit& visit) const {
        const auto [first, last] = squaresOf(low, high);
        for (int x = first.x; x <= last.x; ++x)
            for (int z = first.y; z <= last.y; ++z)
                if (const auto found = squares_.find({x, z}); found != squares_.end())
                    for (const SightBlocker* blocker : found->second) visit(*blocker);
    }

private:
    using Square = std::vector<SightBlocker*>;

    static std::pair<glm::ivec2, glm::ivec2> squaresOf(Vec3 low, Vec3 high) {
        return {glm::ivec2{glm::floor(Vec2{low.x, low.z} / SquareSize)},
                glm::ivec2{glm::floor(Vec2{high.x, high.z} / SquareSize)}};
    }

    template <class Visit>
    void eachSquare(Vec3 low, Vec3 high, const Visit& visit) {
        const auto [first, last] = squaresOf(low, high);
        for (int x = first.x; x <= last.x; ++x)
            for (int z = first.y; z <= last.y; ++z) visit(squares_[{x, z}]);
    }

    std::map<std::pair<int, int>, Square> squares_;
};

namespace {

/// Where a ray, in a box's space, enters the box that spans -1 to 1; 0 from inside.
std::optional<float> entry(Vec3 origin, Vec3 way, float length) {
    float in = 0, out = length;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(way[axis]) < 1e-9f) {
            if (std::abs(origin[axis]) > 1) return std::nullopt;
            continue;
        }
        const float a = (-1 - origin[axis]) / way[axis], b = (1 - origin[axis]) / way[axis];
        in = std::max(in, std::min(a, b));
        out = std::min(out, std::max(a, b));
    }
    if (in > out) return std::nullopt;
    return in;
}

/// Where a ray enters a blocker within a length. The parameter along the ray is the same in the box's space,
/// since the direction is carried whole. One that the ray starts in is passed through: what it looks from is
/// in it anyway.
std::optional<float> entering(const SightBlocker& blocker, const Ray& ray, float length) {
    const Vec3 origin{blocker.toLocal() * Vec4{ray.origin, 1}};
    if (glm::all(glm::lessThanEqual(glm::abs(origin), Vec3{1}))) return std::nullopt;
    return entry(origin, Vec3{blocker.toLocal() * Vec4{ray.direction, 0}}, length);
}

}  // namespace

void SightBlocker::onEnable() {
    service<SightBlockers>().file(*this);
}

void SightBlocker::onDisable() {
    service<SightBlockers>().remove(*this);
}

void SightBlocker::onMoved() {
    if (filed_) service<SightBlockers>().file(*this);
}

std::optional<float> castScreens(const Ray& ray, float length, const RayFilter& filter) {
    std::optional<float> nearest;
    const Vec3 end = ray.at(length);
    const auto meet = [&](const SightBlocker& blocker) {
        if (filter.ignoring && blocker.self().isWithin(filter.ignoring)) return;
        if (const auto in = entering(blocker, ray, nearest.value_or(length))) nearest = *in;
    };
    service<SightBlockers>().near(glm::min(ray.origin, end), glm::max(ray.origin, end), meet);
    return nearest;
}

std::optional<float> castSight(const Ray& ray, float length, const RayFilter& filter) {
    const auto hit = castRay(ray, length, filter);
    const auto screen = castScreens(ray, hit ? hit->distance : length, filter);
    if (screen) return screen;
    if (hit) return hit->distance;
    return std::nullopt;
}

Vec3 ClearView::eye(Vec3 subject, Vec3 wanted, const RayFilter& filter, float seconds) {
    constexpr float ClosingIn = 6, EasingOut = 1.5f;
    const float length = glm::distance(subject, wanted);
    if (length < 1e-3f) return wanted;
    const Vec3 way = (wanted - subject) / length;
    const auto share = [&](std::optional<float> distance, float nearest) {
        return distance ? std::clamp((*distance - Clearance) / length, nearest, 1.0f) : 1;
    };

    // From a solid it closes in over a few frames, so that the lip of a ramp or a passing post does not jolt
    // it.
    const auto solid = castRay({subject, way}, length + Clearance, filter);
    const float room = share(solid ? std::optional{solid->distance} : std::nullopt, 0.1f);
    closing_ = std::lerp(closing_, room, smoothing(room < closing_ ? ClosingIn : EasingOut, seconds));
    reach_ = std::lerp(reach_, closing_, smoothing(ClosingIn, seconds));

    // Nothing else keeps it out of an awning or a crown, so it comes in front of one at once.
    const float screened = share(castScreens({subject, way}, length + Clearance, filter), 0.1f);
    closing_ = std::min(closing_, screened);
    reach_ = std::min(reach_, screened);
    return subject + way * (length * reach_);
}

}  // namespace platform
