/*
 * Turns simple solids into flat-shaded meshes and puts them in the scene. Nearly every shape
 * reduces to loft, which joins matching cross-sections and finds out which way is outwards, or to
 * single polygons, and both end in face, the one place where corners become vertices and
 * triangles. Colour, glow, slot, tiling and frame are state that applies to whatever is drawn next
 * and stays until changed. mirrorX and append go through copy instead, which carries finished
 * vertices over with their own colours and slots. At the end, addPart and addScenery wrap a mesh
 * in an object with a material and, if asked, a collider.
 */
#include "scenes/kit/mesh_builder.h"

#include <numeric>

#include "platform/physics/collider.h"

namespace roadshow {

using platform::Blend;
using platform::makeMaterial;
using platform::Mat4;
using platform::Vec4;
using platform::Vertex;

namespace {

using Section = MeshBuilder::Section;

/// Twice the area of a polygon, along its normal.
Vec3 areaVector(std::span<const Vec3> corners) {
    Vec3 sum{0};
    for (std::size_t i = 2; i < corners.size(); ++i)
        sum += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    return sum;
}

// Needs at least three corners, which face has made sure of by then. A corner on a straight edge
// counts as not convex, so such outlines take the slower way through triangulate.
bool isConvex(std::span<const Vec3> corners, Vec3 normal) {
    Vec3 before = corners[corners.size() - 2], at = corners.back();
    for (Vec3 next : corners) {
        if (glm::dot(glm::cross(at - before, next - at), normal) <= 0) return false;
        before = std::exchange(at, next);
    }
    return true;
}

/// Cuts a polygon, convex or not, into triangles by clipping its ears.
std::vector<std::uint32_t> triangulate(std::span<const Vec3> corners, Vec3 normal) {
    const auto turn = [&](auto a, auto b, auto c) {
        return glm::dot(glm::cross(corners[b] - corners[a], corners[c] - corners[a]), normal);
    };
    std::vector<std::uint32_t> left(corners.size()), triangles;
    std::iota(left.begin(), left.end(), 0u);
    for (std::size_t tip = 1, misses = 0; left.size() >= 3; tip %= left.size()) {
        const auto a = left[(tip + left.size() - 1) % left.size()], b = left[tip];
        const auto c = left[(tip + 1) % left.size()];
        const auto inside = [&](auto p) {
            return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 &&
                   turn(c, a, p) >= 0;
        };
        // The count of misses ends the loop on outlines without a clear ear, such as straight or
        // crossing ones. With five corners left, five are passed over in turn and the sixth try
        // cuts whatever it finds.
        if ((turn(a, b, c) <= 0 || std::ranges::any_of(left, inside)) && misses++ < left.size()) {
            ++tip;
            continue;
        }
        triangles.insert(triangles.end(), {a, b, c});
        // The tip keeps its place in the list, which now holds the next corner, and the loop's
        // step wraps it if that was the last.
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(tip));
        misses = 0;
    }
    return triangles;
}

/// Two unit vectors across an axis: the first level, the second as near upright as can be.
std::pair<Vec3, Vec3> across(Vec3 axis) {
    axis = unit(axis);
    // Near the vertical the cross product with y shrinks to nothing, so x is taken instead. An
    // upright axis thus gives x and then z, which is why boxes can pass their (x, z) size to
    // rectangle.
    const Vec3 side = std::abs(axis.y) > 0.999f ? AxisX : unit(glm::cross(AxisY, axis));
    return {side, glm::cross(axis, side)};
}

Section circle(Vec3 centre, Vec3 axis, float radius, int sides) {
    const auto [side, up] = across(axis);
    Section points;
    for (int i = 0; i < sides; ++i) {
        // The half step puts a flat side at the bottom instead of a corner. The radius reaches the
        // corners, so four sides of radius 1 make a square 1.41 wide.
        const float angle = 2 * Pi * (i + 0.5f) / sides;
        points.push_back(centre + (side * std::sin(angle) - up * std::cos(angle)) * radius);
    }
    return points;
}

Section rectangle(Vec3 centre, Vec3 axis, Vec2 size) {
    const auto [side, up] = across(axis);
    const Vec3 x = side * size.x / 2.0f, y = up * size.y / 2.0f;
    // Counter-clockwise about the axis, as circle is too, so a panel or disc made from either
    // faces along its normal.
    return {centre - x - y, centre + x - y, centre + x + y, centre - x + y};
}

// Drops the axis that the face looks along most, so the texture is stretched least. Upright faces
// keep y as their second coordinate, and level ones use x and z.
Vec2 projected(Vec3 point, Vec3 normal) {
    const Vec3 weight = glm::abs(normal);
    if (weight.y >= weight.x && weight.y >= weight.z) return {point.x, point.z};
    return {weight.x > weight.z ? point.z : point.x, point.y};
}

}  // namespace

