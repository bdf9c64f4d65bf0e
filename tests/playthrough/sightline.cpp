/*
 * Measures how long the scenery hides the vehicle from the camera, and whether the camera gets
 * inside something solid. On each look during play, gatherNear lists the meshes near the eye and
 * boxes the vehicle; sees and enclosing then send rays through that list, so it has to be filled
 * first. A ray is tried against a mesh's box in the world, then carried into the mesh's own space
 * and sent down a tree of triangles. The caller says which hits count: hides for the view,
 * encloses for being inside.
 */
#include "tests/playthrough/sightline.h"

#include "core/state/game_manager.h"
#include "platform/render/camera.h"
#include "platform/render/roster.h"

namespace roadshow {

using platform::Mat4;
using platform::Material;
using platform::RenderRoster;
using platform::Vec4;

/// A box that the axes line up with.
struct Box {
    // Inside out until something is included, so that the first point sets both corners.
    // gatherNear tells by this that nothing was included.
    Vec3 low{std::numeric_limits<float>::max()};
    Vec3 high{std::numeric_limits<float>::lowest()};

    void include(Vec3 point) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    void include(const Box& box) {
        low = glm::min(low, box.low);
        high = glm::max(high, box.high);
    }
    Vec3 centre() const { return (low + high) * 0.5f; }
    bool contains(Vec3 point) const {
        return glm::all(glm::lessThanEqual(low, point) && glm::lessThanEqual(point, high));
    }

    /// Where a ray enters it within a length, if it does; 0 from inside.
    std::optional<float> entry(Vec3 origin, Vec3 inverse, float length) const {
        // On each axis the ray is between the box's two planes from near to far, and it is in the
        // box where all three spans and the length overlap. A box from 2 to 4 along the ray gives
        // 2; with a length of 1.5 it gives nothing. A direction component of 0 has an infinite
        // inverse, and an origin between those two planes then gets a span without limits.
        const Vec3 a = (low - origin) * inverse, b = (high - origin) * inverse;
        const Vec3 near = glm::min(a, b), far = glm::max(a, b);
        const float in = std::max({near.x, near.y, near.z, 0.0f});
        const float out = std::min({far.x, far.y, far.z, length});
        if (in > out) return std::nullopt;
        return in;
    }

    /// The box around this one once it is carried by a matrix.
    Box carried(const Mat4& matrix) const {
        Box box;
        // The three bits of the number choose low or high on x, y and z: 5 is high x, low y and
        // high z. The result lines up with the axes again, so after a turn it may be looser than
        // the mesh.
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point{corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y,
                             corner & 4 ? high.z : low.z};
            box.include(Vec3{matrix * Vec4{point, 1}});
        }
        return box;
    }
};

/// The triangles of one mesh, in a tree of boxes in the mesh's space, for rays.
class DrawnTriangles {
public:
    struct Hit {
        float distance{};
        int slot{};
        bool front{};  ///< The ray meets the side that is drawn.
    };

    explicit DrawnTriangles(const Mesh& mesh) {
        for (int slot = 0; slot < std::ssize(mesh.slots); ++slot) {
            const auto& indices = mesh.slots[slot];
            // Every three indices make a triangle; one or two left over at the end are ignored.
            for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
                triangles_.push_back(
                    {{mesh.vertices[indices[i]].position, mesh.vertices[indices[i + 1]].position,
                      mesh.vertices[indices[i + 2]].position},
                     slot});
        }
        // A mesh without triangles gets no node, which bounds and cast check for.
        if (triangles_.empty()) return;
        nodes_.emplace_back();
        split(0, 0, static_cast<int>(triangles_.size()));
    }

    const Box& bounds() const { return nodes_.empty() ? empty_ : nodes_.front().box; }

