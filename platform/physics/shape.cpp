#include "platform/physics/shape.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btConvexHullComputer.h>

#include "platform/runtime/service.h"

namespace platform::physics {
namespace {

constexpr float Margin = 0.01f;
constexpr float PatchReach = 2.5f;  ///< How far a patch reaches beyond the ray that it was found for.
/// Far more than rounding can make of a distance in a level, in the world or in a mesh's space.
constexpr float EmptyMargin = 0.1f;

/// What is worked out once for a mesh, however many colliders use it.
class PreparedMesh {
public:
    explicit PreparedMesh(MeshRef mesh) : mesh_(std::move(mesh)) {}

    bool abandoned() const { return mesh_.use_count() == 1; }

    btBvhTriangleMeshShape& tree() {
        if (tree_) return *tree_;
        for (const auto& indices : mesh_->slots) {
            btIndexedMesh part;
            part.m_numTriangles = static_cast<int>(indices.size() / 3);
            part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
            part.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
            part.m_numVertices = static_cast<int>(mesh_->vertices.size());
            part.m_vertexBase = reinterpret_cast<const unsigned char*>(&mesh_->vertices.front().position);
            part.m_vertexStride = sizeof(Vertex);
            triangles_.addIndexedMesh(part);
        }
        // Left to itself the library would find the bounds in six passes over the triangles.
        Vec3 low = mesh_->vertices.front().position, high = low;
        for (const Vertex& vertex : mesh_->vertices) {
            low = glm::min(low, vertex.position);
            high = glm::max(high, vertex.position);
        }
        triangles_.setPremadeAabb(toBullet(low), toBullet(high));
        return tree_.emplace(&triangles_, true);
    }

    const btAlignedObjectArray<btVector3>& hull() {
        if (hull_.vertices.size() == 0)
            hull_.compute(&mesh_->vertices.front().position.x, sizeof(Vertex),
                          static_cast<int>(mesh_->vertices.size()), 0, 0);
        return hull_.vertices;
    }

private:
    MeshRef mesh_;
    btTriangleIndexVertexArray triangles_;
    std::optional<btBvhTriangleMeshShape> tree_;
    btConvexHullComputer hull_;
};

/// Keeps prepared meshes for as long as anything else keeps the mesh, so that a replay loads quickly.
class PreparedMeshes final : public System {
public:
    std::shared_ptr<PreparedMesh> of(const MeshRef& mesh) {
        auto& prepared = meshes_[mesh.get()];
        if (!prepared) prepared = std::make_shared<PreparedMesh>(mesh);
        return prepared;
    }

private:
    void onSceneUnloaded() override {
        std::erase_if(meshes_, [](const auto& entry) { return entry.second->abandoned(); });
    }

    std::unordered_map<const Mesh*, std::shared_ptr<PreparedMesh>> meshes_;
};

// The library's own ray test of a convex shape was tried on boxes and spheres in place of these two, and took
// 7% longer over all levels headless (10.87 s against 10.13 s, the best of three each), and its hits were not
// these: the driver's game times changed in a third of the levels (one took 64 s instead of 41 s).
std::optional<Impact> hitBox(Vec3 half, const Ray& ray, float length) {
    Impact entry{-1, {}};
    float exit = length;
    for (int axis = 0; axis < 3; ++axis) {
        const float along = ray.direction[axis];
        if (std::abs(along) < 1e-8f) {
            if (std::abs(ray.origin[axis]) > half[axis]) return {};
            continue;
        }
        const float side = along > 0 ? -1.0f : 1.0f;
        if (const float in = (side * half[axis] - ray.origin[axis]) / along; in > entry.distance) {
            entry = {in, Vec3{0}};
            entry.normal[axis] = side;
        }
        exit = std::min(exit, (-side * half[axis] - ray.origin[axis]) / along);
    }
    if (entry.distance < 0 || entry.distance > exit) return {};
    return entry;
}

std::optional<Impact> hitSphere(float radius, const Ray& ray, float length) {
    const float nearest = -glm::dot(ray.origin, ray.direction);
    const float halfChordSquared = radius * radius - glm::dot(ray.at(nearest), ray.at(nearest));
    if (halfChordSquared < 0) return {};
    const float distance = nearest - std::sqrt(halfChordSquared);
    if (distance < 0 || distance > length) return {};
    return Impact{distance, ray.at(distance) / radius};
}

btVector3 lowest(btVector3 a, const btVector3& b) {
    a.setMin(b);
    return a;
}
btVector3 highest(btVector3 a, const btVector3& b) {
    a.setMax(b);
    return a;
}

/// The nearest triangle that a ray meets, as the library reports it.
struct NearestTriangle final : btTriangleRaycastCallback {
    using btTriangleRaycastCallback::btTriangleRaycastCallback;

