/*
 * Shapes and colours the country along the road. landStyle() hands the roadside two callbacks: one
 * blends the ordinary hills with the form of the district at that distance, the other picks tint
 * and material for the ground. Both find their district through stretchAt(). The textures are
 * tinted copies of the shared surfaces, kept in the order by which the level controller refers to
 * them.
 */
#include "scenes/places/highway.h"

#include "scenes/kit/surfaces.h"

namespace roadshow::highway {
namespace {

struct Cover {
    Surface surface{};
    Color color;
};

/// The level controller's textures, in its order.
constexpr Cover Covers[] = {
    {Surface::Asphalt, rgb(0x4d5566)},  // Winter: a wet road,
    {Surface::Snow, palette::Snow},     // snow on all that is level,
    {Surface::Rock, rgb(0xa9b8cc)},     // and frosted rock.
    {Surface::Asphalt, palette::Asphalt.shaded(1.1f)},
    {Surface::Grass, rgb(0x8bcd52)},  // Summer.
    {Surface::Sand, palette::Sand},
    {Surface::Rock, rgb(0xbcb2a8)},
    {Surface::Grass, rgb(0xc4bd55)},  // Autumn.
    {Surface::Sand, rgb(0xeebb80)},
    {Surface::Rock, rgb(0xc49a7c)},
};

// The cover must be an element of Covers, because its index in that array is the cache key.
TextureRef textureOf(const Cover& cover) {
    return cached(std::to_string(&cover - Covers), [&]() -> TextureRef {
        // Works on a copy, so that the shared surface keeps its pixels. The green channel serves
        // as brightness for the cover's colour.
        auto texture = std::make_shared<Texture>(*surfaceTexture(cover.surface));
        for (platform::Pixel& pixel : texture->pixels) pixel = cover.color.shaded(pixel.color().g);
        return texture;
    });
}

/// The height of the land in the heart of a district, given that of the ordinary hills.
float heightIn(District district, const GroundPoint& point) {
    const Vec2 plan{point.position.x, point.position.z};
    const float level = point.roadHeight - Road::Embankment;
    // What the ordinary land adds to the level ground beside the road. The districts keep, shrink
    // or replace this part.
    const float hills = point.position.y - level;
    const auto from = [&](float near, float far) { return glm::smoothstep(near, far, point.gap); };
    switch (district) {
        case District::Lakeside:
            // The lake lies on the side of negative offsets, and the other shore keeps its hills.
            if (point.offset > 0) break;
            // The bed sinks between 18 and 40 m from the road, stays 3 m under the water up to 170
            // and is back at the hills by 250.
            return std::lerp(level + hills, WaterLevel - 3, from(18, 40) - from(170, 250));
        case District::Desert:
            // Table mountains: noise below 0.5 adds nothing and above 0.6 the full 30 m, so the
            // flanks are steep. At 0.55 it is 15 m.
            return level + hills * 0.3f +
                   30 * from(38, 60) * glm::smoothstep(0.5f, 0.6f, noise(plan / 75.0f, 4));
        case District::Mountains: return level + hills + from(25, 130) * 105 * noise(plan / 90.0f, 7);
        case District::Farmland: return level + hills * 0.7f;
        case District::Forest: break;
        case District::Paddock:
        case District::Village:
        case District::Town:
        case District::City: return level + hills * from(55, 130);
    }
    return point.position.y;
}

GroundLook lookOf(const GroundPoint& point, Season season, Itinerary itinerary) {
    const Vec2 plan{point.position.x, point.position.z};
    // The distance is shifted by up to 25 m either way for noise from 0 to 1, so that the ground
    // changes along a ragged line and not straight across the road.
    const Stretch& stretch = stretchAt(point.distance + 50 * (noise(plan / 40.0f, 2) - 0.5f), itinerary);
    const bool desert = stretch.district == District::Desert;
    // The order of the tests decides: steep ground is rock in all districts, and shores stay sandy
    // in winter because they come before the snow.
    if (point.steepness > 0.2f) return {desert ? rgb(0xffb48c) : colors::White, Rock};
    if (desert || point.position.y < WaterLevel + 1.6f) return {colors::White, Sand};
    if (season == Season::Winter) return {colors::White, Meadow};

    if (stretch.district == District::Farmland && point.gap > 22) {
        constexpr GroundLook Fields[] = {
            {rgb(0xfff08a), Sand}, {rgb(0xb58f70), Sand}, {rgb(0xb8e0b0), Meadow}, {colors::White, Meadow}};
        // Rounding down gives all points of a 48 x 64 m field the same noise and so the same look.
        // Noise of 0.5 gives 49, and 49 % 4 picks the second one.
        const Vec2 field = glm::floor(plan / Vec2{48, 64});
        return Fields[static_cast<int>(noise(field, 5) * 99) % std::size(Fields)];
    }
    const float lush = noise(plan / 60.0f, 3) * (stretch.district == District::Forest ? 1 : 0.6f);
    return {colors::White.mixed(rgb(0x9cc8c0), lush), Meadow};
}

}  // namespace

// Distances outside the stretch give 0. A stretch needs 180 m to reach 1: in the middle of one of
// 120 m the depth is about 0.74.
float Stretch::depth(float distance) const {
    return glm::smoothstep(0.0f, 90.0f, std::min(distance - from, to - distance));
}

// The stretches must be in order of rising distance and there must be at least one. Beyond the
// last end the last stretch goes on. The result refers into the itinerary's own storage.
const Stretch& stretchAt(float distance, Itinerary itinerary) {
    for (const Stretch& stretch : itinerary)
        if (distance < stretch.to) return stretch;
    return itinerary.back();
}

List<TextureRef> groundTextures() {
    List<TextureRef> textures;
    for (const Cover& cover : Covers) textures.push_back(textureOf(cover));
    return textures;
}

Season seasonOf(int level) {
    // Indices into Covers, so they must follow when its order changes. Other meadow textures count
    // as autumn.
    constexpr int Snow = 1, SummerGrass = 4;
    const int meadow = GameController::dressingOf(level).textures[Meadow];
    return meadow == Snow ? Season::Winter : meadow == SummerGrass ? Season::Summer : Season::Autumn;
}

RoadStyle roadStyle(const GameController& controller) {
    return {.width = RoadWidth,
            .lanes = 3,
            .surfaceMaterial = controller.environmentmaterial[Tarmac],
            .vergeMaterial = controller.environmentmaterial[Meadow]};
}

RoadsideStyle landStyle(const GameController& controller, Season season, Itinerary itinerary) {
    // The callbacks copy the span but not the stretches behind it, which must therefore outlive
    // the style.
    const auto reshape = [itinerary](const GroundPoint& point) {
        const Stretch& stretch = stretchAt(point.distance, itinerary);
        // At a border both neighbours have depth 0, so the ground is the ordinary land there and
        // has no step.
        return std::lerp(point.position.y, heightIn(stretch.district, point), stretch.depth(point.distance));
    };
    return {.hills = 42,
            .roam = 16,
            .reshape = reshape,
            .look = [=](const GroundPoint& point) { return lookOf(point, season, itinerary); },
            .materials = controller.environmentmaterial};
}

}  // namespace roadshow::highway