    /// The nearest triangle along a ray, within a length, that `counts`.
    template <class Counts>
    std::optional<Hit> cast(Vec3 origin, Vec3 direction, float length, const Counts& counts) const {
        std::optional<Hit> nearest;
        if (nodes_.empty()) return nearest;
        const Vec3 inverse = 1.0f / direction;
        // Taking one node off and putting two children on adds one entry per level, and halving
        // keeps the tree's depth far below 64.
        int stack[64], depth = 0;
        stack[depth++] = 0;
        while (depth > 0) {
            const Node& node = nodes_[stack[--depth]];
            // Once something has been hit, only boxes that begin nearer than that are worth
            // opening.
            const float reach = nearest ? nearest->distance : length;
            if (!node.box.entry(origin, inverse, reach)) continue;
            if (node.count == 0) {
                stack[depth++] = node.first;
                stack[depth++] = node.first + 1;
                continue;
            }
            for (int i = node.first; i < node.first + node.count; ++i) {
                const auto hit = meet(triangles_[i], origin, direction);
                // The caller is asked last, about nearer hits only, and a hit that it turns down
                // does not shorten the search.
                if (hit && hit->distance < (nearest ? nearest->distance : length) && counts(*hit))
                    nearest = hit;
            }
        }
        return nearest;
    }

private:
    struct Triangle {
        std::array<Vec3, 3> corners{};
        int slot{};
    };
    struct Node {
        Box box;
        int first = 0;  ///< Of the two children, or of the triangles.
        int count = 0;  ///< Of the triangles; 0 for a node with children.
    };

    static constexpr int LeafSize = 6;

    /// Fills in a node that already has its place, and the nodes below it.
    void split(int index, int first, int end) {
        Box box, middles;
        for (int i = first; i < end; ++i) {
            for (const Vec3& corner : triangles_[i].corners) box.include(corner);
            middles.include(middleOf(triangles_[i]));
        }
        nodes_[index].box = box;
        if (end - first <= LeafSize) {
            nodes_[index].first = first;
            nodes_[index].count = end - first;
            return;
        }
        const Vec3 extent = middles.high - middles.low;
        // The axis along which the middles are spread widest; when all three are equal it is z.
        const int axis = extent.x > extent.y && extent.x > extent.z ? 0 : extent.y > extent.z ? 1 : 2;
        const int middle = (first + end) / 2;
        // Only the halves matter, not the order within them: 13 triangles part into 6 and 7, and
        // the 7 into 3 and 4. Since the split goes by number, neither half is empty even where all
        // the middles coincide.
        std::nth_element(
            triangles_.begin() + first, triangles_.begin() + middle, triangles_.begin() + end,
            [axis](const Triangle& a, const Triangle& b) { return middleOf(a)[axis] < middleOf(b)[axis]; });
        // The children go side by side, so that a node needs only the first.
        const int children = static_cast<int>(nodes_.size());
        // Growing the list may move the nodes, which is why they are reached by index here and not
        // held by reference.
        nodes_.resize(nodes_.size() + 2);
        nodes_[index].first = children;
        split(children, first, middle);
        split(children + 1, middle, end);
    }

    static Vec3 middleOf(const Triangle& triangle) {
        return (triangle.corners[0] + triangle.corners[1] + triangle.corners[2]) / 3.0f;
    }

    static std::optional<Hit> meet(const Triangle& triangle, Vec3 origin, Vec3 direction) {
        // Finds where the ray crosses the triangle's plane, with u and v as the weights of the
        // second and third corners. Inside the triangle neither is negative and together they are
        // at most 1.
        const Vec3 a = triangle.corners[0], ab = triangle.corners[1] - a, ac = triangle.corners[2] - a;
        const Vec3 p = glm::cross(direction, ac);
        const float determinant = glm::dot(ab, p);
        // The ray runs along the plane, or nearly so. The sign is not tested, because hits from
        // behind are needed to tell an inside.
        if (std::abs(determinant) < 1e-9f) return std::nullopt;
        const Vec3 t = origin - a;
        const float u = glm::dot(t, p) / determinant;
        if (u < 0 || u > 1) return std::nullopt;
        const Vec3 q = glm::cross(t, ab);
        const float v = glm::dot(direction, q) / determinant;
        if (v < 0 || u + v > 1) return std::nullopt;
        const float distance = glm::dot(ac, q) / determinant;
        if (distance <= 0) return std::nullopt;
        // Seen from the drawn side the corners run counter-clockwise, so their normal points
        // against a ray that meets the front.
        return Hit{distance, triangle.slot, glm::dot(glm::cross(ab, ac), direction) < 0};
    }

    std::vector<Triangle> triangles_;
    std::vector<Node> nodes_;
    Box empty_;
};