MeshBuilder& MeshBuilder::color(Color color, float glow) {
    color_ = color;
    glow_ = glow;
    return *this;
}

MeshBuilder& MeshBuilder::slot(int materialSlot) {
    slot_ = materialSlot;
    return *this;
}

// Replaces the frame and does not add to the one before. Points are scaled first, then turned,
// then moved, so the scale acts along the shape's own axes. A negative scale mirrors, which face
// allows for.
MeshBuilder& MeshBuilder::at(Vec3 origin, Vec3 euler, Vec3 scale) {
    frame_ = glm::mat4_cast(platform::fromEuler(euler));
    for (int axis = 0; axis < 3; ++axis) frame_[axis] *= scale[axis];
    frame_[3] = Vec4{origin, 1};
    return *this;
}

MeshBuilder& MeshBuilder::tiled(float metres) {
    tile_ = metres;
    return *this;
}

MeshBuilder& MeshBuilder::box(Vec3 centre, Vec3 size) {
    return taperedBox(centre, size, Vec2{1});
}

// Stands on its foot and has no underside, so it suits what rests on the ground.
MeshBuilder& MeshBuilder::block(Vec3 foot, Vec3 size) {
    const Section top = rectangle(foot + AxisY * size.y, AxisY, {size.x, size.z});
    return loft({rectangle(foot, AxisY, {size.x, size.z}), top}, false).polygon(top);
}

MeshBuilder& MeshBuilder::bevelledBox(Vec3 centre, Vec3 size, float bevel) {
    const Vec3 half = size / 2.0f;
    // A bevel beyond half the smallest side would turn the levels inside out.
    bevel = std::min({bevel, half.x, half.y, half.z});
    const auto level = [&](float y, float reach) {
        const float x = half.x - bevel, z = half.z - bevel;
        Section points{{x + reach, y, z},   {x, y, z + reach},   {-x, y, z + reach}, {-x - reach, y, z},
                       {-x - reach, y, -z}, {-x, y, -z - reach}, {x, y, -z - reach}, {x + reach, y, -z}};
        for (Vec3& point : points) point += centre;
        return points;
    };
    // The two outer levels have no reach, so their eight corners fall together in pairs and face
    // drops the doubles. For a side of 2 and a bevel of 0.2, the bottom spans 0.8 either way and
    // the level 0.2 above it the full 1.
    return loft(
        {level(-half.y, 0), level(bevel - half.y, bevel), level(half.y - bevel, bevel), level(half.y, 0)});
}

MeshBuilder& MeshBuilder::taperedBox(Vec3 centre, Vec3 size, Vec2 topScale, Vec2 topShift) {
    const Vec2 plan{size.x, size.z};
    return loft({rectangle(centre - AxisY * size.y / 2.0f, AxisY, plan),
                 rectangle(centre + Vec3{topShift.x, size.y / 2, topShift.y}, AxisY, plan * topScale)});
}

MeshBuilder& MeshBuilder::wedge(Vec3 centre, Vec3 size) {
    // The top shrinks to a line and is shifted to the far edge, so the slope climbs towards z and
    // the face there is upright.
    return taperedBox(centre, size, {1, 0}, {0, size.z / 2});
}

MeshBuilder& MeshBuilder::roof(Vec3 centre, Vec3 size) {
    // The top shrinks across x, which leaves the ridge running along z.
    return taperedBox(centre, size, {0, 1});
}

MeshBuilder& MeshBuilder::beam(Vec3 from, Vec3 to, Vec2 section) {
    return loft({rectangle(from, to - from, section), rectangle(to, to - from, section)});
}

MeshBuilder& MeshBuilder::cylinder(Vec3 from, Vec3 to, float radius, int sides) {
    return cone(from, to, radius, radius, sides);
}

MeshBuilder& MeshBuilder::cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
    return lathe(from, to - from, {{fromRadius, 0}, {toRadius, glm::distance(from, to)}}, sides);
}

