#include "scenes/ui/painter.h"

#include <bit>
#include <limits>

namespace roadshow::ui {

using platform::Pixel;

/// A part of a shape, and where it can reach.
///
/// The painter needs a pixel's distance exactly only where the faded edge covers it; farther off, anything
/// no greater than the distance tells it how far it may stride. So a part is asked for its distance with a
/// `reach`: below that it answers exactly, and at or beyond it, with a value between the reach and the
/// distance. That lets a union pass over a member whose box is too far away to matter.
struct Shape::Part {
    /// Holds every point whose distance is below a reach `r`, for any `r` of at least `from`: the box from
    /// `low - grows * r` to `high + grows * r`. Empty where low passes high.
    struct Reach {
        static constexpr float Endless = std::numeric_limits<float>::infinity();

        Vec2 low{-Endless}, high{Endless};
        float grows = 0;
        float from = -Endless;

        bool endless() const {
            return !std::isfinite(low.x) || !std::isfinite(low.y) || !std::isfinite(high.x) ||
                   !std::isfinite(high.y) || !std::isfinite(grows) || !(grows >= 0);
        }
        /// Whether the point may be nearer than the reach. Generous by a little, for the sums' rounding.
        bool mayHold(Vec2 point, float reach) const {
            if (!(reach >= from && reach < Endless)) return true;
            constexpr float Rounding = 1e-3f;
            const float margin = grows * reach + Rounding;
            return point.x >= low.x - margin && point.x <= high.x + margin && point.y >= low.y - margin &&
                   point.y <= high.y + margin;
        }
    };

    explicit Part(Reach reach) : reach(reach) {}
    virtual ~Part() = default;
    /// Exact below `reach`; otherwise from `reach` up to the distance.
    virtual float near(Vec2 point, float reach) const = 0;