    btScalar reportHit(const btVector3& normal, btScalar fraction, int, int) override {
        found = true;
        this->normal = normal;
        return fraction;
    }

    bool found = false;
    btVector3 normal{0, 0, 0};
};

std::optional<Impact> hitMesh(const btCollisionShape& shape, const Ray& ray, float length) {
    const btTransform from = Pose{ray.origin}.transform(), to = Pose{ray.at(length)}.transform();
    btCollisionWorld::ClosestRayResultCallback result{from.getOrigin(), to.getOrigin()};
    btCollisionObject holder;
    btCollisionWorld::rayTestSingle(from, to, &holder, &shape, btTransform::getIdentity(), result);
    if (!result.hasHit()) return {};
    return Impact{result.m_closestHitFraction * length, unit(fromBullet(result.m_hitNormalWorld))};
}

/// Tries a ray on a patch's triangles as the mesh's tree would: those whose bounds in the tree meet the ray,
/// in the tree's order, and the hit read as a search of the whole tree reads it. `low` and `high` bound the
/// ray.
std::optional<Impact> hitPatch(const btQuantizedBvh& tree, const Patch& patch, const btVector3& from,
                               const btVector3& to, const btVector3& low, const btVector3& high,
                               float length) {
    unsigned short quantizedLow[3], quantizedHigh[3];
    tree.quantizeWithClamp(quantizedLow, low, 0);
    tree.quantizeWithClamp(quantizedHigh, high, 1);

    // Most triangles are passed over on their quantized bounds alone, so the rest waits for one that is not.
    std::optional<NearestTriangle> nearest;
    btVector3 inverse;
    unsigned sign[3];
    btScalar reach = 0;
    for (const Patch::Triangle& triangle : patch.triangles) {
        if (!testQuantizedAabbAgainstQuantizedAabb(quantizedLow, quantizedHigh, triangle.low, triangle.high))
            continue;
        if (!nearest) {
            btVector3 direction = to - from;
            direction.safeNormalize();
            reach = direction.dot(to - from);
            for (int axis = 0; axis < 3; ++axis) {
                inverse[axis] = direction[axis] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / direction[axis];
                sign[axis] = inverse[axis] < 0;
            }
            nearest.emplace(from, to);
        }
        btScalar entry = 1;
        if (!btRayAabb2(from, inverse, sign, triangle.bounds, entry, 0, reach)) continue;
        btVector3 corners[3] = {triangle.corners[0], triangle.corners[1], triangle.corners[2]};
        nearest->processTriangle(corners, triangle.part, triangle.index);
    }
    if (!nearest || !nearest->found) return {};
    return Impact{nearest->m_hitFraction * length,
                  unit(fromBullet(btMatrix3x3::getIdentity() * nearest->normal))};
}

/// `offset` is where the first shape stands in the space of the second.
bool convexOverlap(const btConvexShape& first, const btTransform& offset, const btConvexShape& second) {
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = offset;
    input.m_transformB.setIdentity();
    btPointCollector result;
    btGjkPairDetector{&first, &second, &simplex, &depth}.getClosestPoints(input, result, nullptr);
    return result.m_hasResult && result.m_distance <= 0;
}

bool meshOverlap(const btConvexShape& convex, const btTransform& offset, const btConcaveShape& mesh) {
    struct Search final : btTriangleCallback {
        Search(const btConvexShape& convex, const btTransform& offset) : convex(convex), offset(offset) {}

        void processTriangle(btVector3* corners, int, int) override {
            found =
                found || convexOverlap(convex, offset, btTriangleShape{corners[0], corners[1], corners[2]});
        }

        const btConvexShape& convex;
        const btTransform& offset;
        bool found = false;
    } search{convex, offset};
    btVector3 low, high;
    convex.getAabb(offset, low, high);
    mesh.processAllTriangles(&search, low, high);
    return search.found;
}

/// The part of a box that lies near some bounds. The convex tests lose their precision on a very long one.
struct CroppedBox {
    CroppedBox(Vec3 half, btVector3 low, btVector3 high) {
        const Vec3 from = glm::clamp(fromBullet(low) - 1.0f, -half, half);
        const Vec3 to = glm::clamp(fromBullet(high) + 1.0f, -half, half);
        centre = (from + to) / 2.0f;
        shape.emplace(toBullet((to - from) / 2.0f));
        shape->setMargin(0);
    }

