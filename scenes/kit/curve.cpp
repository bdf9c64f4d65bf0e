/*
 * Turns a few control points into a line of evenly spaced samples and answers questions about
 * places along it. The constructor finds a slope for each control point, traces cubic curves
 * between them, then resamples the result by distance in plan. With even spacing a distance
 * becomes an index by one division, and the lookups all go through `centre`, which handles
 * wrapping and ends. A closed curve stores its first position again as the last sample, so that
 * the lap has no gap.
 */
#include "scenes/kit/curve.h"

#include <limits>

namespace roadshow {
namespace {

constexpr float SampleSpacing = 1;

float planDistance(Vec3 a, Vec3 b) {
    return glm::length(flat(a - b));
}

/// The slopes at the control points that make the curvature continuous, so that a bend has no kink in it.
std::vector<Vec3> smoothSlopes(const std::vector<Vec3>& points, bool closed) {
    // Neighbouring points must differ in plan, because spans are divided by; a closed curve must
    // therefore not repeat its first point at the end.
    const std::size_t count = points.size();
    std::vector<Vec3> slopes(count, Vec3{0});
    // Each pass at least halves what is left of the error.
    for (int pass = 0; pass < 16; ++pass) {
        for (std::size_t at = 0; at < count; ++at) {
            Vec3 sum{0};
            float weight = 0;
            const auto pull = [&](std::size_t neighbour, float sign) {
                const float span = planDistance(points[neighbour], points[at]);
                // Solves for the slope that gives the cubics on both sides the same second
                // derivative, using the neighbours' latest slopes. On a straight line with points
                // 10 apart and slopes of 1, each side adds 0.2 to both sum and weight, so 1 stays
                // 1. An open end has one neighbour, which leaves the line unbent there.
                sum += (3 * sign * (points[neighbour] - points[at]) / span - slopes[neighbour]) / span;
                weight += 2 / span;
            };
            if (closed || at > 0) pull((at + count - 1) % count, -1);
            if (closed || at + 1 < count) pull((at + 1) % count, 1);
            slopes[at] = sum / weight;
        }
    }
    return slopes;
}

std::vector<Vec3> trace(const std::vector<Vec3>& points, bool closed) {
    const std::vector<Vec3> slopes = smoothSlopes(points, closed);
    std::vector<Vec3> line{points.front()};
    // A closed curve has one leg more, from the last point back to the first.
    for (std::size_t from = 0; from < points.size() - (closed ? 0 : 1); ++from) {
        const std::size_t to = (from + 1) % points.size();
        const float span = planDistance(points[from], points[to]);
        const int steps = static_cast<int>(std::ceil(2 * span / SampleSpacing));
        // Starts at 1 because the leg before has already added this point; a repeat would make a
        // step of zero length, by which the constructor would divide.
        for (int step = 1; step <= steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            line.push_back(points[from] + (points[to] - points[from]) * (t * t * (3 - 2 * t)) +
                           (slopes[from] * (1 - t) - slopes[to] * t) * (span * t * (1 - t)));
        }
    }
    return line;
}

}  // namespace

Curve::Curve(const std::vector<Vec3>& controlPoints, Ends ends) : ends_(ends) {
    const std::vector<Vec3> line = trace(controlPoints, closed());
    std::vector<double> reached{0};
    for (std::size_t at = 1; at < line.size(); ++at)
        reached.push_back(reached.back() + planDistance(line[at - 1], line[at]));

    const int count = static_cast<int>(std::ceil(reached.back() / SampleSpacing));
    // Slightly under `SampleSpacing`, so that whole steps fit: 100.4 m gives 101 steps of about
    // 0.994.
    spacing_ = static_cast<float>(reached.back() / count);
    std::size_t leg = 1;
    for (int sample = 0; sample <= count; ++sample) {
        const double distance = reached.back() * sample / count;
        while (leg + 1 < line.size() && reached[leg] < distance) ++leg;
        const double share = (distance - reached[leg - 1]) / (reached[leg] - reached[leg - 1]);
        samples_.push_back(glm::mix(line[leg - 1], line[leg], static_cast<float>(share)));
    }
}

Vec3 Curve::centre(float distance) const {
    // `floor` also brings negative distances round: on a lap of 100, -5 becomes 95.
    if (closed()) distance -= length() * std::floor(distance / length());
    const float place = std::clamp(distance, 0.0f, length()) / spacing_;
    // At the very end this picks the last pair with a share of 1, instead of reading past the
    // samples.
    const std::size_t before = std::min(static_cast<std::size_t>(place), samples_.size() - 2);
    return glm::mix(samples_[before], samples_[before + 1], place - static_cast<float>(before));
}

Vec3 Curve::point(float distance, float offset) const {
    if (offset == 0) return centre(distance);
    // The cross product is level and shorter than 1 on a slope, so without `unit` offsets would
    // shrink there.
    return centre(distance) + unit(glm::cross(AxisY, direction(distance))) * offset;
}

Vec3 Curve::direction(float distance) const {
    // Far beyond an open end both samples would be the same point, leaving no direction.
    if (!closed()) distance = std::clamp(distance, 0.0f, length());
    return unit(centre(distance + spacing_) - centre(distance - spacing_));
}

float Curve::curvature(float distance) const {
    constexpr float Reach = 4;
    return glm::radians(signedAngle(yaw(distance + Reach) - yaw(distance - Reach))) / (2 * Reach);
}

Curve::Nearest Curve::nearest(Vec3 point) const {
    float least = std::numeric_limits<float>::max();
    std::size_t best = 0;
    const auto gapAt = [&](std::size_t sample) {
        const float gap = planDistance(samples_[sample], point);
        if (gap < least) least = gap, best = sample;
        return gap;
    };
    // A rough first pass finds a small `least` early, which lets the next pass take longer
    // strides.
    for (std::size_t sample = 0; sample < samples_.size(); sample += 128) gapAt(sample);
    // The curve comes nearer by no more than it advances, so most of it can be stepped over; from
    // afar, a coarser look will do.
    for (std::size_t sample = 0; sample < samples_.size();) {
        const float gap = gapAt(sample);
        // `gapAt` has already lowered `least` to this gap or less, so the stride can't be
        // negative. With a gap of 240, a least of 100 and a spacing of 1 it is 151 samples; close
        // to the line it falls to one.
        sample += 1 + static_cast<std::size_t>((gap - least + gap / 24) / spacing_);
    }

    float distance = static_cast<float>(best) * spacing_;
    const Vec3 along = unit(flat(direction(distance)));
    const Vec3 away = point - samples_[best];
    // Moves from the best sample to the foot of the perpendicular, so the result isn't tied to
    // whole samples.
    distance += glm::dot(away, along);
    distance = closed() ? std::fmod(distance + length(), length()) : std::clamp(distance, 0.0f, length());
    return {distance, glm::dot(away, glm::cross(AxisY, along)), planDistance(point, centre(distance))};
}

std::vector<Vec3> Curve::points(float spacing, float offset) const {
    // Rounds to whole legs, so the spacing gives way a little: 94 m at 10 gives 9 legs of 10.4.
    const int legs = std::max(1, static_cast<int>(std::round(length() / spacing)));
    std::vector<Vec3> found;
    for (int leg = 0; leg < legs + (closed() ? 0 : 1); ++leg)
        found.push_back(point(length() * leg / legs, offset));
    return found;
}

Curve Curve::upTo(float distance) const {
    Curve part = *this;
    part.ends_ = Ends::Open;
    // The two extra samples are the one at zero and one beyond the distance, so the part may run
    // up to a spacing too far: 10.4 at a spacing of 1 keeps 12 samples, 11 m.
    part.samples_.resize(std::min(samples_.size(), static_cast<std::size_t>(distance / spacing_) + 2));
    return part;
}

std::vector<Vec3> atHeight(std::span<const Vec2> plan, float height) {
    std::vector<Vec3> points;
    for (const Vec2 point : plan) points.emplace_back(point.x, height, point.y);
    return points;
}

}  // namespace roadshow
