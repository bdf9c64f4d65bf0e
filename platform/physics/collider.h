#pragma once

#include <optional>

#include "platform/render/mesh.h"
#include "platform/runtime/component.h"

namespace platform {

/// A shape that follows its object, scale included: part of the nearest body above it, or else of the ground.
/// Contacts reach its object and its body's object. Triggers also report frozen and tweened colliders and
/// other triggers, as long as one of the two has a body or has moved. Hiding or destroying it sends no end of
/// contact.
class Collider : public Component {
public:
    float friction = 0.6f;
    float bounce = 0;

    bool isTrigger() const;
    void setTrigger(bool trigger);
};

class BoxCollider final : public Collider {
public:
    BoxCollider() = default;
    explicit BoxCollider(Vec3 size, Vec3 centre = Vec3{0}) : size(size), centre(centre) {}

    Vec3 size{1};
    Vec3 centre{0};
};

class SphereCollider final : public Collider {
public:
    SphereCollider() = default;
    explicit SphereCollider(float radius, Vec3 centre = Vec3{0}) : radius(radius), centre(centre) {}

    float radius = 0.5f;
    Vec3 centre{0};
};

/// The triangles of a mesh; as part of a body, their convex hull.
class MeshCollider final : public Collider {
public:
    MeshCollider() = default;
    explicit MeshCollider(MeshRef mesh) : mesh(std::move(mesh)) {}

    MeshRef mesh;
};

struct RayHit {
    Object object;  ///< The collider's.
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

struct RayFilter {
    Layers layers = AllLayers;
    Object ignoring;  ///< This object and its descendants are passed through.
    bool triggers = false;
};

/// The nearest collider along a ray.
std::optional<RayHit> castRay(const Ray& ray, float length, const RayFilter& filter = {});

}  // namespace platform
