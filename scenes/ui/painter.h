// Smooth-edged shapes on a texture. A picture is 2 high, -1 to 1 with y up, and as wide as its pixels make
// it.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

#include "core/state/engine.h"
#include "platform/render/texture.h"

namespace roadshow::ui {

/// An area, given by the distance of any point from its edge: negative inside.
class Shape {
public:
    /// Whatever the function gives. The painter has to ask it about every pixel.
    Shape(std::function<float(Vec2)> distance);
    template <class Function>
    requires std::is_invocable_r_v<float, Function, Vec2> &&
        (!std::same_as<std::decay_t<Function>, Shape>)Shape(Function distance)
        : Shape(std::function<float(Vec2)>(std::move(distance))) {}

    float distance(Vec2 point) const;

    Shape moved(Vec2 offset) const;
    Shape turned(float degrees) const;  ///< Anticlockwise about the origin.
    Shape scaled(float factor) const;
    Shape grown(float margin) const;  ///< Which rounds its corners.
    Shape outline(float width) const;
    Shape mirrored() const;  ///< Left for right.
    Shape paired() const;    ///< Its right half, and that half's mirror image.

    /// How the shapes are put together, which the painter reads to work out a row of pixels at a time and
    /// to leave out what a shape cannot reach.
    struct Part;
    explicit Shape(std::shared_ptr<const Part> part) : part_(std::move(part)) {}
    const std::shared_ptr<const Part>& part() const { return part_; }

private:
    std::shared_ptr<const Part> part_;
};

Shape operator|(Shape a, Shape b);  ///< Both.
Shape operator&(Shape a, Shape b);  ///< What they share.
Shape operator-(Shape a, Shape b);  ///< The first with the second cut out.

namespace shape {
Shape circle(Vec2 centre, float radius);
Shape ring(Vec2 centre, float radius, float width);
Shape box(Vec2 centre, Vec2 size, float corner = 0);
Shape polygon(std::vector<Vec2> corners);
Shape stroke(std::vector<Vec2> points, float width);
/// Anticlockwise from one angle to the other; 0 degrees is to the right.
Shape arc(Vec2 centre, float radius, float from, float to, float width);
Shape star(Vec2 centre, float radius);
}  // namespace shape

/// One colour, or a gradient between the colours at two points.
struct Paint {
    Paint(Color color) : first(color), last(color) {}
    Paint(Color first, Color last, Vec2 from = {0, 1}, Vec2 to = {0, -1})
        : first(first), last(last), from(from), to(to) {}

    Color first, last;
    Vec2 from{0, 1}, to{0, -1};
};

/// Paints shapes one over another.
class Painter {
public:
    Painter(int width, int height, Color background = colors::Clear) : texture_(width, height, background) {}
    explicit Painter(Texture begun) : texture_(std::move(begun)) {}

    /// `blur` is the width over which the edge fades, for shadows and glows.
    Painter& fill(const Shape& shape, const Paint& paint, float blur = 0);
    Painter& cover(const Paint& paint);
    /// Hands the picture over; the painter is spent.
    TextureRef finish();

private:
    Texture texture_;
};

}  // namespace roadshow::ui
