/*
 * Builds the arena of a fight, from the land around it to the floor, wall, stands and the
 * obstacles in the ring. Most of it is placed through `at`, which turns a bearing and a share of
 * the way to the wall into a point; `outline`, `byTheWall` and `outside` rest on it, so the
 * venue's size and squareness shape them all alike. The constructor does the building, with looks
 * taken from one Dress per setting. It also gathers launcherSites, which can be read once it is
 * done.
 */
#include "scenes/levels/fights/stadium.h"

#include "platform/physics/collider.h"
#include "scenes/kit/buildings.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/nature.h"
#include "scenes/kit/people.h"
#include "scenes/kit/props.h"
#include "scenes/kit/wiring.h"

namespace roadshow::fights {

using platform::Sky;

namespace {

using namespace palette;

// Keep it even, or two panels of one colour would meet where the ring closes. It also sets how
// finely `outline` is cut.
constexpr int WallPanels = 40;
constexpr float WallHeight = 1.5f;
constexpr float FenceHeight = 4.5f;
constexpr float IslandRadius = 3.6f;
constexpr float IslandHeight = 1;
constexpr float PitRadius = 3;
constexpr float FurnitureShare = 0.55f;
constexpr float Margin = 130;  ///< Of level land round the wall, both sides together.

/// How a setting looks.
struct Dress {
    Surface land{}, floor{};
    Color floorColor, trim;
    // Plants, ornaments and landmarks are functions and not models, so the table can be a constant
    // and a model is built only when a venue asks for it.
    std::vector<Model> (*plants)(){};
    Model (*ornament)(int variant){};  ///< On an island.
    Model (*landmark)(int variant){};  ///< Behind the stands.
};

Model paintedContainer(int variant) {
    return props::container(Paints.at(variant * 2 % Paints.size()));
}
Model farmBuilding(int variant) {
    return variant % 3 == 0   ? buildings::barn()
           : variant % 3 == 1 ? buildings::silo()
                              : buildings::house(variant);
}
Model dockBuilding(int variant) {
    return variant % 5 == 4 ? buildings::lighthouse() : buildings::warehouse(variant);
}
Model snowyPine(int variant) {
    return nature::pine(variant, true);
}
Model orchardTree(int variant) {
    return nature::fruitTree(variant % 2 ? Red : Orange);
}

/// In the order of `Setting`.
constexpr Dress Dresses[] = {
    {Surface::Grass, Surface::Dirt, Dirt, Red, nature::woodland, nature::tree, buildings::flats},
    {Surface::Grass, Surface::Dirt, rgb(0xcfa862), Green, nature::woodland, orchardTree, farmBuilding},
    {Surface::Sand, Surface::Dirt, rgb(0xd08a58), Teal, nature::desert, nature::cactus, nature::boulder},
    {Surface::Concrete, Surface::Asphalt, Asphalt, Orange, nature::woodland, paintedContainer, dockBuilding},
    {Surface::Sand, Surface::Sand, rgb(0xdcc08a), Pink, nature::tropics, nature::palm, buildings::house},
    {Surface::Snow, Surface::Snow, rgb(0xbfdcf0), Blue, nature::winter, snowyPine, buildings::house},
    {Surface::Paving, Surface::Asphalt, rgb(0x767c8c), Purple, nature::woodland, nature::autumnTree,
     buildings::tower},
};

const Dress& dressOf(const Venue& venue) {
    // The index is not checked: each Setting needs its row, at its own place in the table.
    return Dresses[static_cast<int>(venue.setting)];
}

Model islandModel(Color trim, Color top) {
    return cached(keyOf(trim, top), [&] {
        const Vec3 up = AxisY * IslandHeight;
        MeshBuilder mesh;
        mesh.color(White, 0.3f).cylinder({}, up / 2.0f, IslandRadius, 14);
        mesh.color(trim, 0.3f).cylinder(up / 2.0f, up, IslandRadius, 14);
        mesh.color(top).cone(up, up * 1.1f, IslandRadius - 0.4f, IslandRadius - 1, 14);
        return Model{.mesh = mesh.build(),
                     .hull = MeshBuilder().cylinder(-up, up * 1.6f, IslandRadius, 14).build()};
    });
}

/// Brightens the night's own light, which costs less than a lamp on every mast.
void floodlight(Stage& stage, Weather weather) {
    // Works on a copy, so the weather's own sky stays as it is. The lit one goes into every slot
    // of the controller's list, so whichever is picked is lit.
    Sky sky = *skyOf(weather);
    sky.ambient = rgb(0x868cab);
    sky.sunlight = rgb(0x55503f);
    const auto lit = std::make_shared<const Sky>(sky);
    platform::setSky(lit);
    std::ranges::fill(stage.controller.skyboxes, lit);
}

}  // namespace

Stadium::Stadium(Stage& stage, const Venue& venue) : place_(stage.place), venue_(venue) {
    stage.setWeather(venue.weather);
    if (skyOf(venue.weather)->darkness == 1) floodlight(stage, venue.weather);
    addSurroundings();
    addFloor();
    addWall();
    addStands();
    furnish();

    std::vector<Vec3> coins;
    // Twelve coins at 15, 45 and so on to 345 degrees, between the painted line at 0.74 and the
    // wall.
    for (int coin = 0; coin < 12; ++coin) coins.push_back(at(30.0f * coin + 15, 0.9f));
    addCoins(stage.root, coins);
    stage.minimap().range = venue.size.x * 0.7f;
    stage.minimap().ground = dressOf(venue).floorColor.shaded(0.6f).withAlpha(0.85f);
    stage.minimap().strokes = {{outline(1), 4}};
}

Vec3 Stadium::at(float bearing, float share) const {
    const Vec3 way = heading(bearing);
    // At a power of 2 the reach is 1 throughout and the shape an ellipse. Higher powers push the
    // corners out: at 4, bearing 45 gives (0.25 + 0.25) to the power -1/4, about 1.19, while
    // bearings 0 and 90 stay at 1. The power must not be 0. The venue's size is its full width,
    // hence the half below.
    const float power = venue_.squareness;
    const float reach =
        std::pow(std::pow(std::abs(way.x), power) + std::pow(std::abs(way.z), power), -1 / power);
    return way * Vec3{venue_.size.x, 0, venue_.size.y} * (reach * share / 2);
}

Spot Stadium::byTheWall(float bearing) const {
    const Vec3 point = at(bearing, 0.82f);
    return {point, yawOf(-point)};
}

/// Beyond the wall, square on to it.
Spot Stadium::outside(float bearing, float metres) const {
    // Sixteen degrees of the outline stand in for the tangent. It runs clockwise, so a quarter
    // turn more faces into the ring, and stepping back along that leads out. At bearing 0 the
    // tangent's yaw is 90 and the result 180.
    const float inwards = yawOf(at(bearing + 8, 1) - at(bearing - 8, 1)) + 90;
    return {at(bearing, 1) - heading(inwards) * metres, inwards};
}

/// Clockwise; its ends are equal.
std::vector<Vec3> Stadium::outline(float share) const {
    std::vector<Vec3> points;
    // One point more than there are panels, so that panel + 1 is valid for the last of them. The
    // remainder makes the last point exactly the first, which closes the ring without a gap.
    for (int corner = 0; corner <= WallPanels; ++corner)
        points.push_back(at(360.0f * (corner % WallPanels) / WallPanels, share));
    return points;
}

void Stadium::addFloor() const {
    const Dress& dress = dressOf(venue_);
    // Layers lie at growing multiples of this lift, the floor at 1, skids at 2, lines at 3 and
    // fire pits at 4, since surfaces at one height would flicker through each other.
    const Vec3 lift = AxisY * DecalLift;
    MeshBuilder floor = surfaceBuilder(dress.floor);
    floor.color(dress.floorColor);
    // In rings, so that the floor's blotches have corners to lie on.
    constexpr int Rings = 7;
    // The outermost edge is at 1.02, so the floor runs in under the wall and no land shows
    // between. The first ring starts at share 0, where all its inner points are the centre.
    for (int ring = 0; ring < Rings; ++ring) {
        const std::vector<Vec3> inner = outline(1.02f * ring / Rings),
                                outer = outline(1.02f * (ring + 1) / Rings);
        for (int panel = 0; panel < WallPanels; ++panel)
            floor.quad(inner[panel] + lift, outer[panel] + lift, outer[panel + 1] + lift,
                       inner[panel + 1] + lift);
    }

    // Seeded from the width, so a venue has the same skids at each visit.
    Dice dice{static_cast<std::uint64_t>(venue_.size.x)};
    floor.color(dress.floorColor.shaded(0.84f));
    for (int skid = 0; skid < 26; ++skid) {
        const Vec3 centre = at(dice.real(0, 360), dice.real(0.1f, 0.62f));
        const float radius = dice.real(6, 14), start = dice.real(0, 360);
        std::vector<Vec3> arc;
        for (int step = 0; step < 9; ++step) arc.push_back(centre + heading(start + 14.0f * step) * radius);
        for (const float wheel : {-0.8f, 0.8f}) addStrip(floor, arc, 0.3f, 2 * DecalLift, wheel);
    }
    addStrip(floor.color(RoadPaint, 0.2f), outline(0.74f), 0.5f, 3 * DecalLift);
    floor.disc(3.0f * lift, AxisY, 10.6f, 32, 10)
        .color(dress.trim, 0.2f)
        .disc(3.0f * lift, AxisY, 9.4f, 32, 8);
    addSurface(place_, dress.floor, blotched(floor.build(), static_cast<int>(venue_.size.y)));
}

void Stadium::addWall() const {
    constexpr float Thickness = 3;
    const std::vector<Vec3> corners = outline(1);
    MeshBuilder wall;
    for (int panel = 0; panel < WallPanels; ++panel) {
        const Vec3 along = corners[panel + 1] - corners[panel];
        // The extra 0.1 m makes neighbours overlap at the corners. All parts lie at x of 0 or
        // less, so nothing stands into the ring, and the collider's inner face, at 0, matches the
        // wall's.
        const float length = glm::length(along) + 0.1f;
        // In a panel's frame z runs clockwise, so the ring is at +x.
        const Spot middle{corners[panel] + along / 2.0f, yawOf(along)};
        wall.at(middle).color(panel % 2 ? White : dressOf(venue_).trim, 0.35f);
        wall.block({-0.4f, 0, 0}, {0.8f, WallHeight, length});
        wall.color(Steel).block({-0.4f, WallHeight, -length / 2}, {0.16f, FenceHeight - WallHeight, 0.16f});
        for (const float share : {0.55f, 0.78f, 1.0f})
            wall.box({-0.4f, FenceHeight * share, 0}, {0.06f, 0.06f, length});

        // Taller than the reset button lifts.
        place_.addChild("Wall")
            .place(middle)
            .add<BoxCollider>(Vec3{Thickness, 16, length + 0.5f}, Vec3{-Thickness / 2, 7, 0})
            .friction = 0.05f;
    }
    addScenery(place_, wall.build());
}

void Stadium::addStands() const {
    const Color trim = dressOf(venue_).trim;
    // Starting from the setting's number gives venues a different mix; it counts on through the
    // stands and the spectators.
    int variant = static_cast<int>(venue_.setting);
    for (const float bearing : {32.0f, 90.0f, 148.0f, 212.0f, 270.0f, 328.0f})
        put(place_, buildings::grandstand(variant++), outside(bearing, 9));
    for (const float bearing : {60.0f, 120.0f, 168.0f, 240.0f, 300.0f, 12.0f, 192.0f, 348.0f})
        put(place_, props::floodlight(), outside(bearing, 2));
    for (const float bearing : {0.0f, 180.0f})
        put(place_, props::billboard(venue_.name, trim, {8, 2.2f}), outside(bearing, 5), 2.2f);
    for (const float bearing : {60.0f, 120.0f, 240.0f, 300.0f}) {
        const Spot gap = outside(bearing, 4);
        for (const float x : {-6.0f, 6.0f}) props::addFlag(place_, beside(gap, AxisX * x).position, trim);
        for (const float x : {-3.0f, 2.0f})
            addPerson(place_, beside(gap, {x, 0, 1.5f}), {.look = variant++}, Stance::Cheer);
        put(place_, props::marketStall(variant), beside(gap, -AxisZ * 7.0f));
    }
}

void Stadium::addSurroundings() const {
    constexpr int Landmarks = 10;
    const Dress& dress = dressOf(venue_);
    const int seed = static_cast<int>(venue_.size.x);
    const Terrain land =
        addTerrain(place_, {.size = venue_.size + Margin, .surface = dress.land, .cell = 20, .seed = seed});

    // This clears only a band along the wall. The middle of the ring can lie outside that band, so
    // beyondTheWall must still turn plants away there.
    std::vector<Clearing> builtOn{{outline(1), 20}};
    for (int number = 0; number < Landmarks; ++number) {
        const Spot site = outside(360.0f * (number + 0.5f) / Landmarks, 36);
        put(place_, dress.landmark(number), site, venue_.setting == Setting::Desert ? 5 : 1);
        builtOn.push_back({{site.position}, 17});
    }
    const auto beyondTheWall = [this](Vec3 point) {
        // `at` stretches its heading by the venue's size, so it must be given the bearing of the
        // unstretched point. With a size of 200 by 100, (100, 0, 50) becomes (0.5, 0, 0.5),
        // bearing 45, and at(45, 1) then lies in the same direction as the point, which makes the
        // two lengths comparable.
        const float bearing = yawOf(point / Vec3{venue_.size.x, 1, venue_.size.y});
        return glm::length(flat(point)) > glm::length(at(bearing, 1));
    };
    scatter(land, {.models = dress.plants(),
                   .count = 70,
                   .size = venue_.size + Margin,
                   .keepClear = builtOn,
                   .allowed = beyondTheWall,
                   .seed = seed});
}

void Stadium::addIsland(Vec3 centre) const {
    const Dress& dress = dressOf(venue_);
    put(place_, islandModel(dress.trim, surfaceColor(dress.land)), {centre});
}

void Stadium::addFirePit(Vec3 centre) const {
    const Model pit = cached([] {
        const Vec3 lift = AxisY * 4.0f * DecalLift;
        MeshBuilder mesh;
        mesh.color(Black).disc(lift, AxisY, PitRadius + 0.6f, 14, PitRadius);
        mesh.color(Orange, 1).disc(lift, AxisY, PitRadius, 14).color(Charcoal);
        // Each bar spans the pit at its own x: 1.2 is about 1.1 squared, so the root is half the
        // chord there. The middle bar is 6 m long and those at 2.2 about 4.1.
        for (int bar = -2; bar <= 2; ++bar)
            mesh.block({1.1f * bar, 0, 0},
                       {0.45f, 0.12f, 2 * std::sqrt(PitRadius * PitRadius - 1.2f * bar * bar)});
        return Model{.mesh = mesh.build(), .nightLight = poolOfLight({}, 9), .castsShadow = false};
    });
    put(place_, pit, {centre});
    const Object trap = addTrigger(place_, "FirePit", "road", {centre}, {PitRadius, 2, PitRadius});
    for (const float bearing : {0.0f, 120.0f, 240.0f}) effects::fire(trap, heading(bearing) * 1.4f, 1.3f);
}

void Stadium::furnish() {
    // Slot 0 is the middle, and slots 1 to 8 stand round it 45 degrees apart, so slot 3 is at 90.
    // Letters other than f, o and L leave their place empty.
    for (int slot = 0; slot < std::ssize(venue_.layout); ++slot) {
        const char what = venue_.layout[slot];
        const Vec3 site = slot == 0 ? Vec3{0} : at(45.0f * (slot - 1), FurnitureShare);
        const Vec3 top = site + AxisY * IslandHeight;
        if (what == 'f') addFirePit(site);
        if (what == 'o' || what == 'L') addIsland(site);
        if (what == 'o') put(place_, ghost(dressOf(venue_).ornament(slot)), {top, 50.0f * slot}, 0.85f);
        // Only the island is built here; its top, 1 m up, is noted as the foot for a launcher.
        if (what == 'L') launcherSites.push_back(top);
    }
}

}  // namespace roadshow::fights
