#pragma once

#include <optional>

#include "platform/render/mesh.h"
#include "platform/runtime/component.h"

namespace platform {

namespace physics {
class Fixture;
class Neighbourhood;
}  // namespace physics

/// A shape that follows its object, scale included: part of the nearest body above it, or else of the ground.
/// Contacts reach its object and its body's object. Triggers also report frozen and tweened colliders and
/// other triggers, as long as one of the two has a body or has moved. Hiding or destroying it sends no end of
/// contact.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    float friction = 0.6f;
    float bounce = 0;

    bool isTrigger() const { return trigger_; }
    void setTrigger(bool trigger);
    /// Takes in a change of its size, centre or mesh. Moves and changes of scale need no telling.
    void reshape();

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onMoved() override;

    bool trigger_ = false;
    std::unique_ptr<physics::Fixture> fixture_;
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

/// The triangles of a mesh; as a trigger or part of a body, their convex hull.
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
    bool movables = true;  ///< Off, bodies that are not frozen are passed through.
};

/// The nearest collider along a ray.
std::optional<RayHit> castRay(const Ray& ray, float length, const RayFilter& filter = {});
/// A ray that is cast again and again from about the same place, as a wheel's is. It keeps the triangles of
/// the meshes near it, so that each cast tries only those, and finds what `castRay` would find.
class RepeatedRay {
public:
    RepeatedRay();
    RepeatedRay(RepeatedRay&&) noexcept;
    RepeatedRay& operator=(RepeatedRay&&) noexcept;
    ~RepeatedRay();

    std::optional<RayHit> cast(const Ray& ray, float length, const RayFilter& filter = {});

private:
    std::unique_ptr<physics::Neighbourhood> near_;
};

/// The most steps from the root of the solid colliders' search tree to one of them, which a ray cast or a
/// search for contacts may have to take.
int searchDepth();

}  // namespace platform
