#pragma once

#include <memory>
#include <optional>

#include "platform/physics/bullet.h"
#include "platform/render/mesh.h"

namespace platform::physics {

/// What a collider measures in the world, its object's scale included.
struct Form {
    enum class Kind { Box, Sphere, Triangles, Hull };

    Kind kind = Kind::Box;
    Vec3 size{0};  ///< Half the extents of a box or a sphere; the scale of a mesh.
    MeshRef mesh;

    bool matches(const Form& other) const {
        return kind == other.kind && mesh == other.mesh && alike(size, other.size);
    }
};

/// Where a ray or a moving shape first meets a shape.
struct Impact {
    float distance = 0;
    Vec3 normal{0};
};

/// A form made ready for collision tests. The search tree of a mesh is built once and shared.
class Shape {
public:
    explicit Shape(Form form);

    const Form& form() const { return form_; }
    btCollisionShape& bullet() const { return *shape_; }
    float volume() const;  ///< Of its bounds.
    /// The front of one of a mesh's triangles, in the shape's space.
    Vec3 faceNormal(int slot, int triangle) const;

    /// A ray that begins inside a box or a sphere does not hit it.
    std::optional<Impact> castRay(const Pose& pose, const Ray& ray, float length) const;
    bool overlaps(const Pose& pose, const Shape& other, const Pose& otherPose) const;
    /// Slides this shape by `motion` so that it arrives at `end`.
    std::optional<Impact> sweep(const Pose& end, Vec3 motion, const Shape& other,
                                const Pose& otherPose) const;

private:
    Form form_;
    std::shared_ptr<void> shared_;
    std::unique_ptr<btCollisionShape> shape_;
};

}  // namespace platform::physics