    Vec3 centre{};
    std::optional<btBoxShape> shape;
};

}  // namespace

Shape::Shape(Form form) : form_(std::move(form)) {
    const btVector3 size = toBullet(form_.size);
    if (form_.kind == Form::Kind::Sphere) {
        shape_ = std::make_unique<btSphereShape>(size.x());
        return;
    }
    if (form_.kind == Form::Kind::Box) {
        shape_ = std::make_unique<btBoxShape>(size);
        shape_->setMargin(std::min(Margin, size[size.minAxis()] / 2));
        return;
    }
    const auto prepared = service<PreparedMeshes>().of(form_.mesh);
    shared_ = prepared;
    if (form_.kind == Form::Kind::Triangles) {
        shape_ = std::make_unique<btScaledBvhTriangleMeshShape>(&prepared->tree(), size);
        keepsPatches_ = followsRays() && const_cast<btQuantizedBvh&>(tree()).isQuantized();
        return;
    }
    shape_ = std::make_unique<btConvexHullShape>(&prepared->hull()[0][0], prepared->hull().size());
    shape_->setMargin(Margin);
    shape_->setLocalScaling(size);
}

float Shape::volume() const {
    btVector3 low, high;
    shape_->getAabb(btTransform::getIdentity(), low, high);
    const btVector3 size = high - low;
    return size.x() * size.y() * size.z();
}

Vec3 Shape::faceNormal(int slot, int triangle) const {
    const auto& slots = form_.mesh->slots;
    if (slot < 0 || slot >= std::ssize(slots) || triangle < 0 || triangle >= std::ssize(slots[slot]) / 3)
        return Vec3{0};
    const auto corner = [&](int index) {
        return form_.mesh->vertices[slots[slot][3 * triangle + index]].position;
    };
    return unit(glm::cross(corner(1) - corner(0), corner(2) - corner(0)) / form_.size);
}

std::optional<Impact> Shape::castRay(const Pose& pose, const Ray& ray, float length) const {
    const Quat inward = glm::conjugate(pose.rotation);
    const Ray local{inward * (ray.origin - pose.position), inward * ray.direction};
    std::optional<Impact> impact;
    if (form_.kind == Form::Kind::Box) {
        impact = hitBox(form_.size, local, length);
    } else if (form_.kind == Form::Kind::Sphere) {
        impact = hitSphere(form_.size.x, local, length);
    } else if (followsRays()) {
        impact = hitMesh(*static_cast<btScaledBvhTriangleMeshShape&>(*shape_).getChildShape(), local, length);
    } else {
        impact = hitMesh(*shape_, local, length);
    }
    if (impact) impact->normal = pose.rotation * impact->normal;
    return impact;
}

std::optional<Impact> Shape::castRay(const Pose& pose, const Ray& ray, float length, Patch& patch) const {
    if (!keepsPatches()) return castRay(pose, ray, length);
    // A patch that holds nothing still covers a ray whose ends lie well within its reach of the ray that it
    // was found for: that one misses, without being taken into the mesh's space. Most of a road's meshes lie
    // clear of a wheel's ray that meets their bounds.
    const float near = (PatchReach - EmptyMargin) * (PatchReach - EmptyMargin);
    if (patch.filled && patch.triangles.empty() && patch.pose == pose &&
        glm::dot(ray.origin - patch.from, ray.origin - patch.from) < near &&
        glm::dot(ray.at(length) - patch.to, ray.at(length) - patch.to) < near)
        return {};
    const Quat inward = glm::conjugate(pose.rotation);
    const Ray local{inward * (ray.origin - pose.position), inward * ray.direction};
    // Taken into the mesh's space as the library takes a ray, so that the triangles see the same ends.
    static const btTransform toMesh = btTransform::getIdentity().inverse();
    const btVector3 from = toMesh * toBullet(local.origin);
    const btVector3 to = toMesh * toBullet(local.at(length));
    const btVector3 low = lowest(from, to), high = highest(from, to);
    if (!patch.covers(low, high)) {
        const btVector3 reach{PatchReach, PatchReach, PatchReach};
        fill(patch, low - reach, high + reach);
        patch.from = ray.origin;
        patch.to = ray.at(length);
        patch.pose = pose;
    }
    if (patch.triangles.empty()) return {};
    auto impact = hitPatch(tree(), patch, from, to, low, high, length);
    if (impact) impact->normal = pose.rotation * impact->normal;
    return impact;
}

void Shape::fill(Patch& patch, const btVector3& low, const btVector3& high) const {
    const btQuantizedBvh& tree = this->tree();
    unsigned short from[3], to[3];
    tree.quantizeWithClamp(from, low, 0);
    tree.quantizeWithClamp(to, high, 1);
    patch.triangles.clear();
    patch.low = low;
    patch.high = high;
    patch.filled = true;

    // Walked as the tree lies in memory, which is the order in which it would try the triangles on a ray. The
    // library only lends its nodes for writing.
    const Mesh& mesh = *form_.mesh;
    const auto& nodes = const_cast<btQuantizedBvh&>(tree).getQuantizedNodeArray();
    const int end = nodes[0].isLeafNode() ? 1 : nodes[0].getEscapeIndex();
    for (int slot = 0; slot < end;) {
        const btQuantizedBvhNode& node = nodes[slot];
        const bool meets =
            testQuantizedAabbAgainstQuantizedAabb(from, to, node.m_quantizedAabbMin, node.m_quantizedAabbMax);
        if (!node.isLeafNode()) {
            slot += meets ? 1 : node.getEscapeIndex();
            continue;
        }
        ++slot;
        if (!meets) continue;
        Patch::Triangle& triangle = patch.triangles.emplace_back();
        triangle.part = node.getPartId();
        triangle.index = node.getTriangleIndex();
        const auto& indices = mesh.slots[triangle.part];
        for (int corner = 0; corner < 3; ++corner)
            triangle.corners[corner] = toBullet(mesh.vertices[indices[3 * triangle.index + corner]].position);
        std::ranges::copy(node.m_quantizedAabbMin, triangle.low);
        std::ranges::copy(node.m_quantizedAabbMax, triangle.high);
        triangle.bounds[0] = tree.unQuantize(triangle.low);
        triangle.bounds[1] = tree.unQuantize(triangle.high);
    }
}

const btQuantizedBvh& Shape::tree() const {
    return *static_cast<btScaledBvhTriangleMeshShape&>(*shape_).getChildShape()->getOptimizedBvh();
}

bool Shape::overlaps(const Pose& pose, const Shape& other, const Pose& otherPose) const {
    if (!shape_->isConvex()) return other.shape_->isConvex() && other.overlaps(otherPose, *this, pose);
    const auto& convex = static_cast<const btConvexShape&>(*shape_);
    const btTransform offset = otherPose.transform().inverseTimes(pose.transform());
    if (other.form_.kind == Form::Kind::Box) {
        btVector3 low, high;
        convex.getAabb(offset, low, high);
        const CroppedBox cropped{other.form_.size, low, high};
        return convexOverlap(convex, Pose{-cropped.centre}.transform() * offset, *cropped.shape);
    }
    if (other.shape_->isConvex())
        return convexOverlap(convex, offset, static_cast<const btConvexShape&>(*other.shape_));
    return meshOverlap(convex, offset, static_cast<const btConcaveShape&>(*other.shape_));
}

std::optional<Impact> Shape::sweep(const Pose& end, Vec3 motion, const Shape& other,
                                   const Pose& otherPose) const {
    if (!shape_->isConvex()) return {};
    const Pose inward = otherPose.inverse();
    const btTransform from = (inward * Pose{end.position - motion, end.rotation}).transform();
    const btTransform to = (inward * end).transform();

    std::optional<CroppedBox> cropped;
    if (other.form_.kind == Form::Kind::Box) {
        btVector3 low, high;
        shape_->calculateTemporalAabb(from, to.getOrigin() - from.getOrigin(), {0, 0, 0}, 1, low, high);
        cropped.emplace(other.form_.size, low, high);
    }
    btCollisionWorld::ClosestConvexResultCallback result{from.getOrigin(), to.getOrigin()};
    btCollisionObject holder;
    btCollisionWorld::objectQuerySingle(static_cast<const btConvexShape*>(shape_.get()), from, to, &holder,
                                        cropped ? &*cropped->shape : other.shape_.get(),
                                        Pose{cropped ? cropped->centre : Vec3{0}}.transform(), result, 0);
    if (!result.hasHit()) return {};
    return Impact{result.m_closestHitFraction * glm::length(motion),
                  otherPose.rotation * fromBullet(result.m_hitNormalWorld)};
}

}  // namespace platform::physics