MeshBuilder& MeshBuilder::sphere(Vec3 centre, Vec3 radii, int sides) {
    const int bands = std::max(3, (sides + 2) / 2);
    std::vector<Section> sections;
    for (int band = 0; band <= bands; ++band) {
        const float angle = Pi * band / bands;
        sections.push_back(
            circle(-AxisY * std::cos(angle), AxisY, band % bands ? std::sin(angle) : 0, sides));
        for (Vec3& point : sections.back()) point = centre + point * radii;
    }
    return loft(sections);
}

// Twelve corners and twenty triangles: a top, a bottom and a zigzag belt of ten. The order of the
// draws from the dice belongs to the shape, so moving one changes every blob of a given seed.
MeshBuilder& MeshBuilder::blob(Vec3 centre, Vec3 radii, int seed, float roughness) {
    Dice dice(static_cast<std::uint64_t>(seed));
    const float twist = dice.real(0, 360);
    const auto corner = [&](Vec3 direction) {
        return centre + direction * radii * (1 + dice.real(-roughness, roughness));
    };
    // Each corner is drawn once and kept, since triangles that share it must agree or the skin
    // would tear.
    const Vec3 top = corner(AxisY), bottom = corner(-AxisY);
    std::array<Vec3, 10> belt{};
    for (int i = 0; i < 10; ++i)
        belt[i] = corner(heading(twist + 36.0f * i) * 0.92f + AxisY * (i % 2 ? -0.48f : 0.48f));
    for (int i = 0; i < 10; i += 2) {
        const Vec3 a = belt[i], b = belt[i + 1], c = belt[(i + 2) % 10], d = belt[(i + 3) % 10];
        triangle(top, a, c).triangle(a, b, c).triangle(b, d, c).triangle(bottom, d, b);
    }
    return *this;
}

MeshBuilder& MeshBuilder::torus(Vec3 centre, Vec3 axis, float radius, float tubeRadius, int sides,
                                int tubeSides) {
    Outline tube;
    for (int i = 0; i <= tubeSides; ++i) {
        // The remainder makes the last point equal the first to the bit, which is how lathe knows
        // that the outline is closed and leaves the caps off.
        const float angle = 2 * Pi * (i % tubeSides + 0.5f) / tubeSides;
        tube.push_back(Vec2{radius, 0} + Vec2{std::cos(angle), std::sin(angle)} * tubeRadius);
    }
    return lathe(centre, axis, tube, sides);
}

MeshBuilder& MeshBuilder::lathe(Vec3 origin, Vec3 axis, const Outline& outline, int sides) {
    std::vector<Section> sections;
    for (Vec2 point : outline)
        sections.push_back(circle(origin + unit(axis) * point.y, axis, point.x, sides));
    // An open outline is capped at both ends. An end on the axis has a radius of 0, and its cap
    // vanishes in face.
    return loft(sections, outline.front() != outline.back());
}

MeshBuilder& MeshBuilder::profile(const Outline& sideView, float width, float x) {
    std::vector<Section> sides(2);
    for (Vec2 point : sideView) {
        // The outline's points are (z, y), and the width lies along x.
        sides[0].push_back({x - width / 2, point.y, point.x});
        sides[1].push_back({x + width / 2, point.y, point.x});
    }
    return loft(sides);
}

MeshBuilder& MeshBuilder::slab(const Outline& plan, float bottom, float top) {
    std::vector<Section> levels(2);
    for (Vec2 point : plan) {
        levels[0].push_back({point.x, bottom, point.y});
        levels[1].push_back({point.x, top, point.y});
    }
    return loft(levels);
}

// The sections need equal numbers of points, and point i of one is joined to point i of the next.
// There must be at least one.
MeshBuilder& MeshBuilder::loft(const std::vector<Section>& sections, bool capped) {
    std::vector<std::array<Vec3, 4>> skin;
    const Section &first = sections.front(), &last = sections.back();
    for (std::size_t s = 1; s < sections.size(); ++s)
        for (std::size_t i = 0; i < first.size(); ++i) {
            const std::size_t next = (i + 1) % first.size();
            skin.push_back({sections[s - 1][i], sections[s - 1][next], sections[s][next], sections[s][i]});
        }

    // Sections may run either way round: the sign of the enclosed volume tells which side is out.
    float volume = glm::dot(areaVector(last), last[0] - first[0]);
    for (const auto& patch : skin) volume += glm::dot(areaVector(patch), patch[0] - first[0]);
    const bool insideOut = volume < 0;

    for (const auto& patch : skin) face(patch, insideOut);
    if (capped) {
        // Both caps are wound alike in the sections but look opposite ways, so the first is turned
        // over.
        face(first, !insideOut);
        face(last, insideOut);
    }
    return *this;
}

