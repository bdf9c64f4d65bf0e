/*
 * Lays a grid of ground cells over the land along a road and tells how high that ground is. The
 * constructor picks the tiles that come near the road, and addTile() gives them a drawn mesh, a
 * collider for the part near the road and a fence around that part. Heights come from corner(),
 * which works out a grid corner once and keeps it in corners_, so neighbouring tiles, the fence
 * and later calls to ground() agree on one surface.
 */
#include "scenes/kit/roadside.h"

#include <set>

#include "platform/physics/collider.h"
#include "scenes/kit/surfaces.h"

namespace roadshow {

using platform::MeshCollider;

namespace {

constexpr float CellSize = 16;
constexpr int TileCells = 6;
constexpr float TileSize = CellSize * TileCells;
constexpr float FenceHeight = 40;

/// 0 to 1, with crests a few hundred metres apart.
float swell(Vec3 at) {
    const Vec2 plan{at.x, at.z};
    return 0.8f * noise(plan / 130.0f) + 0.2f * noise(plan / 45.0f, 1);
}

}  // namespace

Roadside::Roadside(const Road& road, RoadsideStyle style) : road_(road), style_(std::move(style)) {
    constexpr int Span = static_cast<int>(Reach / TileSize) + 1;
    std::set<std::pair<int, int>> tiles;
    for (Vec3 point : road.curve().points(TileSize / 2)) {
        const glm::ivec3 home{glm::floor(point / TileSize)};
        for (int x = home.x - Span; x <= home.x + Span; ++x)
            for (int z = home.z - Span; z <= home.z + Span; ++z) {
                // The clamp finds the point of the tile nearest to the road point, so a tile
                // counts as soon as its edge is within Reach, even if its middle is not.
                const Vec3 low = Vec3{x, 0, z} * TileSize;
                if (glm::distance(glm::clamp(flat(point), low, low + TileSize), flat(point)) < Reach)
                    tiles.emplace(x, z);
            }
    }
    for (const auto& [x, z] : tiles) addTile(x * TileCells, z * TileCells);
}

// The key is unique for negative z too, as z merely borrows from the upper half. The map keeps its
// entries in place as it grows, so a returned reference survives later calls, which addTile()
// relies on.
const GroundPoint& Roadside::corner(int x, int z) const {
    const auto [entry, isNew] = corners_.try_emplace((std::int64_t{x} << 32) + z);
    GroundPoint& point = entry->second;
    if (!isNew) return point;

    const Vec3 plan = Vec3{x, 0, z} * CellSize;
    const Curve::Nearest nearest = road_.curve().nearest(plan);
    point = {nearest, plan, road_.curve().point(nearest.distance).y};

    // Every corner of a cell that the road crosses must keep to the road's height, or the cell would cover
    // it.
    const float beyond = point.gap - road_.halfWidth() - CellSize * 1.25f;
    const float level = point.roadHeight - Road::Embankment;
    // For a road 12 wide, beyond is 0 at a gap of 27; hills have half their height at 97 and their
    // full height from 167.
    point.position.y = level + style_.hills * swell(plan) * glm::smoothstep(0.0f, 140.0f, beyond);
    if (style_.reshape)
        point.position.y = std::lerp(level, style_.reshape(point), glm::smoothstep(0.0f, CellSize, beyond));
    return point;
}

bool Roadside::roamable(int x, int z) const {
    return std::min({corner(x, z).gap, corner(x + 1, z).gap, corner(x, z + 1).gap,
                     corner(x + 1, z + 1).gap}) < style_.roam;
}

void Roadside::addTile(int firstX, int firstZ) const {
    MeshBuilder ground, floor, fence;
    ground.tiled(12);
    Dice mottle{static_cast<std::uint64_t>(firstX * 7919 + firstZ)};
    for (int x = firstX; x < firstX + TileCells; ++x) {
        for (int z = firstZ; z < firstZ + TileCells; ++z) {
            if (corner(x, z).gap > Reach) continue;
            const Vec3 a = corner(x, z).position, b = corner(x, z + 1).position;
            const Vec3 c = corner(x + 1, z + 1).position, d = corner(x + 1, z).position;
            for (const auto& [owner, second, third] :
                 {std::tuple{&corner(x, z + 1), c, a}, std::tuple{&corner(x + 1, z), a, c}}) {
                // Each half of the cell takes its gap and road height from the corner that the
                // other half does not touch; position and steepness are its own. A slope of 45
                // degrees gives a steepness of 1 - 0.71 = 0.29.
                GroundPoint middle = *owner;
                middle.position = (owner->position + second + third) / 3.0f;
                middle.steepness = 1 - unit(glm::cross(second - owner->position, third - owner->position)).y;
                const GroundLook look = style_.look ? style_.look(middle) : GroundLook{};
                ground.slot(look.material)
                    .color(look.color.shaded(mottle.real(0.95f, 1)))
                    .triangle(owner->position, second, third);
            }
            if (!roamable(x, z)) continue;
            floor.triangle(a, b, c).triangle(a, c, d);
            addFence(fence, x, z);
        }
    }

    const MeshRef surface = ground.build();
    if (surface->vertices.empty()) return;
    const Object tile = addScenery(road_.object(), surface, {}, {.castsShadow = false});
    tile.setLayer(Layer::Ground).get<MeshRenderer>().materials = style_.materials;
    if (const MeshRef mesh = floor.build(); !mesh->vertices.empty()) tile.add<MeshCollider>(mesh);
    if (const MeshRef mesh = fence.build(); !mesh->vertices.empty())
        road_.object().addChild("Fence").add<MeshCollider>(mesh).friction = 0;
}

// Walls stand only where the neighbouring cell is not roamable, and start 1 below the ground. The
// corners are listed so that each wall faces into its cell.
void Roadside::addFence(MeshBuilder& fence, int x, int z) const {
    const auto addSide = [&](const GroundPoint& from, const GroundPoint& to) {
        const Vec3 up = AxisY * FenceHeight;
        fence.quad(from.position - AxisY, from.position + up, to.position + up, to.position - AxisY);
    };
    if (!roamable(x, z + 1)) addSide(corner(x, z + 1), corner(x + 1, z + 1));
    if (!roamable(x + 1, z)) addSide(corner(x + 1, z + 1), corner(x + 1, z));
    if (!roamable(x, z - 1)) addSide(corner(x + 1, z), corner(x, z));
    if (!roamable(x - 1, z)) addSide(corner(x, z), corner(x, z + 1));
}

// Follows the two triangles that addTile() draws, split along the diagonal from first to last, so
// that things stand on the visible surface. For heights 0, 4 and 8, a quarter along x and three
// quarters along z: 0 + 4 * 0.75 + 4 * 0.25 = 4.
Vec3 Roadside::ground(Vec3 point) const {
    const glm::ivec3 cell{glm::floor(point / CellSize)};
    const Vec3 within = point / CellSize - Vec3{cell};
    const float first = corner(cell.x, cell.z).position.y, last = corner(cell.x + 1, cell.z + 1).position.y;
    const float middle =
        (within.z > within.x ? corner(cell.x, cell.z + 1) : corner(cell.x + 1, cell.z)).position.y;
    const auto [less, more] = std::minmax(within.x, within.z);
    return {point.x, first + (middle - first) * more + (last - middle) * less, point.z};
}

Spot Roadside::beside(float distance, float offset) const {
    const Spot spot = road_.curve().spot(distance, offset);
    return {ground(spot.position), spot.yaw + (offset > 0 ? -90 : 90)};
}

bool Roadside::clearOfRoad(Vec3 point, float radius) const {
    return road_.curve().nearest(point).gap > road_.halfWidth() + Road::VergeWidth / 2 + radius;
}

}  // namespace roadshow
