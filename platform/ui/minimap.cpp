/*
 * Draws a round map as quads, in a space where the rim has radius 1, and keeps the list of icons
 * to show on it. `Projection` takes world points into that space, and `MapSheet` makes quads of
 * the shapes there, most of them textured with distance fields computed here. Layers are added
 * from the bottom up: ground, strokes, route, rim, icons. Enabled icons put themselves in the
 * shared `RunningIcons` list, which a map with a target reads as it draws.
 */
#include "platform/ui/minimap.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/runtime/service.h"
#include "platform/ui/flat_quad.h"

namespace platform {
namespace {

// Lengths on the map are in radii.
constexpr float RimWidth = 0.08f;
// A dot held here reaches 0.86 + 0.1, and 0.035 more with its outline, so it stays within the map.
constexpr float IconReach = 0.86f;
constexpr float DotRadius = 0.1f;
constexpr float ArrowRadius = 0.15f;
constexpr Color RimColor = colors::White;
constexpr Color OutlineColor = rgb(0x16234a);
constexpr Color PlayerColor = rgb(0x2b9cf5);

// The map's shapes are distance fields, sharp at any size. Each is of radius 1 in a picture of this radius.
constexpr float FieldRadius = 1.5f;
constexpr float FieldEdge = 0.5f;

// Holds plain pointers, so an icon has to take itself out before it goes, as `MapIcon::onDisable`
// does.
struct RunningIcons : std::vector<const MapIcon*> {};

TextureRef distanceField(float (*distance)(Vec2)) {
    constexpr int Side = 96;
    auto field = std::make_shared<Texture>(Side, Side);
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            // Pixel centres run from -1.484 to 1.484, as 96 pixels span a width of 3.
            const Vec2 point = ((Vec2{x, y} + 0.5f) * (2.0f / Side) - 1.0f) * FieldRadius;
            // Gives 0.5 on the outline, more inside and less outside, changing by 1 per radius of
            // distance.
            field->at(x, y) = colors::White.withAlpha(FieldEdge - distance(point));
        }
    }
    return field;
}

TextureRef disc() {
    return cached([] { return distanceField([](Vec2 point) { return glm::length(point) - 1; }); });
}

/// A valley along the rim, steep enough to be cut at several widths.
TextureRef ring() {
    // The value is 0.5 at radii 0.96 and 1.04. With the factor 3, 0.42 is met just 0.027 further
    // out on either side, which makes the dark border of the white ring.
    return cached([] {
        return distanceField(
            [](Vec2 point) { return 3 * (std::abs(glm::length(point) - 1) - RimWidth / 2); });
    });
}

TextureRef arrow() {
    return cached([] {
        return distanceField([](Vec2 point) {
            // The tip is at y = 0.84, and the tail has a notch up to y = -0.45 in the middle, with
            // its corners cut at -0.85. The largest term is negative only where all three are.
            const float side = 0.9f * std::abs(point.x) + 0.43f * point.y - 0.36f;
            return std::max({side, -0.45f * std::abs(point.x) - 0.89f * point.y - 0.4f, -point.y - 0.85f});
        });
    });
}

/// Cuts a convex outline off at the rim. Each corner's z is carried along.
std::vector<Vec3> withinRim(std::vector<Vec3> corners) {
    constexpr int Sides = 24;
    const auto inside = [](Vec3 corner) { return glm::length(Vec2{corner}) <= 1; };
    // The circle is convex too, so if the corners are inside, the whole outline is.
    if (std::ranges::all_of(corners, inside)) return corners;
    std::vector<Vec3> kept;
    // Each pass cuts along one tangent of the circle. The 24-sided result reaches at most 1 / cos
    // 7.5 degrees, or 1.009, which the rim covers.
    for (int side = 0; side < Sides; ++side) {
        const float angle = 2 * Pi * static_cast<float>(side) / Sides;
        const Vec3 outward{std::cos(angle), std::sin(angle), 0};
        kept.clear();
        for (std::size_t index = 0; index < corners.size(); ++index) {
            const Vec3 from = corners[index];
            const Vec3 to = corners[(index + 1) % corners.size()];
            const float fromBeyond = glm::dot(from, outward) - 1;
            const float toBeyond = glm::dot(to, outward) - 1;
            if (fromBeyond <= 0) kept.push_back(from);
            // A corner exactly on the tangent gives 0 here, so it is not added twice. From 0.2
            // within to 0.2 beyond, the share is -0.2 / -0.4, or half.
            if (fromBeyond * toBeyond < 0)
                kept.push_back(glm::mix(from, to, fromBeyond / (fromBeyond - toBeyond)));
        }
        corners.swap(kept);
    }
    return corners;
}

