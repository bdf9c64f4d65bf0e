/*
 * Samples one grid of heights and builds the land from it, so that what is drawn, what water
 * covers and what Terrain::at answers agree. addTerrain fills the grid first, then passes it to
 * addChunk for the facets, to flood, and through the Terrain to plantRim, which asks at for the
 * foot of each plant. Changing a grid after that would part the mesh from the answers. Uneven
 * ground takes its collider from the facets, level ground from a single box.
 */
#include "scenes/kit/terrain.h"

#include "platform/physics/collider.h"
#include "scenes/kit/nature.h"

namespace roadshow {

/// Heights at the crossings of lines that are close together inside and farther apart on the rim.
struct Terrain::Grid {
    // Both lists of lines ascend, which the search in Terrain::at needs. Heights run along x
    // first: with 32 columns, column 3 of row 2 is at 2 * 32 + 3 = 67.
    std::vector<float> xs, zs, heights;

    Vec3 point(std::size_t x, std::size_t z) const { return {xs[x], heights[z * xs.size() + x], zs[z]}; }
};

namespace {

constexpr float RimLines[] = {6, 20, 38, 60, 85, 112, 145};  ///< Distances beyond the drivable part.
constexpr float WallDistance = 5;
constexpr std::size_t ChunkCells = 8;

/// How far a point lies outside a rectangle about the origin.
float beyond(Vec2 point, Vec2 size) {
    return glm::length(glm::max(glm::abs(point) - size / 2.0f, 0.0f));
}

std::vector<float> gridLines(float size, float cell) {
    const int cells = std::max(1, static_cast<int>(std::ceil(size / cell)));
    std::vector<float> lines;
    for (int i = 0; i <= cells; ++i) lines.push_back(size * i / cells - size / 2);
    for (float distance : RimLines) lines.insert(lines.end(), {-size / 2 - distance, size / 2 + distance});
    std::ranges::sort(lines);
    return lines;
}

float heightOf(const TerrainPlan& plan, Vec2 point) {
    const float out = beyond(point, plan.size);
    const float peaks =
        0.25f + 0.85f * noise(point / 70.0f, plan.seed) + 0.3f * noise(point / 25.0f, plan.seed);
    // Both ramps are 0 within the plan's size, so hills leave the drivable ground alone. The
    // second ends at 135, short of the last rim line at 145, so the outermost points stand at full
    // height.
    const float rise =
        0.1f * glm::smoothstep(1.0f, 22.0f, out) + 0.9f * glm::smoothstep(15.0f, 135.0f, out) * peaks;
    return (plan.height ? plan.height(point) : 0) + plan.hills * rise;
}

Color colorOf(const TerrainPlan& plan, Vec3 point) {
    const Vec2 place{point.x, point.z};
    Color color = surfaceColor(plan.surface);
    if (plan.surface == Surface::Grass) {
        color = color.mixed(rgb(0x9fbf58), 0.7f * noise(place / 37.0f, plan.seed + 1));
        color = color.mixed(rgb(0x44915a), clamp01(point.y / 34));
    }
    if (plan.surface == Surface::Sand) color = color.mixed(rgb(0xd9915a), clamp01(point.y / 34));
    // All sand up to 1.25 above the water, as 5 - 1.25 * 3.2 = 1, then fading out by about 1.56.
    if (plan.waterLevel) color = color.mixed(palette::Sand, clamp01(5 - (point.y - *plan.waterLevel) * 3.2f));
    return color.shaded(0.95f + 0.1f * noise(place / 19.0f, plan.seed + 2));
}

/// The rock of a cliff's facet, in layers of paler, darker and warmer stone that run level along it, each
/// facet a little unlike its neighbours, as hewn stone is.
Color cliffRock(const TerrainPlan& plan, Vec3 middle) {
    const float layer = noise(Vec2{middle.y / 3.0f, (middle.x + middle.z) / 70.0f}, plan.seed + 3);
    const float facet = noise(Vec2{middle.x, middle.z} / 3.1f + middle.y, plan.seed + 4);
    return palette::Rock.mixed(rgb(0xb08a64), 0.5f * layer).shaded(0.72f + 0.32f * layer + 0.2f * facet);
}

void addFacet(Mesh& mesh, const TerrainPlan& plan, std::array<Vec3, 3> corners) {
    // The corners must be ordered so that this points up, since a facet facing down would pass for
    // a cliff below.
    const Vec3 normal = unit(glm::cross(corners[1] - corners[0], corners[2] - corners[0]));
    // Rock starts to show at a normal.y of 0.88, about 28 degrees of slope, and reaches its full
    // 0.9 share at 0.68, about 47 degrees.
    const float cliff = glm::smoothstep(0.12f, 0.32f, 1 - normal.y) * 0.9f;
    // A steep face is textured from the side, or its texture would be drawn out into streaks down it.
    const Vec2 across = glm::normalize(Vec2{-normal.z, normal.x} + Vec2{1e-4f, 0});
    const Color rock = cliffRock(plan, (corners[0] + corners[1] + corners[2]) / 3.0f);
    for (Vec3 corner : corners) {
        const Vec2 fromAbove{corner.x, corner.z}, fromSide{glm::dot(fromAbove, across), corner.y};
        mesh.slots[0].push_back(static_cast<std::uint32_t>(mesh.vertices.size()));
        mesh.vertices.push_back({.position = corner,
                                 .normal = normal,
                                 .uv = (normal.y < 0.75f ? fromSide : fromAbove) / surfaceTile(plan.surface),
                                 .color = colorOf(plan, corner).mixed(rock, cliff)});
    }
}

void addChunk(Object root, const TerrainPlan& plan, const Terrain::Grid& grid, std::size_t left,
              std::size_t near) {
    auto mesh = std::make_shared<Mesh>();
    mesh->slots.resize(1);
    for (std::size_t z = near; z < std::min(near + ChunkCells, grid.zs.size() - 1); ++z)
        for (std::size_t x = left; x < std::min(left + ChunkCells, grid.xs.size() - 1); ++x) {
            const Vec3 a = grid.point(x, z), c = grid.point(x + 1, z + 1);
            // Only level ground may have holes, because the box in addBounds still carries what
            // stands there, whereas uneven ground collides with these very facets. Both opposite
            // corners must be within the covered middle, so cells that straddle its edge are kept.
            if (!plan.height && beyond({a.x, a.z}, plan.covered) + beyond({c.x, c.z}, plan.covered) == 0)
                continue;
            // Both facets share the diagonal from a to c; Terrain::at splits cells the same way
            // and must change with this.
            addFacet(*mesh, plan, {a, grid.point(x, z + 1), c});
            addFacet(*mesh, plan, {a, c, grid.point(x + 1, z)});
        }
    if (!mesh->vertices.empty()) addSurface(root, plan.surface, mesh, plan.height ? Solid::Mesh : Solid::No);
}

void addBounds(Object root, const TerrainPlan& plan) {
    constexpr float Thick = 20, Tall = 300;
    // The walls' inner faces come out at WallDistance: for a size of 200, outer is 250 and middle
    // 115, so a wall 20 thick spans 105 to 125.
    const Vec2 outer = plan.size + 2 * (WallDistance + Thick), middle = (outer - Thick) / 2.0f;
    // One box is smoother to drive on than triangles, so level ground gets that.
    if (!plan.height)
        root.addChild("Ground")
            .setLayer(Layer::Ground)
            .add<BoxCollider>(Vec3{outer.x, 4, outer.y}, Vec3{0, -2, 0});
    const Object wall = root.addChild("Boundary");
    for (float side : {-1.0f, 1.0f}) {
        wall.add<BoxCollider>(Vec3{Thick, Tall, outer.y}, Vec3{side * middle.x, 0, 0}).friction = 0;
        wall.add<BoxCollider>(Vec3{outer.x, Tall, Thick}, Vec3{0, 0, side * middle.y}).friction = 0;
    }
}

Model rimGrowth(Surface surface, Dice& dice) {
    const int variant = dice.below(nature::Variants);
    if (surface == Surface::Snow) return nature::pine(variant, true);
    if (surface == Surface::Grass) return dice.chance(0.6f) ? nature::pine(variant) : nature::tree(variant);
    return surface == Surface::Sand && dice.chance(0.4f) ? nature::cactus(variant) : nature::boulder(variant);
}

/// A line of trees shows where the wall is, and more stand scattered up the slopes.
void plantRim(const Terrain& land, const TerrainPlan& plan) {
    Dice dice(static_cast<std::uint64_t>(plan.seed));
    const auto plant = [&](Vec2 place, float scale) {
        const Vec3 foot = land.at(place.x, place.y) - Vec3{0, 0.2f, 0};
        // The foot is already sunk by 0.2, so ground lower than 0.7 above the water stays bare.
        if (plan.waterLevel && foot.y < *plan.waterLevel + 0.5f) return;
        put(land.root, ghost(rimGrowth(plan.surface, dice)), {foot, dice.real(0, 360)}, scale);
    };
    for (int axis : {0, 1})
        for (float side : {-1.0f, 1.0f})
            for (float along = -plan.size[axis] / 2; along < plan.size[axis] / 2 + 8;
                 along += dice.real(11, 21)) {
                Vec2 place{along};
                place[1 - axis] = side * (plan.size[1 - axis] / 2 + WallDistance + dice.real(0.5f, 4));
                plant(place, dice.real(1, 1.5f));
                place[1 - axis] += side * dice.real(8, 70);
                if (dice.chance(0.6f)) plant(place * 1.05f, dice.real(1.3f, 2));
            }
}

/// An open sea reaches into the fog; other water only as far as the ground that lies under it.
void flood(Object root, const TerrainPlan& plan, const Terrain::Grid& grid) {
    constexpr float OpenSea = 340, Shore = 35;
    // With hills the rectangle starts inside out, so that the first point under water sets both
    // its ends, and it stays inside out if there is none. Without hills the swap makes it a real
    // one at once, 440 either way for a size of 200, which the grid is too small to widen.
    Vec2 low = plan.size / 2.0f + OpenSea, high = -low;
    if (plan.hills <= 0) std::swap(low, high);
    for (std::size_t z = 0; z < grid.zs.size(); ++z)
        for (std::size_t x = 0; x < grid.xs.size(); ++x)
            if (const Vec3 point = grid.point(x, z); point.y < *plan.waterLevel) {
                low = glm::min(low, Vec2{point.x, point.z} - Shore);
                high = glm::max(high, Vec2{point.x, point.z} + Shore);
            }
    if (low.x < high.x)
        addWater(root, {(low.x + high.x) / 2, *plan.waterLevel, (low.y + high.y) / 2}, high - low);
}

}  // namespace

HeightField rolling(float height, Vec2 levelMiddle, int seed) {
    // The copies let the field outlive this call. With a level middle of 80 by 60, the point
    // (73.5, 0) is 33.5 outside it, halfway up the ramp, and gets half the swell.
    return [=](Vec2 point) {
        const float share =
            levelMiddle == Vec2{0} ? 1 : glm::smoothstep(12.0f, 55.0f, beyond(point, levelMiddle));
        return height * share * noise(point / 55.0f, seed);
    };
}

Vec3 Terrain::at(float x, float z) const {
    if (!grid_) return {x, 0, z};
    // Leaving the first and last lines out of the search keeps the answer between 0 and the last
    // cell, even for a value off the grid; the clamps below then give it the height of the edge.
    const auto cellOf = [](const std::vector<float>& lines, float value) {
        return static_cast<std::size_t>(std::upper_bound(lines.begin() + 1, lines.end() - 1, value) -
                                        lines.begin() - 1);
    };
    const std::size_t column = cellOf(grid_->xs, x), row = cellOf(grid_->zs, z);
    const Vec3 a = grid_->point(column, row), c = grid_->point(column + 1, row + 1);
    const float u = clamp01((x - a.x) / (c.x - a.x)), v = clamp01((z - a.z) / (c.z - a.z));
    // Picks the third corner of the facet that holds the point. With u 0.75, v 0.25 and heights a
    // 0, b 4, c 6, the next line gives 0 + 4 * 0.75 + 2 * 0.25 = 3.5.
    const Vec3 b = u > v ? grid_->point(column + 1, row) : grid_->point(column, row + 1);
    return {x, a.y + (b.y - a.y) * std::max(u, v) + (c.y - b.y) * std::min(u, v), z};
}

Terrain addTerrain(Object parent, const TerrainPlan& plan) {
    auto grid = std::make_shared<Terrain::Grid>();
    grid->xs = gridLines(plan.size.x, plan.cell);
    grid->zs = gridLines(plan.size.y, plan.cell);
    // z must be the outer loop, to match the index in Grid::point.
    for (float z : grid->zs)
        for (float x : grid->xs) grid->heights.push_back(heightOf(plan, {x, z}));

    const Terrain land{parent.addChild("Terrain", plan.origin), grid};
    for (std::size_t z = 0; z + 1 < grid->zs.size(); z += ChunkCells)
        for (std::size_t x = 0; x + 1 < grid->xs.size(); x += ChunkCells)
            addChunk(land.root, plan, *grid, x, z);
    addBounds(land.root, plan);
    if (plan.wooded && plan.hills > 0) plantRim(land, plan);
    if (plan.waterLevel) flood(land.root, plan, *grid);
    return land;
}

}  // namespace roadshow
