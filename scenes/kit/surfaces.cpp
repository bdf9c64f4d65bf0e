/*
 * Paints small repeating textures out of hashed noise and covers the ground with meshes that wear
 * them. Apart from water's, the textures are mere shades of grey, and the hue comes from the
 * vertex colour that surfaceBuilder() sets. A mesh from surfaceBuilder() therefore belongs with
 * the material of the same surface, and addPatch() and addTrail() pair them through addSurface().
 * Lines for strips can be prepared with shifted() and roundCorners(), which take a line whose
 * first and last points are equal for a closed loop.
 */
#include "scenes/kit/surfaces.h"

#include "scenes/kit/model.h"

namespace roadshow {

using platform::makeMaterial;

namespace {

// Has to be a multiple of the pebble grid's 8 and of the slab counts, 4 and 2, for the pattern to
// meet itself at the edges.
constexpr int TextureSide = 64;

struct Finish {
    Color color;
    float tile{};
    float mottle{};  ///< Strength of the broad blotches.
    float grain{};   ///< Strength of the fine speckle.
    int slabs = 0;
    float stones = 0;  ///< How many pebbles (clumps on grass; stains and chips on concrete), against dirt's.
};

// Indexed by the value of Surface, so the rows have to keep the order of that enum. Values left
// off at the end of a row are 0, which means no slabs or no stones.
constexpr Finish Finishes[] = {
    {palette::Grass, 9, 0.14f, 0.09f, 0, 0.7f},
    {palette::Sand.shaded(0.91f), 9, 0.13f, 0.07f, 0, 0.8f},
    {palette::Snow.shaded(0.9f), 12, 0.08f, 0.03f},
    {palette::Asphalt, 6, 0.05f, 0.09f},
    {palette::Dirt, 7, 0.13f, 0.09f, 0, 1},
    {palette::Rock, 10, 0.22f, 0.1f, 0, 0.6f},
    {palette::Paving, 4, 0.02f, 0.03f, 4},
    {palette::Concrete.shaded(0.92f), 8, 0.1f, 0.05f, 2, 0.3f},
    {palette::Water.shaded(1.2f), 22, 0, 0},
};

const Finish& finishOf(Surface surface) {
    return Finishes[static_cast<int>(surface)];
}

float hash(int x, int y, int seed) {
    auto bits = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                static_cast<std::uint32_t>(seed) * 2246822519u;
    bits = (bits ^ bits >> 13) * 1274126177u;
    return static_cast<float>((bits ^ bits >> 16) & 0xffff) / 0xffff;
}

Color texel(Surface surface, int x, int y) {
    const Finish& finish = finishOf(surface);
    const auto octave = [&](int cells) {
        // With the period equal to the number of cells, the last cell ends on the first one's
        // corners and the texture repeats without a seam.
        return noise(Vec2{x, y} * static_cast<float>(cells) / float{TextureSide}, cells, cells);
    };
    if (surface == Surface::Water) {
        // Peaks where the noise is 0.7, the middle of its range of 0 to 1.4, and the sixth power
        // below thins that to a line: at 0.8 the crest is 0.8, which mixes in 0.26 * 0.8 = 0.21 of
        // white.
        const float crest = 1 - std::abs(octave(6) + 0.4f * octave(12) - 0.7f) * 2;
        return Color{0.62f, 0.78f, 0.84f}.mixed(colors::White, std::pow(clamp01(crest), 6.0f) * 0.8f);
    }
    float light = 1 - finish.mottle * (octave(4) + octave(9)) / 2 - finish.grain * hash(x, y, 1);
    if (finish.slabs) {
        const int side = TextureSide / finish.slabs;
        light -= x % side == 0 || y % side == 0 ? 0.11f : 0.05f * hash(x / side, y / side, 2);
    }
    // Pebbles: on a coarse grid, some cells hold a small round stone, dark or pale, a little off its middle.
    constexpr int Cell = 8;
    if (finish.stones > 0 && hash(x / Cell, y / Cell, 3) < finish.stones * 0.45f) {
        // Between 2 and 6 texels into the cell. With a radius of at most 2.5 a stone hardly leaves
        // its cell, so a texel need look at its own cell alone.
        const Vec2 middle = Vec2{x / Cell, y / Cell} * float{Cell} + 2.0f +
                            Vec2{hash(x / Cell, y / Cell, 4), hash(x / Cell, y / Cell, 5)} * (Cell - 4.0f);
        const float radius = 1.1f + 1.4f * hash(x / Cell, y / Cell, 6);
        const float inside = clamp01(radius - glm::distance(Vec2{x, y} + 0.5f, middle));
        const float pale = hash(x / Cell, y / Cell, 7) < 0.5f ? 0.16f : -0.2f;
        light += inside * pale;
    }
    return colors::White.shaded(light);
}

/// Slides the ripples across the water.
class Current final : public Component {
public:
    explicit Current(MaterialRef water) : water_(std::move(water)) {}

private:
    void onFrame() override {
        // The fraction keeps the offset small without a visible jump, because the texture repeats.
        water_->textureOffset = glm::fract(water_->textureOffset + Vec2{0.02f, 0.012f} * time::frame());
    }