/// Draws on a map of radius 1.
struct MapSheet {
    std::vector<Quad>& quads;
    Mat4 space;

    void stamp(TextureRef field, Vec2 at, float radius, float turn, Color color,
               float edge = FieldEdge) const {
        // Headings grow clockwise and `glm::rotate` turns the other way, hence the sign.
        const Mat4 placed = glm::rotate(glm::translate(space, {at, 0}), glm::radians(-turn), AxisZ);
        Quad& quad =
            quads.emplace_back(flatQuad(placed, Vec2{-radius * FieldRadius}, Vec2{radius * FieldRadius}));
        quad.color = color;
        quad.texture = std::move(field);
        quad.edge = edge;
    }

    /// Covers what lies between two radii, and no more: the map's whole square is many pixels to draw.
    void band(float inner, float outer, Quad look) const {
        // The straight sides dip to cos 9 degrees, or 0.988, of the radius. The ground's edge is
        // still under the rim, and the rim's band, out to 1.1, still clears the dark ring's 1.067.
        constexpr int Sides = 20;
        const auto spoke = [](int index) {
            const Vec3 way = heading(360.0f * static_cast<float>(index) / Sides);
            return Vec2{way.x, way.z};
        };
        for (int side = 0; side < Sides; ++side) {
            const Vec2 from = spoke(side), to = spoke((side + 1) % Sides);
            // An inner radius of 0 folds the quad into a triangle.
            const std::array corners{from * inner, from * outer, to * outer, to * inner};
            for (std::size_t index = 0; index < corners.size(); ++index) {
                look.corners[index] = space * Vec4{corners[index], 0, 1};
                // Undoes the mapping in `distanceField`: radius 1 lands a third of the picture
                // from its middle.
                look.uvs[index] = corners[index] / (2 * FieldRadius) + 0.5f;
            }
            quads.push_back(look);
        }
    }

    void rim(Color color, float edge) const {
        band(1 - 1.25f * RimWidth, 1 + 1.25f * RimWidth, {.color = color, .texture = ring(), .edge = edge});
    }

    void marker(MapIcon::Shape shape, Vec2 at, float turn, Color color) const {
        const bool isArrow = shape == MapIcon::Shape::Arrow;
        const TextureRef field = isArrow ? arrow() : disc();
        const float radius = isArrow ? ArrowRadius : DotRadius;
        // A lower edge takes in more of the field: 0.15 is met 0.35 radii outside a dot, 0.035 on
        // the map, and that border stays dark around the second stamp.
        stamp(field, at, radius, turn, OutlineColor, isArrow ? 0.32f : 0.15f);
        stamp(field, at, radius, turn, color);
    }

    /// Across its width a line shows a cut through the disc's field, which smooths its edges.
    void line(Vec2 from, Vec2 to, float halfWidth, Color color) const {
        const float length = glm::distance(from, to);
        // Two equal points have no direction, and would divide by zero below.
        if (length <= 0) return;
        const Vec2 along = (to - from) / length;
        // The point of the segment nearest the map's centre; if that is out of reach, so is the
        // rest.
        const Vec2 nearest = from + along * std::clamp(-glm::dot(from, along), 0.0f, length);
        if (glm::length(nearest) > 1 + halfWidth) return;

        // The field's picture reaches 1.5 radii, so the quad must be that much wider for the
        // line's edges to fall on 0.5.
        const Vec2 across = Vec2{-along.y, along.x} * halfWidth * FieldRadius;
        // Each end runs on by up to half the width, to fill the gap on the outside of a bend.
        const Vec2 overlap = along * std::min(halfWidth, length / 2);
        from -= overlap;
        to += overlap;
        const auto corners =
            withinRim({{from - across, 0}, {to - across, 0}, {to + across, 1}, {from + across, 1}});
        // Splits the outline into quads that share corner 0. Five corners give 0 1 2 3 and 0 3 4
        // 4, the repeat making a triangle; an outline that was cut away gives none.
        for (std::size_t first = 1; first + 1 < corners.size(); first += 2) {
            Quad quad{.color = color, .texture = disc(), .edge = FieldEdge};
            for (std::size_t index = 0; index < 4; ++index) {
                const Vec3 corner = corners[index == 0 ? 0 : std::min(first + index - 1, corners.size() - 1)];
                quad.corners[index] = space * Vec4{corner.x, corner.y, 0, 1};
                quad.uvs[index] = {corner.z, 0.5f};
            }
            quads.push_back(std::move(quad));
        }
    }
};

