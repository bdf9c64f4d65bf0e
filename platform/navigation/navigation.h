#pragma once

#include <vector>

#include "platform/runtime/component.h"

namespace platform {

/// The ground that agents may cross.
class NavigationMesh final : public Component {
public:
    /// Ground and obstacles in world space, three corners a triangle, fronts as in `Mesh`.
    std::vector<Vec3> triangles;
    float clearance = 1;  ///< How far agents keep from edges and obstacles.
};

/// Finds the way over the scene's navigation mesh.
class NavigationAgent final : public Component {
public:
    float radius = 0.5f;
    float height = 2;
    float speed = 3.5f;
    float angularSpeed = 240;
    float stoppingDistance = 0;
    int avoidancePriority = 50;
    bool movesObject = true;  ///< Off, it only advises through `desiredVelocity`.

    bool onMesh() const;
    void setDestination(Vec3 point);
    Vec3 desiredVelocity() const;
};

}  // namespace platform