    MaterialRef water_;
};

}  // namespace

// A period of 0 means no repeat. With a period, points must not be negative, since the remainder
// of a negative cell does not wrap round.
float noise(Vec2 point, int seed, int period) {
    const Vec2 cell = glm::floor(point), share = glm::smoothstep(Vec2{0}, Vec2{1}, point - cell);
    const auto corner = [&](int dx, int dy) {
        const int x = static_cast<int>(cell.x) + dx, y = static_cast<int>(cell.y) + dy;
        return period ? hash(x % period, y % period, seed) : hash(x, y, seed);
    };
    return glm::mix(glm::mix(corner(0, 0), corner(1, 0), share.x),
                    glm::mix(corner(0, 1), corner(1, 1), share.x), share.y);
}

Color surfaceColor(Surface surface) {
    return finishOf(surface).color;
}

TextureRef surfaceTexture(Surface surface) {
    return cached(keyOf(surface), [&]() -> TextureRef {
        auto texture = std::make_shared<Texture>(TextureSide, TextureSide);
        texture->repeats = true;
        for (int y = 0; y < TextureSide; ++y)
            for (int x = 0; x < TextureSide; ++x) texture->at(x, y) = texel(surface, x, y);
        return texture;
    });
}

MaterialRef surfaceMaterial(Surface surface) {
    return cached(keyOf(surface), [&] { return makeMaterial({.texture = surfaceTexture(surface)}); });
}

float surfaceTile(Surface surface) {
    return finishOf(surface).tile;
}

MeshBuilder surfaceBuilder(Surface surface) {
    return MeshBuilder().color(surfaceColor(surface)).tiled(surfaceTile(surface));
}

MeshRef blotched(const MeshRef& mesh, int seed) {
    auto copy = std::make_shared<Mesh>(*mesh);
    for (platform::Vertex& vertex : copy->vertices) {
        const Vec2 place{vertex.position.x, vertex.position.z};
        const float light =
            0.9f + 0.14f * noise(place / 15.0f, seed + 11) + 0.06f * noise(place / 5.0f, seed + 12);
        vertex.color = vertex.color.color().shaded(light);
    }
    return copy;
}

Object addSurface(Object parent, Surface surface, MeshRef mesh, Solid solid) {
    const SceneryOptions ground{.solid = solid, .castsShadow = false, .material = surfaceMaterial(surface)};
    return addScenery(parent, std::move(mesh), {}, ground).setLayer(Layer::Ground);
}

Object addPatch(Object parent, Surface surface, const Spot& centre, Vec2 size, int layer) {
    // In squares a few metres across, so that its blotches have corners to lie on; a wide field in fewer and
    // larger ones, since it is seen from afar.
    constexpr float Square = 6, MostSquares = 10;
    // A field of 20 by 100 gets 3 by 10 squares of 6.7 by 10. The lower limit of 1 keeps a small
    // patch from dividing by 0.
    const Vec2 squares = glm::clamp(glm::round(size / Square), 1.0f, MostSquares), square = size / squares;
    MeshBuilder mesh = surfaceBuilder(surface).at(centre);
    for (float z = 0.5f; z < squares.y; ++z)
        for (float x = 0.5f; x < squares.x; ++x)
            mesh.panel(Vec3{x * square.x - size.x / 2, DecalLift * layer, z * square.y - size.y / 2}, AxisY,
                       square);
    return addSurface(parent, surface, blotched(mesh.build(), layer));
}

Object addTrail(Object parent, Surface surface, const std::vector<Vec3>& points, float width, int layer) {
    MeshBuilder mesh = surfaceBuilder(surface);
    addStrip(mesh, points, width, DecalLift * layer);
    return addSurface(parent, surface, mesh.build());
}

// An offset of 10 and a width of 4 give edges 8 and 12 to the right of the line. Fewer than two
// points add nothing.
void addStrip(MeshBuilder& mesh, const std::vector<Vec3>& points, float width, float lift, float offset) {
    const auto left = shifted(points, offset - width / 2), right = shifted(points, offset + width / 2);
    const Vec3 up = AxisY * lift;
    for (std::size_t i = 1; i < points.size(); ++i)
        mesh.quad(left[i - 1] + up, left[i] + up, right[i] + up, right[i - 1] + up);
}

std::vector<Vec3> shifted(const std::vector<Vec3>& points, float offset) {
    const std::size_t count = points.size();
    if (count < 2) return points;
    const bool loops = points.front() == points.back();
    const auto rightOf = [&](std::size_t leg) {
        return unit(glm::cross(AxisY, points[leg + 1] - points[leg]));
    };
    std::vector<Vec3> line;
    for (std::size_t i = 0; i < count; ++i) {
        // On a loop the two ends borrow each other's legs, so they move alike and the line stays
        // closed.
        const Vec3 before = rightOf(i > 0 ? i - 1 : loops ? count - 2 : 0);
        const Vec3 after = rightOf(i + 1 < count ? i : loops ? 0 : count - 2);
        // Lengthens the shift at a bend so that a strip keeps its width: straight on it is 2 / 2 =
        // 1 times the offset, at a right angle 1.41 / 1. The floor of 0.5 takes over in turns
        // beyond 120 degrees, where the corner would shoot far out.
        line.push_back(points[i] + (before + after) * offset / std::max(0.5f, 1 + glm::dot(before, after)));
    }
    return line;
}

std::vector<std::vector<Vec3>> stretchesOf(const std::vector<Vec3>& points,
                                           const std::function<bool(Vec3)>& passes) {
    std::vector<std::vector<Vec3>> stretches;
    // A lone passing point makes a stretch of one, and a loop that passes across its join comes
    // out as two stretches.
    for (auto from = std::ranges::find_if(points, passes); from != points.end();) {
        const auto to = std::find_if_not(from, points.end(), passes);
        stretches.emplace_back(from, to);
        from = std::find_if(to, points.end(), passes);
    }
    return stretches;
}

std::vector<Vec3> roundCorners(const std::vector<Vec3>& points, float reach, int steps) {
    if (points.size() < 3) return points;
    const bool loops = points.front() == points.back();
    std::vector<Vec3> line;
    if (!loops) line.push_back(points.front());
    // On a loop the last point is the first again and is rounded too, with points[1] after it; on
    // an open line it is left for the end.
    for (std::size_t i = 1; i < points.size() - !loops; ++i) {
        const Vec3 corner = points[i], before = points[i - 1],
                   after = points[i + 1 < points.size() ? i + 1 : 1];
        if (glm::dot(unit(corner - before), unit(after - corner)) > 0.999f) {
            line.push_back(corner);
            continue;
        }
        // At most 0.45 of a leg goes to the corner at either end, so the curves of neighbouring
        // corners cannot overlap.
        const auto towards = [&](Vec3 end) {
            return platform::approach(corner, end, std::min(reach, 0.45f * glm::distance(corner, end)));
        };
        for (int step = 0; step <= steps; ++step) {
            const float share = static_cast<float>(step) / steps;
            line.push_back(glm::mix(glm::mix(towards(before), corner, share),
                                    glm::mix(corner, towards(after), share), share));
        }
    }
    // The curve around the start was added last; repeating its end in front closes the line
    // exactly, which shifted() tests for with ==.
    if (loops) line.insert(line.begin(), Vec3{line.back()});
    if (!loops) line.push_back(points.back());
    return line;
}

Object addWater(Object parent, Vec3 centre, Vec2 size, float swell) {
    constexpr float MostCells = 28;
    const Vec2 cells = glm::clamp(glm::ceil(size / 10.0f), 1.0f, MostCells), cell = size / cells;
    MeshBuilder mesh = surfaceBuilder(Surface::Water);
    for (float z = 0.5f; z < cells.y; ++z)
        for (float x = 0.5f; x < cells.x; ++x)
            mesh.panel({x * cell.x - size.x / 2, 0, z * cell.y - size.y / 2}, AxisY, cell);

    // A material of its own and not the shared one of surfaceMaterial(), because Current slides
    // its texture: two waters sharing one would both push it, and it would run twice as fast.
    const auto material =
        makeMaterial({.texture = surfaceTexture(Surface::Water), .shine = 0.6f, .waves = swell});
    const Object water = addPart(parent, "Water", mesh.build(), centre, material);
    water.get<MeshRenderer>().castsShadow = false;
    water.add<Current>(material);
    return water;
}

}  // namespace roadshow
