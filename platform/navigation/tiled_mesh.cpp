/*
 * Bakes walkable ground with Recast one tile at a time and answers questions about it with Detour.
 * The constructor only sorts triangles into `unbaked_` by the tiles they touch. `locate` bakes the
 * tiles around a point before it looks for ground there, and `findWay` bakes a few more when a
 * search stops short. A baked tile leaves `unbaked_` for good and its polygons join `mesh_`, which
 * `query_` reads. Questions therefore change the object, and their answers can improve as more
 * tiles are baked.
 */
#include "platform/navigation/tiled_mesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <array>
#include <span>

#include "platform/runtime/log.h"

namespace platform {
namespace {

// At a clearance of 1 a cell is 0.5 m, so a tile is 24 m wide and its border 4 m.
constexpr int TileCells = 48;
constexpr int BorderCells = 8;  // Seen beyond a tile's edge, so that neighbours agree where they meet.
constexpr float CellHeight = 0.1f;
// That is 2 m of headroom and, below, a step of 0.6 m.
constexpr int Headroom = 20;  // In cell heights, like the next.
constexpr int HighestStep = 6;
constexpr float SteepestSlope = 40;
constexpr int PolygonsPerTile = 256;
constexpr int LongestWay = 256;  // In polygons.
constexpr int TilesPerSearch = 4;
// Half extents of the search box. A destination may lie much further off the ground than an agent
// may stand, above all in height.
constexpr Vec3 StandingReach{4, 4, 4};
constexpr Vec3 DestinationReach{10, 20, 10};

// Recast's objects must go back through its own free functions, not `delete`.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// The polygons of one tile and the heights within them.
struct Surface {
    Owned<rcPolyMesh> polygons{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> detail{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

// Turns triangles into cells, cells into regions and their outlines, and those into polygons.
// `corners` must not be empty, since its first element is read.
bool traceSurface(std::span<const Vec3> corners, Vec3 low, Vec3 high, float cell, float clearance,
                  Surface& surface) {
    const int count = static_cast<int>(corners.size() / 3);
    std::vector<unsigned char> areas;
    for (std::size_t first = 0; first < corners.size(); first += 3) {
        const Vec3 normal =
            unit(glm::cross(corners[first + 1] - corners[first], corners[first + 2] - corners[first]));
        // The cosine of 40 degrees is about 0.77. Steeper faces, those that face down and
        // triangles without area become unwalkable, but they are still rasterized and so act as
        // obstacles.
        areas.push_back(normal.y > std::cos(glm::radians(SteepestSlope)) ? RC_WALKABLE_AREA : RC_NULL_AREA);
    }

    constexpr int Side = TileCells + 2 * BorderCells;
    rcContext context{false};
    const Owned<rcHeightfield> solid{rcAllocHeightfield(), rcFreeHeightField};
    const Owned<rcCompactHeightfield> open{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    const Owned<rcContourSet> outlines{rcAllocContourSet(), rcFreeContourSet};
    // Each stage reads what the one before it made, and the chain stops at the first failure.
    // Erosion comes before the border is cut off, so an obstacle just outside the tile still keeps
    // agents away inside it. It takes two cells at most, as a cell is never less than half the
    // clearance, which stays well within the border of eight.
    return rcCreateHeightfield(&context, *solid, Side, Side, &low.x, &high.x, cell, CellHeight) &&
           rcRasterizeTriangles(&context, &corners.front().x, areas.data(), count, *solid, 1) &&
           rcBuildCompactHeightfield(&context, Headroom, HighestStep, *solid, *open) &&
           rcErodeWalkableArea(&context, static_cast<int>(std::ceil(clearance / cell)), *open) &&
           rcBuildRegionsMonotone(&context, *open, BorderCells, 4, 400) &&
           rcBuildContours(&context, *open, 1.3f, 0, *outlines) &&
           rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *surface.polygons) &&
           rcBuildPolyMeshDetail(&context, *surface.polygons, *open, 8 * cell, 2 * CellHeight,
                                 *surface.detail);
}

bool addTile(dtNavMesh& mesh, std::pair<int, int> tile, const Surface& surface) {
    const rcPolyMesh& polygons = *surface.polygons;
    // A tile without walkable ground is a valid result, not a failed bake.
    if (polygons.npolys == 0) return true;
    // The default query filter passes only polygons that have some flag set; at 0 they would never
    // be found.
    std::fill_n(polygons.flags, polygons.npolys, 1);

    dtNavMeshCreateParams params{.verts = polygons.verts,
                                 .vertCount = polygons.nverts,
                                 .polys = polygons.polys,
                                 .polyFlags = polygons.flags,
                                 .polyAreas = polygons.areas,
                                 .polyCount = polygons.npolys,
                                 .nvp = polygons.nvp,
                                 .detailMeshes = surface.detail->meshes,
                                 .detailVerts = surface.detail->verts,
                                 .detailVertsCount = surface.detail->nverts,
                                 .detailTris = surface.detail->tris,
                                 .detailTriCount = surface.detail->ntris,
                                 .tileX = tile.first,
                                 .tileY = tile.second,
                                 .walkableHeight = Headroom * CellHeight,
                                 .walkableClimb = HighestStep * CellHeight,
                                 .cs = polygons.cs,
                                 .ch = polygons.ch};
    // These are the bounds from the polygon mesh, which Recast has already shrunk by the border.
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return false;
    // With this flag the mesh owns the data and frees it later, but only if the call succeeds.
    // After a failure it is still ours to free.
    if (dtStatusSucceed(mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) return true;
    dtFree(data);
    return false;
}

}  // namespace

struct TiledMesh::Place {
    dtPolyRef polygon = 0;  ///< 0 if there is no ground near.
    Vec3 point{0};
};

TiledMesh::TiledMesh(std::vector<Vec3> triangles, float clearance)
    : triangles_(std::move(triangles)),
      clearance_(clearance),
      cell_(std::max(clearance / 2, 0.25f)),
      mesh_(std::make_unique<dtNavMesh>()),
      query_(std::make_unique<dtNavMeshQuery>()) {
    // A triangle is listed under every tile whose border it may reach, not just those it lies in,
    // so a bake has all it needs in its own list.
    const Vec3 border{BorderCells * cell_};
    for (std::size_t first = 0; first + 2 < triangles_.size(); first += 3) {
        const Vec3 a = triangles_[first], b = triangles_[first + 1], c = triangles_[first + 2];
        for (Tile tile :
             tilesOver(glm::min(a, glm::min(b, c)) - border, glm::max(a, glm::max(b, c)) + border))
            unbaked_[tile].push_back(first);
    }

    // A polygon's handle has 22 bits for its tile and its place in the tile.
    constexpr int MostTiles = (1 << 22) / PolygonsPerTile;
    // Room for each tile that some triangle touches, as a slot is taken only by baking. The least
    // is 1, for a mesh without triangles, and the most 16384.
    const dtNavMeshParams params{.tileWidth = TileCells * cell_,
                                 .tileHeight = TileCells * cell_,
                                 .maxTiles = std::clamp(static_cast<int>(unbaked_.size()), 1, MostTiles),
                                 .maxPolys = PolygonsPerTile};
    mesh_->init(&params);
    query_->init(mesh_.get(), 1024);
}

TiledMesh::~TiledMesh() = default;

std::optional<Vec3> TiledMesh::nearest(Vec3 point) {
    // Not const, because it may bake the tiles around the point first.
    const Place place = locate(point, StandingReach);
    if (!place.polygon) return std::nullopt;
    return place.point - AxisY * CellHeight;  // Baking rounds heights up.
}

std::vector<Vec3> TiledMesh::findWay(Vec3 from, Vec3 to) {
    const Place start = locate(from, StandingReach);
    // Baking for this second point leaves the first handle valid, as tiles are only ever added.
    const Place end = locate(to, DestinationReach);
    if (!start.polygon) return {};
    if (!end.polygon) return {to};

    const dtQueryFilter filter;
    std::array<dtPolyRef, LongestWay> polygons{};
    int count = 0;
    // When the end is out of reach the search returns the way to the polygon nearest to it, which
    // may only mean that a tile between is not baked yet. Up to four more are baked, with a new
    // search after each. They stay baked, so the next call starts from there and a long way grows
    // over several plans.
    for (int baked = 0;; ++baked) {
        query_->findPath(start.polygon, end.polygon, &start.point.x, &end.point.x, &filter, polygons.data(),
                         &count, LongestWay);
        if (count == 0) return {};
        if (polygons[count - 1] == end.polygon || unbaked_.empty() || baked == TilesPerSearch) break;
        bakeNearest(from, to);
    }

    // The polygons found are not always those of the shortest way, which would put a kink in a clear line.
    dtRaycastHit hit{};
    query_->raycast(start.polygon, &start.point.x, &end.point.x, &filter, 0, &hit);
    // Detour reports a hit beyond 1 when the ray meets no wall before its end, so the way is one
    // straight line.
    if (hit.t >= 1) return {end.point};

    std::vector<Vec3> corners(LongestWay);
    int cornerCount = 0;
    // Writes the corners as packed floats straight into the vector. If the polygons stop short of
    // the end, the last corner is moved to the nearest point on the last of them.
    query_->findStraightPath(&start.point.x, &end.point.x, polygons.data(), count, &corners.front().x,
                             nullptr, nullptr, &cornerCount, LongestWay);
    if (cornerCount == 0) return {};
    // The first corner is the start itself, which callers do not want.
    return {corners.begin() + 1, corners.begin() + cornerCount};
}

TiledMesh::Tile TiledMesh::tileAt(Vec3 point) const {
    // Floor, not truncation, keeps tiles the same size across zero: with 24 m tiles, x = -1 is in
    // tile -1. The second index runs along z.
    const glm::ivec3 tile{glm::floor(point / (TileCells * cell_))};
    return {tile.x, tile.z};
}

std::vector<TiledMesh::Tile> TiledMesh::tilesOver(Vec3 low, Vec3 high) const {
    const Tile first = tileAt(low), last = tileAt(high);
    std::vector<Tile> tiles;
    for (int x = first.first; x <= last.first; ++x)
        for (int z = first.second; z <= last.second; ++z) tiles.emplace_back(x, z);
    return tiles;
}

TiledMesh::Place TiledMesh::locate(Vec3 point, Vec3 reach) {
    // Without this, ground that is not baked yet would pass for no ground at all.
    for (Tile tile : tilesOver(point - reach, point + reach)) bake(tile);
    const dtQueryFilter filter;
    Place place;
    query_->findNearestPoly(&point.x, &reach.x, &filter, &place.polygon, &place.point.x);
    return place;
}

/// Bakes the tile that a way between two points could cross with the shortest detour.
void TiledMesh::bakeNearest(Vec3 from, Vec3 to) {
    // The length of the way from one point to the tile's centre and on to the other, all on the
    // level.
    const auto detour = [&](const auto& entry) {
        const Vec3 centre =
            Vec3{entry.first.first + 0.5f, 0, entry.first.second + 0.5f} * (TileCells * cell_);
        return glm::distance(flat(from), centre) + glm::distance(centre, flat(to));
    };
    // `unbaked_` must not be empty here; `findWay` checks that before the call.
    bake(std::ranges::min_element(unbaked_, {}, detour)->first);
}

void TiledMesh::bake(Tile tile) {
    // Taking the entry out first means a tile is tried only once, even if it fails. Tiles without
    // triangles have no entry and end here; a listed one has at least one triangle, so `corners`
    // is never empty below.
    const auto pending = unbaked_.extract(tile);
    if (!pending) return;

    std::vector<Vec3> corners;
    for (std::size_t first : pending.mapped())
        corners.insert(corners.end(), &triangles_[first], &triangles_[first] + 3);
    const auto [lowest, highest] = std::ranges::minmax(corners, {}, [](Vec3 corner) { return corner.y; });

    // The box includes the border: with 0.5 m cells, tile 0 covers 0 to 24 m and its box runs from
    // -4 to 28.
    Vec3 low = Vec3{tile.first * TileCells - BorderCells, 0, tile.second * TileCells - BorderCells} * cell_;
    Vec3 high = low + Vec3{(TileCells + 2 * BorderCells) * cell_};
    // A metre to spare at each end gives even perfectly flat ground a box with some height.
    low.y = lowest.y - 1;
    high.y = highest.y + 1;

    Surface surface;
    if (!traceSurface(corners, low, high, cell_, clearance_, surface) || !addTile(*mesh_, tile, surface))
        logWarning("The navigation mesh has a hole at {:.0f}, {:.0f}: its tile did not bake", low.x, low.z);
}

}  // namespace platform