MeshBuilder& MeshBuilder::triangle(Vec3 a, Vec3 b, Vec3 c) {
    face(std::array{a, b, c});
    return *this;
}

MeshBuilder& MeshBuilder::quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    face(std::array{a, b, c, d});
    return *this;
}

// Faces the side from which its corners run counter-clockwise. Unlike loft, nothing here corrects
// the order, and the same goes for triangle and quad.
MeshBuilder& MeshBuilder::polygon(const Section& corners) {
    face(corners);
    return *this;
}

MeshBuilder& MeshBuilder::panel(Vec3 centre, Vec3 normal, Vec2 size) {
    return polygon(rectangle(centre, normal, size));
}

MeshBuilder& MeshBuilder::disc(Vec3 centre, Vec3 normal, float radius, int sides, float holeRadius) {
    const Section rim = circle(centre, normal, radius, sides);
    if (holeRadius <= 0) return polygon(rim);
    const Section hole = circle(centre, normal, holeRadius, sides);
    for (int i = 0; i < sides; ++i) quad(rim[i], rim[(i + 1) % sides], hole[(i + 1) % sides], hole[i]);
    return *this;
}

MeshBuilder& MeshBuilder::mirrorX() {
    Mat4 reflection{1};
    reflection[0].x = -1;
    // Reads from a copy because the mesh grows meanwhile. The reflection is in the mesh's own x =
    // 0, whatever the frame.
    copy(Mesh{mesh_}, reflection, mirrored_);
    // Marks all that is done, so a later call reflects only what was drawn since. After 100
    // vertices the first call leaves 200; draw 20 more, and the next copies just those 20.
    mirrored_ = mesh_.vertices.size();
    return *this;
}

// Passes through the current frame, but keeps the colours and slots of the mesh and ignores the
// builder's.
MeshBuilder& MeshBuilder::append(const MeshRef& mesh) {
    copy(*mesh, frame_, 0);
    return *this;
}

MeshRef MeshBuilder::build() const {
    // A copy, so the builder can go on without changing what it has handed out.
    return std::make_shared<const Mesh>(mesh_);
}

void MeshBuilder::face(std::span<const Vec3> corners, bool reversed) {
    // Tapers and poles make corners coincide.
    Section& points = facePoints_;
    points.clear();
    for (std::size_t i = 0; i < corners.size(); ++i)
        if (corners[i] != corners[(i + 1) % corners.size()])
            points.emplace_back(frame_ * Vec4{corners[i], 1});
    // A mirroring frame flips the winding. If the caller asks for a reversal too, the two cancel.
    if (reversed != (glm::determinant(glm::mat3{frame_}) < 0)) std::ranges::reverse(points);

    const Vec3 area = areaVector(points);
    // Covers faces that have shrunk to a line or a point, for which there is no normal.
    if (glm::length(area) < 1e-8f) return;
    const Vec3 normal = glm::normalize(area);
    // Faces do not share vertices, so each keeps its own normal and its edges stay sharp.
    const auto base = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (Vec3 point : points)
        mesh_.vertices.push_back({.position = point,
                                  .normal = normal,
                                  .glow = glow_,
                                  .uv = projected(point, normal) / tile_,
                                  .color = color_});
    auto& triangles = indices(slot_);
    if (isConvex(points, normal)) {
        // A fan from the first corner: four corners give 0, 1, 2 and 0, 2, 3.
        for (std::uint32_t last = 2; last < points.size(); ++last)
            for (std::uint32_t index : {0u, last - 1, last}) triangles.push_back(base + index);
    } else {
        for (std::uint32_t index : triangulate(points, normal)) triangles.push_back(base + index);
    }
}

void MeshBuilder::copy(const Mesh& source, const Mat4& transform, std::size_t firstVertex) {
    // The inverse transpose keeps normals square to their faces under uneven scaling.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3{transform}));
    const bool reflects = glm::determinant(forNormals) < 0;
    // Taken before anything is added. With 220 vertices and the first to copy at 200, the shift is
    // 20 and index 205 becomes 225.
    const auto shift = static_cast<std::uint32_t>(mesh_.vertices.size() - firstVertex);
    for (Vertex vertex : std::span{source.vertices}.subspan(firstVertex)) {
        vertex.position = transform * Vec4{vertex.position, 1};
        vertex.normal = glm::normalize(forNormals * Vec3{vertex.normal});
        mesh_.vertices.push_back(vertex);
    }
    for (std::size_t slot = 0; slot < source.slots.size(); ++slot) {
        const auto& from = source.slots[slot];
        auto& to = indices(slot);
        for (std::size_t i = 0; i + 2 < from.size(); i += 3)
            if (from[i] >= firstVertex)
                to.insert(to.end(),
                          {from[i] + shift, from[i + 1 + reflects] + shift, from[i + 2 - reflects] + shift});
    }
}

