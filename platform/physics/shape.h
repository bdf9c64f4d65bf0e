#pragma once

#include <memory>
#include <optional>
#include <vector>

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

/// The triangles of a mesh about a place where a ray is cast again and again, as under a wheel: found once
/// for a stretch of the way, so that each cast tries only those instead of searching the whole mesh.
struct Patch {
    /// One of the mesh's triangles, with the bounds that its tree keeps for it.
    struct Triangle {
        btVector3 corners[3];
        btVector3 bounds[2];
        unsigned short low[3]{}, high[3]{};
        int part = 0;
        int index = 0;
    };

    /// Whether it holds every triangle that meets these bounds.
    bool covers(const btVector3& from, const btVector3& to) const {
        return filled && from.x() >= low.x() && from.y() >= low.y() && from.z() >= low.z() &&
               to.x() <= high.x() && to.y() <= high.y() && to.z() <= high.z();
    }

    bool filled = false;
    btVector3 low{0, 0, 0}, high{0, 0, 0};  ///< What it covers, in the shape's space.
    std::vector<Triangle> triangles;
    /// The ray that it was found for, in the world, and where the shape stood then.
    Vec3 from{0}, to{0};
    Pose pose;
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
    /// The same, for a ray that is cast again and again about the same place: a mesh keeps its triangles
    /// there in `patch`, which belongs to this shape alone.
    std::optional<Impact> castRay(const Pose& pose, const Ray& ray, float length, Patch& patch) const;
    bool overlaps(const Pose& pose, const Shape& other, const Pose& otherPose) const;
    /// Slides this shape by `motion` so that it arrives at `end`.
    std::optional<Impact> sweep(const Pose& end, Vec3 motion, const Shape& other,
                                const Pose& otherPose) const;

    /// Only the unscaled tree of a mesh follows a ray, and keeps patches; the scaled one tries every triangle
    /// within the ray's bounds.
    bool followsRays() const { return form_.kind == Form::Kind::Triangles && form_.size == Vec3{1}; }
    /// Which also has a tree whose bounds a patch can use.
    bool keepsPatches() const { return keepsPatches_; }

private:
    const btQuantizedBvh& tree() const;
    void fill(Patch& patch, const btVector3& low, const btVector3& high) const;

    Form form_;
    std::shared_ptr<void> shared_;
    std::unique_ptr<btCollisionShape> shape_;
    bool keepsPatches_ = false;
};

}  // namespace platform::physics