namespace {

/// Metres of a sight line next to the eye that hide nothing: the camera does not draw so near.
constexpr float NearestDrawn = 0.3f;
/// Of the ways out of a point, how many must leave through the inside of a surface for the point to be in it.
constexpr int WaysOutThroughInside = 5;
constexpr std::array<Vec3, 6> WaysOut{AxisX, -AxisX, AxisY, -AxisY, AxisZ, -AxisZ};
constexpr float InsideReach = 20;

const Material* materialOf(const MeshRenderer& renderer, int slot) {
    if (renderer.materials.empty()) return nullptr;
    // Slots beyond the last material share that one: with 2 materials, slot 3 takes index 1.
    return renderer.materials[std::min<std::size_t>(slot, renderer.materials.size() - 1)].get();
}

bool isOpaque(const MeshRenderer& renderer, int slot) {
    const Material* material = materialOf(renderer, slot);
    // A surface without a material passes for opaque here and for one-sided below, so it can both
    // hide and enclose.
    return !material || material->blend == platform::Blend::Opaque;
}

bool isTwoSided(const MeshRenderer& renderer, int slot) {
    const Material* material = materialOf(renderer, slot);
    return material && material->twoSided;
}

/// A surface that the camera draws, seen from whichever side: it hides what is behind it.
bool hides(const MeshRenderer& renderer, const DrawnTriangles::Hit& hit) {
    return isOpaque(renderer, hit.slot) && (hit.front || isTwoSided(renderer, hit.slot));
}

/// A closed surface, whose inside can be told from its outside.
bool encloses(const MeshRenderer& renderer, const DrawnTriangles::Hit& hit) {
    return isOpaque(renderer, hit.slot) && !isTwoSided(renderer, hit.slot);
}

}  // namespace

/// One drawn mesh near the eye, as the sight line sees it.
struct Sightline::Seen {
    // Both pointers are borrowed, and serve for one look: gatherNear clears the list before it
    // fills it again.
    const MeshRenderer* renderer{};
    const DrawnTriangles* triangles{};
    Box box;  ///< In the world.
};

Sightline::Sightline(const Driver& driver) : driver_(driver) {}

// Defined here because Seen has to be complete before a list of it can be destroyed.
Sightline::~Sightline() = default;

bool Sightline::inPlay() const {
    return time::scale() > 0 && game().b_IsTimeEnable && driver_.outcome() == Outcome::Open &&
           driver_.hasControl();
}

void Sightline::look() {
    if (!inPlay()) {
        // Frames out of play are not counted, and they break off a run, so that a pause cannot
        // join two runs into one.
        run_ = 0;
        return;
    }
    const Vec3 eye = Camera::main().self().position();
    const Box vehicle = gatherNear(eye);
    const bool seen = sees(eye, vehicle);

    ++frames_;
    // Worked out before run_ changes, because the place to report is where a run began and not
    // where it became the longest.
    const bool begins = !seen && run_ == 0;
    // Three hidden frames of 0.02 s make 0.06 s, and one frame in sight sets it back to 0.
    run_ = seen ? 0 : run_ + time::frame();
    hidden_ += !seen;
    if (begins) runAt_ = formatted("{:.1f} s at ({:.0f}, {:.0f}, {:.0f})", time::now(), eye.x, eye.y, eye.z);
    if (run_ > longest_) {
        longest_ = run_;
        longestAt_ = runAt_;
    }
    if (const MeshRenderer* around = enclosing(eye)) {
        if (inside_++ == 0)
            firstInside_ = formatted("{:.1f} s at ({:.1f}, {:.1f}, {:.1f}) in {} of {}", time::now(), eye.x,
                                     eye.y, eye.z, around->self().name(), around->self().parent().name());
    }
}

