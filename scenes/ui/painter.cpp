#include "scenes/ui/painter.h"

#include <limits>

namespace roadshow::ui {
namespace {

constexpr float Far = std::numeric_limits<float>::max();

Vec2 direction(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

float squaredDistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float share = clamp01(glm::dot(point - from, along) / std::max(glm::dot(along, along), 1e-12f));
    const Vec2 gap = point - from - along * share;
    return glm::dot(gap, gap);
}

Color colorAt(const Paint& paint, Vec2 point) {
    const Vec2 along = paint.to - paint.from;
    return paint.first.mixed(paint.last,
                             clamp01(glm::dot(point - paint.from, along) / glm::dot(along, along)));
}

Pixel over(Color color, Pixel pixel) {
    if (color.a >= 1 || pixel.a == 0) return color;
    const Color under = pixel.color();
    const float alpha = color.a + under.a * (1 - color.a);
    return under.mixed(color, color.a / alpha).withAlpha(alpha);
}

/// Neighbours are mostly alike, so the blend is worked out only where they differ.
void blendRun(std::span<Pixel> run, Color color) {
    Pixel before = run.front();
    Pixel after = over(color, before);
    for (Pixel& pixel : run) {
        if (pixel != before) after = over(color, before = pixel);
        pixel = after;
    }
}

}  // namespace

Shape Shape::moved(Vec2 offset) const {
    return {[inner = distance, offset](Vec2 point) { return inner(point - offset); }};
}

Shape Shape::turned(float degrees) const {
    return {[inner = distance, axis = direction(degrees)](Vec2 point) {
        return inner({glm::dot(point, axis), point.y * axis.x - point.x * axis.y});
    }};
}

Shape Shape::scaled(float factor) const {
    return {[inner = distance, factor](Vec2 point) { return inner(point / factor) * factor; }};
}

Shape Shape::grown(float margin) const {
    return {[inner = distance, margin](Vec2 point) { return inner(point) - margin; }};
}

Shape Shape::outline(float width) const {
    return {[inner = distance, width](Vec2 point) { return std::abs(inner(point)) - width / 2; }};
}

Shape Shape::mirrored() const {
    return {[inner = distance](Vec2 point) { return inner({-point.x, point.y}); }};
}

Shape Shape::paired() const {
    return {[inner = distance](Vec2 point) { return inner({std::abs(point.x), point.y}); }};
}

Shape operator|(Shape a, Shape b) {
    return {[a = std::move(a), b = std::move(b)](Vec2 point) {
        return std::min(a.distance(point), b.distance(point));
    }};
}

Shape operator&(Shape a, Shape b) {
    return {[a = std::move(a), b = std::move(b)](Vec2 point) {
        return std::max(a.distance(point), b.distance(point));
    }};
}

Shape operator-(Shape a, Shape b) {
    return {[a = std::move(a), b = std::move(b)](Vec2 point) {
        return std::max(a.distance(point), -b.distance(point));
    }};
}

Shape shape::circle(Vec2 centre, float radius) {
    return {[=](Vec2 point) { return glm::distance(point, centre) - radius; }};
}

Shape shape::ring(Vec2 centre, float radius, float width) {
    return circle(centre, radius).outline(width);
}

Shape shape::box(Vec2 centre, Vec2 size, float corner) {
    return {[=](Vec2 point) {
        const Vec2 beyond = glm::abs(point - centre) - size / 2.0f + corner;
        return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - corner;
    }};
}

Shape shape::polygon(std::vector<Vec2> corners) {
    return {[corners = std::move(corners)](Vec2 point) {
        float least = Far;
        bool inside = false;
        for (std::size_t index = 0; index < corners.size(); ++index) {
            const Vec2 from = corners[index == 0 ? corners.size() - 1 : index - 1];
            const Vec2 to = corners[index];
            least = std::min(least, squaredDistanceToSegment(point, from, to));
            if ((from.y > point.y) != (to.y > point.y) &&
                point.x < glm::mix(from.x, to.x, (point.y - from.y) / (to.y - from.y)))
                inside = !inside;
        }
        return inside ? -std::sqrt(least) : std::sqrt(least);
    }};
}

Shape shape::stroke(std::vector<Vec2> points, float width) {
    return {[points = std::move(points), width](Vec2 point) {
        float least = Far;
        for (std::size_t index = 1; index < points.size(); ++index)
            least = std::min(least, squaredDistanceToSegment(point, points[index - 1], points[index]));
        return std::sqrt(least) - width / 2;
    }};
}

Shape shape::arc(Vec2 centre, float radius, float from, float to, float width) {
    const Shape upright{[radius, width, end = direction(90 - (to - from) / 2)](Vec2 point) {
        const bool pastEnd = end.y * point.x > end.x * point.y;
        return (pastEnd ? glm::distance(point, end * radius) : std::abs(glm::length(point) - radius)) -
               width / 2;
    }};
    return upright.paired().turned((from + to) / 2 - 90).moved(centre);
}

Shape shape::star(Vec2 centre, float radius) {
    std::vector<Vec2> corners(10);
    for (std::size_t index = 0; index < corners.size(); ++index)
        corners[index] =
            centre + direction(90 + 36 * static_cast<float>(index)) * radius * (index % 2 == 0 ? 1 : 0.48f);
    return polygon(std::move(corners));
}

Painter& Painter::fill(const Shape& shape, const Paint& paint, float blur) {
    const float pixel = 2 / static_cast<float>(texture_.height);
    const Vec2 origin = (0.5f - Vec2{texture_.width, texture_.height} / 2.0f) * pixel;
    const float fade = std::max(blur, pixel * 1.2f);
    const bool variesAcross = paint.from.x != paint.to.x;
    for (int y = 0; y < texture_.height; ++y) {
        for (int x = 0; x < texture_.width;) {
            const Vec2 point = origin + Vec2{x, y} * pixel;
            const float distance = shape.distance(point);
            const float coverage = glm::smoothstep(0.0f, 1.0f, 0.5f - distance / fade);
            // No edge is nearer than the distance says, so the pixels up to there are covered alike.
            const float clear =
                std::clamp((std::abs(distance) - fade / 2) / pixel, 0.0f, static_cast<float>(texture_.width));
            const int end = std::min(texture_.width,
                                     x + 1 + (variesAcross && coverage > 0 ? 0 : static_cast<int>(clear)));
            if (coverage > 0) {
                Color color = colorAt(paint, point);
                color.a *= coverage;
                blendRun(std::span{&texture_.at(x, y), static_cast<std::size_t>(end - x)}, color);
            }
            x = end;
        }
    }
    return *this;
}

Painter& Painter::cover(const Paint& paint) {
    return fill({[](Vec2) { return -Far; }}, paint);
}

TextureRef Painter::finish() {
    return std::make_shared<Texture>(std::move(texture_));
}

}  // namespace roadshow::ui