// Slots that were skipped over are made empty. Adding one may move the others, so a reference from
// here holds only until the next new slot.
std::vector<std::uint32_t>& MeshBuilder::indices(std::size_t slot) {
    if (mesh_.slots.size() <= slot) mesh_.slots.resize(slot + 1);
    return mesh_.slots[slot];
}

// These materials are shared by all who ask, so to change one, copy it first, as the beacon does.
MaterialRef materials::matt() {
    return cached([] { return makeMaterial(); });
}

MaterialRef materials::glossy() {
    return cached([] { return makeMaterial({.shine = 0.7f}); });
}

MaterialRef materials::unlit() {
    return cached([] { return makeMaterial({.lit = false}); });
}

MaterialRef materials::transparent() {
    return cached([] { return makeMaterial({.blend = Blend::Transparent, .shine = 0.8f}); });
}

MaterialRef materials::halo() {
    return cached([] { return makeMaterial({.blend = Blend::Transparent, .lit = false, .twoSided = true}); });
}

Bounds boundsOf(const Mesh& mesh) {
    if (mesh.vertices.empty()) return {};
    Vec3 low = mesh.vertices[0].position, high = low;
    for (const Vertex& vertex : mesh.vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    return {(low + high) / 2.0f, high - low};
}

namespace {

/// A post 3 m tall about the origin, as thick as the mesh is at its foot: a pole's or a trunk's. Poles and
/// trunks are round, or nearly, and a square that lies between the corners of one and its sides is never
/// far off either.
Bounds footOf(const Mesh& mesh) {
    constexpr float Height = 3, Ground = 0.3f, Reach = 1, Squaring = 0.72f;
    float radius = 0.06f;
    for (const Vertex& vertex : mesh.vertices) {
        const float out = glm::length(Vec2{vertex.position.x, vertex.position.z});
        // Looks only at the lowest 0.3 m within 1 m of the axis, so branches, lamps and wide tops
        // do not widen the post. The mesh has to stand on its origin.
        if (vertex.position.y < Ground && out < Reach) radius = std::max(radius, out);
    }
    // With a radius of 0.25 the side is 0.36: the square's sides lie 0.18 from the axis and its
    // corners about 0.25.
    const float side = 2 * Squaring * radius;
    return {{0, Height / 2, 0}, {side, Height, side}};
}

}  // namespace

Object addPart(Object parent, std::string name, MeshRef mesh, Vec3 localPosition, MaterialRef material) {
    const Object part = parent.addChild(std::move(name), localPosition);
    part.add<MeshRenderer>(std::move(mesh), material ? std::move(material) : materials::matt());
    return part;
}

// For what stays put: the renderer is marked as fixed, so parts that move should be added with
// addPart. Only the yaw of the spot is used.
Object addScenery(Object parent, MeshRef mesh, const Spot& spot, const SceneryOptions& options) {
    const Object object = addPart(parent, "Scenery", mesh, spot.position, options.material);
    object.setLocalEuler({0, spot.yaw, 0}).setLocalScale(options.scale);

    const Bounds bounds = boundsOf(*mesh);
    const float span = glm::length(bounds.size) * options.scale;
    auto& renderer = object.get<MeshRenderer>();
    renderer.fixed = true;
    renderer.castsShadow = options.castsShadow;
    // A distance given in the options wins. Otherwise size decides: a mesh of 1 by 2 by 1 has a
    // span of 2.4 and gets 80, while at scale 2 the span is 4.9 and it gets 130.
    renderer.drawDistance = options.drawDistance > 0 ? options.drawDistance
                            : span < 3               ? 80
                            : span < 6               ? 130
                                                     : 0;

    switch (options.solid) {
        case Solid::No: break;
        case Solid::Box: object.add<BoxCollider>(bounds.size, bounds.centre); break;
        case Solid::Post: {
            const Bounds foot = footOf(*mesh);
            object.add<BoxCollider>(foot.size, foot.centre);
            break;
        }
        // The mesh may be moved from here, as this is its last use; the calls above needed it
        // whole.
        case Solid::Mesh: object.add<platform::MeshCollider>(std::move(mesh)); break;
    }
    return object;
}

}  // namespace roadshow