    const Reach reach;
};

namespace {

using Part = Shape::Part;
using Reach = Part::Reach;
using PartRef = std::shared_ptr<const Part>;

constexpr float Far = std::numeric_limits<float>::max();
constexpr float Endless = Reach::Endless;

Vec2 direction(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

/// A side of a polygon or a stretch of a stroke, with what its distance needs worked out beforehand.
struct Segment {
    Segment(Vec2 from, Vec2 to)
        : from(from), to(to), along(to - from), lengthSquared(std::max(glm::dot(along, along), 1e-12f)) {}

    float squaredDistance(Vec2 point) const {
        const float share = clamp01(glm::dot(point - from, along) / lengthSquared);
        const Vec2 gap = point - from - along * share;
        return glm::dot(gap, gap);
    }

    Vec2 from, to, along;
    float lengthSquared;
};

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

/// Neighbours are mostly alike, so the blend is worked out only where they differ. They are compared as
/// one word rather than four bytes.
void blendRun(std::span<Pixel> run, Color color) {
    Pixel before = run.front();
    Pixel after = over(color, before);
    for (Pixel& pixel : run) {
        if (std::bit_cast<std::uint32_t>(pixel) != std::bit_cast<std::uint32_t>(before))
            after = over(color, before = pixel);
        pixel = after;
    }
}

/// A shape that lies within `grown` of its corners' box, for every reach: one whose distance is that of its
/// nearest edge, signed.
Reach aroundPoints(const std::vector<Vec2>& points, float grown) {
    if (points.empty()) return {.low = Vec2{Endless}, .high = Vec2{-Endless}, .grows = 0};
    Vec2 low = points.front(), high = points.front();
    for (const Vec2 point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {.low = low - grown, .high = high + grown, .grows = 1};
}

Reach endless() {
    return {};
}

class Custom final : public Part {
public:
    explicit Custom(std::function<float(Vec2)> distance) : Part(endless()), distance_(std::move(distance)) {}
    float near(Vec2 point, float) const override { return distance_(point); }

private:
    std::function<float(Vec2)> distance_;
};

class Circle final : public Part {
public:
    Circle(Vec2 centre, float radius)
        : Part({.low = centre - radius, .high = centre + radius, .grows = 1}),
          centre_(centre),
          radius_(radius) {}
    float near(Vec2 point, float) const override { return glm::distance(point, centre_) - radius_; }

private:
    Vec2 centre_;
    float radius_;
};

class Box final : public Part {
public:
    /// The distance is never less than the farther of the gaps to the sides' lines, whatever the corner.
    Box(Vec2 centre, Vec2 size, float corner)
        : Part({.low = centre - size / 2.0f, .high = centre + size / 2.0f, .grows = 1}),
          centre_(centre),
          size_(size),
          corner_(corner) {}
    float near(Vec2 point, float) const override {
        const Vec2 beyond = glm::abs(point - centre_) - size_ / 2.0f + corner_;
        return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - corner_;
    }

private:
    Vec2 centre_, size_;
    float corner_;
};

class Polygon final : public Part {
public:
    /// What is inside lies among the corners, and as deep as it is inside; what is outside is as far as its
    /// nearest side.
    explicit Polygon(const std::vector<Vec2>& corners) : Part(aroundPoints(corners, 0)) {
        for (std::size_t index = 0; index < corners.size(); ++index)
            sides_.emplace_back(corners[index == 0 ? corners.size() - 1 : index - 1], corners[index]);
    }
    float near(Vec2 point, float) const override {
        float least = Far;
        bool inside = false;
        for (const Segment& side : sides_) {
            least = std::min(least, side.squaredDistance(point));
            const Vec2 from = side.from, to = side.to;
            if ((from.y > point.y) != (to.y > point.y) &&
                point.x < glm::mix(from.x, to.x, (point.y - from.y) / (to.y - from.y)))
                inside = !inside;
        }
        return inside ? -std::sqrt(least) : std::sqrt(least);
    }

private:
    std::vector<Segment> sides_;
};

class Stroke final : public Part {
public:
    Stroke(const std::vector<Vec2>& points, float width)
        : Part(points.size() < 2 ? aroundPoints({}, 0) : aroundPoints(points, width / 2)), width_(width) {
        for (std::size_t index = 1; index < points.size(); ++index)
            stretches_.emplace_back(points[index - 1], points[index]);
    }
    float near(Vec2 point, float) const override {
        float least = Far;
        for (const Segment& stretch : stretches_) least = std::min(least, stretch.squaredDistance(point));
        return std::sqrt(least) - width_ / 2;
    }

private:
    std::vector<Segment> stretches_;
    float width_;
};

/// An arc standing on the y axis, centred on the origin, before it is paired and turned into place.
class UprightArc final : public Part {
public:
    UprightArc(float radius, float width, Vec2 end)
        : Part({.low = Vec2{-(radius + width / 2)}, .high = Vec2{radius + width / 2}, .grows = 1}),
          radius_(radius),
          width_(width),
          end_(end) {}
    float near(Vec2 point, float) const override {
        const bool pastEnd = end_.y * point.x > end_.x * point.y;
        return (pastEnd ? glm::distance(point, end_ * radius_) : std::abs(glm::length(point) - radius_)) -
               width_ / 2;
    }

private:
    float radius_, width_;
    Vec2 end_;
};

class Moved final : public Part {
public:
    Moved(PartRef inner, Vec2 offset)
        : Part({.low = inner->reach.low + offset,
                .high = inner->reach.high + offset,
                .grows = inner->reach.grows,
                .from = inner->reach.from}),
          inner_(std::move(inner)),
          offset_(offset) {}
    float near(Vec2 point, float reach) const override { return inner_->near(point - offset_, reach); }

private:
    PartRef inner_;
    Vec2 offset_;
};

class Turned final : public Part {
public:
    Turned(PartRef inner, float degrees)
        : Part(turnedReach(inner->reach, direction(degrees))),
          inner_(std::move(inner)),
          axis_(direction(degrees)) {}
    float near(Vec2 point, float reach) const override {
        return inner_->near({glm::dot(point, axis_), point.y * axis_.x - point.x * axis_.y}, reach);
    }

private:
    /// The box round the turned box, which grows as much faster as its corners lie farther out.
    static Reach turnedReach(const Reach& inner, Vec2 axis) {
        if (inner.endless()) return endless();
        const Vec2 middle = (inner.low + inner.high) / 2.0f;
        const Vec2 half = (inner.high - inner.low) / 2.0f;
        const Vec2 turnedMiddle{middle.x * axis.x - middle.y * axis.y, middle.x * axis.y + middle.y * axis.x};
        const float cosine = std::abs(axis.x), sine = std::abs(axis.y);
        const Vec2 turnedHalf{half.x * cosine + half.y * sine, half.x * sine + half.y * cosine};
        return {.low = turnedMiddle - turnedHalf,
                .high = turnedMiddle + turnedHalf,
                .grows = inner.grows * (cosine + sine),
                .from = inner.from};
    }

    PartRef inner_;
    Vec2 axis_;
};

class Scaled final : public Part {
public:
    Scaled(PartRef inner, float factor)
        : Part(factor > 0 && !inner->reach.endless() ? Reach{.low = inner->reach.low * factor,
                                                             .high = inner->reach.high * factor,
                                                             .grows = inner->reach.grows,
                                                             .from = inner->reach.from * factor}
                                                     : endless()),
          inner_(std::move(inner)),
          factor_(factor) {}
    float near(Vec2 point, float reach) const override {
        return inner_->near(point / factor_, factor_ > 0 ? reach / factor_ : Endless) * factor_;
    }

private:
    PartRef inner_;
    float factor_;
};

/// The box of a part whose distance is its inner part's less `margin`.
Reach lessBy(const Reach& inner, float margin) {
    if (inner.endless()) return endless();
    return {.low = inner.low - inner.grows * margin,
            .high = inner.high + inner.grows * margin,
            .grows = inner.grows,
            .from = inner.from - margin};
}

class Grown final : public Part {
public:
    Grown(PartRef inner, float margin)
        : Part(lessBy(inner->reach, margin)), inner_(std::move(inner)), margin_(margin) {}
    float near(Vec2 point, float reach) const override {
        return inner_->near(point, reach + margin_) - margin_;
    }

private:
    PartRef inner_;
    float margin_;
};

class Outline final : public Part {
public:
    Outline(PartRef inner, float width)
        : Part(lessBy(inner->reach, width / 2)), inner_(std::move(inner)), width_(width) {}
    /// Below the reach and a half width, the inner distance is exact on either side of its edge.
    float near(Vec2 point, float reach) const override {
        return std::abs(inner_->near(point, reach + width_ / 2)) - width_ / 2;
    }

private:
    PartRef inner_;
    float width_;
};

class Mirrored final : public Part {
public:
    explicit Mirrored(PartRef inner)
        : Part({.low = {-inner->reach.high.x, inner->reach.low.y},
                .high = {-inner->reach.low.x, inner->reach.high.y},
                .grows = inner->reach.grows,
                .from = inner->reach.from}),
          inner_(std::move(inner)) {}
    float near(Vec2 point, float reach) const override { return inner_->near({-point.x, point.y}, reach); }

private:
    PartRef inner_;
};

class Paired final : public Part {
public:
    /// Its right half's box and that box's mirror image; nothing, where the right half holds nothing.
    explicit Paired(PartRef inner)
        : Part({.low = {-inner->reach.high.x, inner->reach.low.y},
                .high = inner->reach.high,
                .grows = inner->reach.grows,
                .from = inner->reach.from}),
          inner_(std::move(inner)) {}
    float near(Vec2 point, float reach) const override {
        return inner_->near({std::abs(point.x), point.y}, reach);
    }

private:
    PartRef inner_;
};

/// Made of two others, which it holds. The reach is given before either is handed over.
class Pair : public Part {
protected:
    Pair(Reach reach, PartRef&& first, PartRef&& second)
        : Part(reach), first_(std::move(first)), second_(std::move(second)) {}

    PartRef first_, second_;
};

/// The union: the nearer of the two. A part whose box is out of reach is passed over, and the answer is
/// then no more than the reach, which is all that can be said of it.
class Both final : public Pair {
public:
    Both(PartRef first, PartRef second)
        : Pair(hull(first->reach, second->reach), std::move(first), std::move(second)) {}
    float near(Vec2 point, float reach) const override {
        const bool firstNear = first_->reach.mayHold(point, reach);
        const bool secondNear = second_->reach.mayHold(point, reach);
        if (firstNear && secondNear) return std::min(first_->near(point, reach), second_->near(point, reach));
        if (firstNear) return std::min(first_->near(point, reach), reach);
        if (secondNear) return std::min(reach, second_->near(point, reach));
        return reach;
    }

private:
    /// Holds both boxes for any reach of at least 0 and of both their starts.
    static Reach hull(const Reach& a, const Reach& b) {
        if (a.endless() || b.endless()) return endless();
        return {.low = glm::min(a.low, b.low),
                .high = glm::max(a.high, b.high),
                .grows = std::max(a.grows, b.grows),
                .from = std::max({a.from, b.from, 0.0f})};
    }
};

/// What both share: as far as the farther of them. The first one's box holds it.
class Shared final : public Pair {
public:
    Shared(PartRef first, PartRef second) : Pair(first->reach, std::move(first), std::move(second)) {}
    float near(Vec2 point, float reach) const override {
        return std::max(first_->near(point, reach), second_->near(point, reach));
    }
};

/// The first with the second cut out. Near the cut, its distance is needed exactly from either side of its
/// edge, so it is asked without a reach. Out of its reach, it is at least the reach away, and cuts nothing
/// from a first part that is no deeper inside than that.
class Cut final : public Pair {
public:
    Cut(PartRef first, PartRef second) : Pair(first->reach, std::move(first), std::move(second)) {}
    float near(Vec2 point, float reach) const override {
        const float first = first_->near(point, reach);
        if (first >= -reach && !second_->reach.mayHold(point, reach)) return first;
        return std::max(first, -second_->near(point, Endless));
    }
};

template <class Kind, class... Arguments>
Shape made(Arguments&&... arguments) {
    return Shape{std::make_shared<const Kind>(std::forward<Arguments>(arguments)...)};
}

}  // namespace

Shape::Shape(std::function<float(Vec2)> distance)
    : part_(std::make_shared<const Custom>(std::move(distance))) {}

float Shape::distance(Vec2 point) const {
    return part_->near(point, Endless);
}

Shape Shape::moved(Vec2 offset) const {
    return made<Moved>(part_, offset);
}

Shape Shape::turned(float degrees) const {
    return made<Turned>(part_, degrees);
}

Shape Shape::scaled(float factor) const {
    return made<Scaled>(part_, factor);
}

Shape Shape::grown(float margin) const {
    return made<Grown>(part_, margin);
}

Shape Shape::outline(float width) const {
    return made<Outline>(part_, width);
}

Shape Shape::mirrored() const {
    return made<Mirrored>(part_);
}

Shape Shape::paired() const {
    return made<Paired>(part_);
}

Shape operator|(Shape a, Shape b) {
    return made<Both>(a.part(), b.part());
}

Shape operator&(Shape a, Shape b) {
    return made<Shared>(a.part(), b.part());
}

Shape operator-(Shape a, Shape b) {
    return made<Cut>(a.part(), b.part());
}

Shape shape::circle(Vec2 centre, float radius) {
    return made<Circle>(centre, radius);
}

Shape shape::ring(Vec2 centre, float radius, float width) {
    return circle(centre, radius).outline(width);
}

Shape shape::box(Vec2 centre, Vec2 size, float corner) {
    return made<Box>(centre, size, corner);
}

Shape shape::polygon(std::vector<Vec2> corners) {
    return made<Polygon>(corners);
}

Shape shape::stroke(std::vector<Vec2> points, float width) {
    return made<Stroke>(points, width);
}

Shape shape::arc(Vec2 centre, float radius, float from, float to, float width) {
    return made<UprightArc>(radius, width, direction(90 - (to - from) / 2))
        .paired()
        .turned((from + to) / 2 - 90)
        .moved(centre);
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
    const Part& part = *shape.part();
    // Exact distances are needed only where the faded edge covers a pixel; a little beyond, so that the
    // strides past a part out of reach are not too short.
    constexpr float Stride = 6;
    const float reach = fade / 2 + Stride * pixel;

    // No pixel beyond these can be touched by the faded edge: the margin is more than the sums' rounding.
    int left = 0, right = texture_.width - 1, bottom = 0, top = texture_.height - 1;
    if (const Reach& box = part.reach; !box.endless() && fade / 2 >= box.from) {
        const float margin = box.grows * (fade / 2) + 2 * pixel;
        const auto firstAtOrAfter = [&](float place, float start, int count) {
            const float index = std::ceil((place - start) / pixel);
            return index > 0 ? static_cast<int>(std::min(index, static_cast<float>(count))) : 0;
        };
        const auto lastAtOrBefore = [&](float place, float start, int count) {
            const float index = std::floor((place - start) / pixel);
            return index < static_cast<float>(count - 1) ? static_cast<int>(std::max(index, -1.0f))
                                                         : count - 1;
        };
        left = firstAtOrAfter(box.low.x - margin, origin.x, texture_.width);
        right = lastAtOrBefore(box.high.x + margin, origin.x, texture_.width);
        bottom = firstAtOrAfter(box.low.y - margin, origin.y, texture_.height);
        top = lastAtOrBefore(box.high.y + margin, origin.y, texture_.height);
    }

    for (int y = bottom; y <= top; ++y) {
        // A gradient that runs up and down is one colour along a row, and so are its bytes but for alpha.
        const Color rowColor = variesAcross ? Color{} : colorAt(paint, origin + Vec2{left, y} * pixel);
        const Pixel rowPixel = rowColor;
        for (int x = left; x <= right;) {
            const Vec2 point = origin + Vec2{x, y} * pixel;
            const float distance = part.near(point, reach);
            const float coverage = glm::smoothstep(0.0f, 1.0f, 0.5f - distance / fade);
            if (coverage > 0 && coverage < 1) {
                // On the faded edge, nearer to it than half the fade: a pixel alone.
                Color color = variesAcross ? colorAt(paint, point) : rowColor;
                color.a *= coverage;
                Pixel& target = texture_.at(x, y);
                if (variesAcross || !(color.a >= 1 || target.a == 0)) {
                    target = over(color, target);
                } else {
                    const std::uint8_t alpha = Pixel{Color{0, 0, 0, color.a}}.a;
                    target = rowPixel;
                    target.a = alpha;
                }
                ++x;
                continue;
            }
            // No edge is nearer than the distance says, so the pixels up to there are covered alike.
            const float clear =
                std::clamp((std::abs(distance) - fade / 2) / pixel, 0.0f, static_cast<float>(texture_.width));
            const int end = std::min(texture_.width,
                                     x + 1 + (variesAcross && coverage > 0 ? 0 : static_cast<int>(clear)));
            if (coverage > 0) {
                Color color = variesAcross ? colorAt(paint, point) : rowColor;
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
