#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/runtime/component.h"

namespace platform {

class TiledMesh;

/// The ground that agents may cross. It is baked piece by piece, as they come near.
class NavigationMesh final : public Component {
public:
    /// Ground and obstacles in world space, three corners a triangle, fronts as in `Mesh`.
    std::vector<Vec3> triangles;
    float clearance = 1;  ///< How far agents keep from edges and obstacles.

    NavigationMesh();
    ~NavigationMesh() override;

private:
    friend class NavigationAgent;

    void onEnable() override;
    void onDisable() override;
    TiledMesh& tiles();

    std::unique_ptr<TiledMesh> tiles_;
};

/// Finds the way over the scene's navigation mesh.
class NavigationAgent final : public Component {
public:
    float radius = 0.5f;
    float height = 2;
    float speed = 3.5f;
    float angularSpeed = 240;
    float stoppingDistance = 0;
    int avoidancePriority = 50;  ///< Of two that jostle, the one with the higher number gives way.
    bool movesObject = true;     ///< Off, it only advises through `desiredVelocity`.

    bool onMesh() const;
    void setDestination(Vec3 point);
    Vec3 desiredVelocity() const;

private:
    struct Footing {
        TiledMesh* mesh;
        Vec3 point;
    };

    void onEnable() override;
    void onDisable() override;
    void onFrame() override;

    std::optional<Footing> footing(Vec3 position) const;
    void plan();
    void walk();
    Vec3 pushFromOthers() const;

    std::optional<Vec3> destination_;
    std::vector<Vec3> corners_;  ///< What is left of the way, the next corner last.
    Vec3 plannedFor_{0};
    double plannedAt_ = 0;
};

}  // namespace platform
