#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/math/math.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace platform {

/// Walkable ground in square tiles, each baked when a question first touches it. A road of several kilometres
/// thus costs nothing at load and a fraction of a millisecond now and then.
class TiledMesh {
public:
    TiledMesh(std::vector<Vec3> triangles, float clearance);
    ~TiledMesh();

    /// The walkable point nearest to a point, if there is one within a few metres.
    std::optional<Vec3> nearest(Vec3 point);
    /// The corners of the way after `from`. If `to` cannot be reached it ends as near as it gets.
    std::vector<Vec3> findWay(Vec3 from, Vec3 to);

private:
    using Tile = std::pair<int, int>;
    struct Place;

    Tile tileAt(Vec3 point) const;
    std::vector<Tile> tilesOver(Vec3 low, Vec3 high) const;
    Place locate(Vec3 point, Vec3 reach);
    void bakeNearest(Vec3 from, Vec3 to);
    void bake(Tile tile);

    std::vector<Vec3> triangles_;
    float clearance_;
    float cell_;
    std::map<Tile, std::vector<std::size_t>>
        unbaked_;  ///< The first corners of the triangles that touch each.
    std::unique_ptr<dtNavMesh> mesh_;
    std::unique_ptr<dtNavMeshQuery> query_;
};

}  // namespace platform