// Rebuilds drawn_ and returns the box around the vehicle's own meshes. These stay out of the list,
// so that the vehicle can neither hide itself nor count as something around the eye.
Box Sightline::gatherNear(Vec3 eye) {
    const Camera& camera = Camera::main();
    const Object vehicle = driver_.vehicle();
    drawn_.clear();
    Box vehicleBox;
    const auto consider = [&](const MeshRenderer* renderer) {
        const Object object = renderer->self();
        if (!renderer->mesh || !(camera.layers & maskOf(object.layer()))) return;
        // Renderers of the same mesh share one tree, made when the mesh first turns up; only the
        // boxes in the world are worked out for each renderer.
        auto& [held, triangles] = meshes_[renderer->mesh.get()];
        if (!triangles) {
            held = renderer->mesh;
            triangles = std::make_shared<DrawnTriangles>(*renderer->mesh);
        }
        if (object.isWithin(vehicle)) {
            vehicleBox.include(triangles->bounds().carried(object.matrix()));
            return;
        }
        // Fixed things never move, so their boxes are kept.
        const std::pair key{static_cast<const void*>(renderer), object.id()};
        Box box;
        if (const auto kept = fixedBoxes_.find(key); renderer->fixed && kept != fixedBoxes_.end()) {
            box = {kept->second.first, kept->second.second};
        } else {
            box = triangles->bounds().carried(object.matrix());
            if (renderer->fixed) fixedBoxes_[key] = {box.low, box.high};
        }
        drawn_.push_back({renderer, triangles.get(), box});
    };
    const auto& roster = service<RenderRoster>();
    for (const MeshRenderer* renderer : roster.looseMeshes()) consider(renderer);
    for (const MeshRenderer* renderer : roster.landmarks().members) consider(renderer);
    for (const auto& [cell, group] : roster.cells()) {
        const Vec2 middle = (Vec2{cell.first, cell.second} + 0.5f) * RenderRoster::CellSize;
        // From the middle of the eye's own cell, the neighbours are 1 cell size away and the
        // diagonal ones 1.41, which is near enough; the next in line are 2 away and are left out.
        if (glm::distance(middle, Vec2{eye.x, eye.z}) > RenderRoster::CellSize * 1.5f) continue;
        for (const MeshRenderer* renderer : group->members) consider(renderer);
    }
    // No mesh of the vehicle was included, so its position has to serve as a box of no size.
    if (vehicleBox.low.x > vehicleBox.high.x) vehicleBox.include(vehicle.position());
    return vehicleBox;
}

// Finds the nearest surface in drawn_ that counts, with its distance in the world. The direction
// must have a length of 1, or the distances would not be in metres.
template <class Counts>
std::optional<Sightline::Met> Sightline::first(Vec3 from, Vec3 direction, float length,
                                               const Counts& counts) const {
    std::optional<Met> nearest;
    const Vec3 inverse = 1.0f / direction;
    for (const Seen& seen : drawn_) {
        if (!seen.box.entry(from, inverse, nearest ? nearest->distance : length)) continue;
        const Mat4 toLocal = glm::inverse(seen.renderer->self().matrix());
        const Vec3 origin{toLocal * Vec4{from, 1}};
        // The 0 keeps the object's position out of the direction. The length that comes out
        // converts distances: an object scaled by 2 gives 0.5, so 10 m of reach become 5 in the
        // mesh, and a hit at 3 there is 6 m away.
        const Vec3 way{toLocal * Vec4{direction, 0}};
        const float scale = glm::length(way);
        if (scale < 1e-6f) continue;
        const float reach = (nearest ? nearest->distance : length) * scale;
        const auto hit =
            seen.triangles->cast(origin, way / scale, reach,
                                 [&](const DrawnTriangles::Hit& hit) { return counts(*seen.renderer, hit); });
        if (hit) nearest = Met{hit->distance / scale, hit->front, seen.renderer};
    }
    return nearest;
}

bool Sightline::sees(Vec3 eye, const Box& vehicle) const {
    // Its middle, or the top of it, as a rider's head or a roof shows it.
    const Vec3 centre = vehicle.centre();
    // A vehicle whose box runs from 0 to 2 in height is looked for at 1 and at 1.8, and a clear
    // view of either is enough.
    const Vec3 top{centre.x, glm::mix(centre.y, vehicle.high.y, 0.8f), centre.z};
    return std::ranges::any_of(std::array{centre, top}, [&](Vec3 point) {
        const float length = glm::distance(eye, point);
        // Nothing that is drawn fits in between, and the division below is spared a length of 0.
        if (length <= NearestDrawn) return true;
        const Vec3 way = (point - eye) / length;
        return !first(eye + way * NearestDrawn, way, length - NearestDrawn, hides);
    });
}

// From inside a closed shape, a ray meets the back of its surface first. Five of the six ways are
// enough, so that an opening on one side does not matter. The backs may belong to different
// meshes, and the last one met is returned.
const MeshRenderer* Sightline::enclosing(Vec3 eye) const {
    int throughInside = 0;
    const MeshRenderer* around = nullptr;
    for (const Vec3 way : WaysOut) {
        const auto met = first(eye, way, InsideReach, encloses);
        // Meeting a front first means that the eye is outside that thing, so this way does not
        // count.
        if (!met || met->front) continue;
        ++throughInside;
        around = met->renderer;
    }
    return throughInside >= WaysOutThroughInside ? around : nullptr;
}

}  // namespace roadshow