/// Takes points of the world onto a map.
struct Projection {
    explicit Projection(const Minimap& map)
        : centre(map.target.position()),
          yaw(yawOf(map.target.forward())),
          up(heading(yaw) / map.range),
          right(heading(yaw + 90) / map.range) {}

    Vec2 operator()(Vec3 point) const {
        // With a range of 110, a point 55 metres straight ahead comes out at (0, 0.5).
        return {glm::dot(point - centre, right), glm::dot(point - centre, up)};
    }

    Vec3 centre;
    // Must stay declared before `up` and `right`, whose initialisers read it.
    float yaw;
    Vec3 up, right;
};

void drawStrokes(const Minimap& map, const MapSheet& sheet) {
    const Projection onMap{map};
    for (const Minimap::Stroke& stroke : map.strokes)
        for (std::size_t index = 1; index < stroke.points.size(); ++index)
            sheet.line(onMap(stroke.points[index - 1]), onMap(stroke.points[index]),
                       stroke.width / 2 / map.range, stroke.color);
}

/// A bright line with a dark edge, which stands out on the roads and on the ground alike.
void drawRoute(const Minimap& map, const MapSheet& sheet) {
    constexpr float HalfWidth = 0.035f, Edge = 0.02f;
    const Projection onMap{map};
    // The dark pass finishes the whole route before the bright one starts, or a segment's border
    // would cross the end of the one before.
    for (const auto& [halfWidth, color] :
         {std::pair{HalfWidth + Edge, OutlineColor}, {HalfWidth, map.routeColor}})
        for (std::size_t index = 1; index < map.route.size(); ++index)
            sheet.line(onMap(map.route[index - 1]), onMap(map.route[index]), halfWidth, color);
}

void drawIcons(const Minimap& map, const MapSheet& sheet) {
    const Projection onMap{map};
    Color playerColor = PlayerColor;
    for (const MapIcon* icon : service<RunningIcons>()) {
        if (!icon->visible) continue;
        // The target's own icon, if visible, only lends its colour to the arrow in the centre.
        if (icon->self() == map.target) {
            playerColor = icon->color;
            continue;
        }
        const Vec2 at = onMap(icon->self().position());
        const float reach = glm::length(at) / IconReach;
        // An icon too far out is pulled in along its direction: at 1.72 radii its reach is 2,
        // which puts it at 0.86.
        if (reach <= 1 || icon->staysOnRim)
            sheet.marker(icon->shape, at / std::max(reach, 1.0f), yawOf(icon->self().forward()) - onMap.yaw,
                         icon->color);
    }
    // The map turns with the target, so this arrow needs no turn of its own.
    sheet.marker(MapIcon::Shape::Arrow, Vec2{0}, 0, playerColor);
}

}  // namespace

void Minimap::addQuads(std::vector<Quad>& quads, const Camera&) const {
    const MapSheet sheet{quads, glm::scale(self().matrix(), Vec3{radius})};
    sheet.band(0, 1, {.color = ground});
    if (target) drawStrokes(*this, sheet);
    if (target) drawRoute(*this, sheet);
    // Added after the strokes and the route, to cover their cut ends.
    sheet.rim(OutlineColor, 0.42f);
    sheet.rim(RimColor, FieldEdge);
    if (target) drawIcons(*this, sheet);
}

void MapIcon::onEnable() {
    service<RunningIcons>().push_back(this);
}

void MapIcon::onDisable() {
    std::erase(service<RunningIcons>(), this);
}

}  // namespace platform
