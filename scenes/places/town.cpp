/*
 * Turns a `TownPlan` into streets, blocks and a ring of houses, and answers where things are in
 * the result. Both halves rest on `local`, which places junctions about the town's middle, so what
 * is built and what is reported agree. The constructor draws from one `Dice` through the blocks
 * and then the outskirts, so a change in how many draws one step takes alters what comes after it.
 * The queries need only the plan and the root, and `along` serves all the spots beside a street.
 */
#include "scenes/places/town.h"

#include "platform/physics/collider.h"
#include "scenes/kit/nature.h"
#include "scenes/kit/props.h"
#include "scenes/places/town_plots.h"

namespace roadshow {
namespace {

constexpr float HalfStreet = Town::StreetWidth / 2;
// With a pitch of 72 and streets of 14 this is 36 - 7 = 29: the plot's 25 and 4 of pavement.
constexpr float HalfBlock = Town::Pitch / 2 - HalfStreet;
constexpr float KerbWidth = 0.45f;
constexpr float CornerCut = 3;
constexpr float OutskirtsDepth = 20;

// What an ordinary town has, from its lowest x and z; larger towns repeat it.
constexpr Plot UsualPlots[4][4] = {
    {Plot::Houses, Plot::Shops, Plot::Flats, Plot::Houses},
    {Plot::Shops, Plot::Park, Plot::Towers, Plot::Shops},
    {Plot::Flats, Plot::Towers, Plot::Market, Plot::Flats},
    {Plot::Houses, Plot::Shops, Plot::Houses, Plot::Park},
};

/// A rectangle with its corners cut off, clockwise from above.
MeshBuilder::Section outline(Vec2 half, float cut, float y) {
    // Always eight points, even with a cut of 0, when they coincide in pairs. That lets `addBand`
    // join a cut outline to a plain rectangle index by index. The swap of `a` and `b` at alternate
    // corners keeps the order clockwise.
    MeshBuilder::Section points;
    for (Vec2 corner : {Vec2{1, 1}, Vec2{1, -1}, Vec2{-1, -1}, Vec2{-1, 1}}) {
        const Vec3 a{corner.x * (half.x - cut), y, corner.y * half.y},
            b{corner.x * half.x, y, corner.y * (half.y - cut)};
        points.insert(points.end(), {corner.x == corner.y ? a : b, corner.x == corner.y ? b : a});
    }
    return points;
}

// Pairs points by index, so both outlines need the same count. It closes the loop itself, so
// neither may repeat its first point.
void addBand(MeshBuilder& mesh, const MeshBuilder::Section& outer, const MeshBuilder::Section& inner) {
    for (std::size_t i = 0; i < outer.size(); ++i) {
        const std::size_t next = (i + 1) % outer.size();
        mesh.quad(outer[i], outer[next], inner[next], inner[i]);
    }
}

/// The kerb slopes, so that wheels climb it.
void addPavement(Object block) {
    // A block's origin is already at kerb height, so the top is at 0 and the foot goes down to the
    // street. Both outlines come from constants alone, so the cached meshes suit every block.
    const auto foot = outline(Vec2{HalfBlock}, CornerCut, -Town::KerbHeight);
    const auto top = outline(Vec2{HalfBlock - KerbWidth}, CornerCut, 0);
    const Object pavement = addSurface(block, Surface::Paving, cached([&] {
                                           MeshBuilder mesh = surfaceBuilder(Surface::Paving);
                                           addBand(mesh, top, outline(Vec2{Town::PlotSize / 2}, 0, 0));
                                           addBand(mesh.color(palette::White), foot, top);
                                           return mesh.build();
                                       }));
    pavement.add<platform::MeshCollider>(cached([&] { return MeshBuilder().loft({foot, top}).build(); }));
}

/// The paint of one street between junctions, along z.
MeshRef streetPaint() {
    // The paint lies one `DecalLift` above the asphalt, which is itself at one, so the two don't
    // flicker against each other.
    constexpr float Y = 2 * DecalLift, Crossing = HalfBlock - 4.5f;
    MeshBuilder mesh;
    for (float end : {-1.0f, 1.0f}) {
        mesh.color(palette::RoadPaint, 0.15f);
        // Eight bars, from -5.6 to 5.6. The limit of 5.7 leaves room for rounding in the repeated
        // sum.
        for (float x = -5.6f; x < 5.7f; x += 1.6f) mesh.panel({x, Y, end * Crossing}, AxisY, {0.8f, 3});
        // The stop line covers only the half that approaches the junction: +x at the +z end and -x
        // at the other, as traffic keeps right.
        mesh.panel({end * 3.2f, Y, end * (Crossing - 3)}, AxisY, {6.2f, 0.4f});
        mesh.color(palette::RoadPaint.mixed(palette::Asphalt, 0.55f));
        // Parts the lane, whose middle is at 2.2, from the kerbside strip, where vehicles park at
        // 5.6.
        mesh.panel({end * 4.3f, Y, 0}, AxisY, {0.14f, 2 * (Crossing - 5)});
    }
    mesh.color(palette::Yellow, 0.2f);
    for (float z = -18; z < 19; z += 6) mesh.panel({0, Y, z}, AxisY, {0.24f, 3.2f});
    return mesh.build();
}

void addStreetFurniture(Object block, Plot kind, Dice& dice) {
    const bool busy = kind == Plot::Shops || kind == Plot::Towers || kind == Plot::Market;
    for (float side : {0.0f, 90.0f, 180.0f, 270.0f}) {
        // `across` is measured from the middle of the side. `Town::pavement` promises clear ground
        // from 0.4 to 0.6 of a street, which is 7.2 m either way, so nothing here is nearer than
        // 9.5.
        const auto atKerb = [&](float across, float turn = 0, float setBack = 1) {
            return beside({{}, side}, {across, 0, HalfBlock - setBack}, turn);
        };
        put(block, props::lamp(), atKerb(13));
        if (busy) put(block, props::trafficLight(), atKerb(22.5f, -90));
        if (kind == Plot::Paved || kind == Plot::Lawn || kind == Plot::FuelStation) continue;
        // One in four sides gets no extra, as 3 matches none of the cases.
        const int extra = dice.below(4);
        if (extra == 0) put(block, props::hydrant(), atKerb(-11));
        if (extra == 1) put(block, props::bin(), atKerb(14.5f));
        if (extra == 2) put(block, props::bench(), atKerb(-9.5f, 0, 3.4f));
        if (kind == Plot::Shops || kind == Plot::Towers) {
            Model tree = nature::tree(dice.below(nature::Variants));
            tree.drawDistance = 130;
            put(block, tree, atKerb(-16, 90), 0.7f);
        }
    }
}

}  // namespace

// `root_` reads `plan_.origin`, so `plan_` must stay declared before it: members are initialised
// in the order of their declaration.
Town::Town(Object parent, TownPlan plan)
    : plan_(std::move(plan)), root_(parent.addChild("Town", plan_.origin)) {
    Dice dice(static_cast<std::uint64_t>(plan_.seed));
    const Vec2 paved = Vec2{plan_.columns, plan_.rows} * Pitch + StreetWidth;
    if (plan_.landscape)
        addTerrain(root_, {.size = size(), .cell = 24, .covered = paved, .seed = plan_.seed});
    addStreets();
    root_.add<StreetMap>().runs = runs();
    for (int z = 0; z < plan_.rows; ++z)
        for (int x = 0; x < plan_.columns; ++x) addBlock({x, z}, dice);
    addOutskirts(dice);
}

Vec2 Town::size() const {
    // For 4 by 4 blocks this is 288 + 2 * (7 + 4 + 20) = 350 m each way.
    return Vec2{plan_.columns, plan_.rows} * Pitch + 2 * (HalfStreet + PavementWidth + OutskirtsDepth);
}

Vec3 Town::junction(Cell cell) const {
    return root_.toWorld(local(cell));
}

Vec3 Town::plot(Cell block) const {
    return root_.toWorld(local(block) + Vec3{Pitch / 2, KerbHeight, Pitch / 2});
}

Spot Town::pumps(Cell block) const {
    return beside({plot(block) + FuelStationSpot.position, FuelStationSpot.yaw}, {0, 0, 6.5f}, -90);
}

Spot Town::lane(Cell from, Cell to, float share) const {
    return along(from, to, share, LaneOffset);
}

Spot Town::kerbside(Cell from, Cell to, float share) const {
    return along(from, to, share, HalfStreet - KerbsideGap);
}

Spot Town::pavement(Cell from, Cell to, float share) const {
    return beside(along(from, to, share, HalfStreet + PavementWidth / 2), {0, KerbHeight, 0}, -90);
}

std::vector<Vec3> Town::route(const std::vector<Cell>& junctions) const {
    std::vector<Vec3> middles;
    for (std::size_t i = 0; i < junctions.size(); ++i) {
        // The corner has the new x and the old z, so the way goes along x first: {0, 0} to {2, 3}
        // passes {2, 0}. For two junctions in line it equals one of them.
        if (i > 0) middles.push_back(junction({junctions[i].x, junctions[i - 1].z}));
        middles.push_back(junction(junctions[i]));
    }
    // Drops those repeats, which would leave legs of no length and so no direction to shift. Only
    // neighbours are compared, so the equal ends of a loop survive.
    middles.erase(std::unique(middles.begin(), middles.end()), middles.end());

    std::vector<Vec3> points;
    for (Vec3 corner : roundCorners(shifted(middles, LaneOffset), 8)) {
        const Vec3 from = points.empty() ? corner : points.back();
        // Long legs are split evenly: 30 m gives 3 steps, with points at 10, 20 and 30. The first
        // corner is measured from itself, gives 0 steps and is simply added.
        const int steps = static_cast<int>(std::ceil(glm::distance(from, corner) / 12));
        for (int step = 1; step < steps; ++step)
            points.push_back(glm::mix(from, corner, 1.0f * step / steps));
        points.push_back(corner);
    }
    return points;
}

std::vector<Vec3> Town::footpath(Cell block) const {
    // At 26.7 m from the middle, the path passes between the benches at 25.6 and the lamps at 28.
    std::vector<Vec3> points = outline(Vec2{HalfBlock - 2.3f}, 1.5f, 0);
    points.push_back(points.front());
    for (Vec3& point : points) point += plot(block);
    return points;
}

std::vector<Minimap::Stroke> Town::strokes() const {
    std::vector<Minimap::Stroke> streets;
    for (int x = 0; x <= plan_.columns; ++x)
        streets.push_back({{junction({x, 0}), junction({x, plan_.rows})}, StreetWidth});
    for (int z = 0; z <= plan_.rows; ++z)
        streets.push_back({{junction({0, z}), junction({plan_.columns, z})}, StreetWidth});
    return streets;
}

std::vector<StreetMap::Run> Town::runs() const {
    // Unlike `strokes`, which has one line for a whole street, this has one for each stretch
    // between neighbours: 40 for 4 by 4 blocks.
    std::vector<StreetMap::Run> runs;
    for (int x = 0; x <= plan_.columns; ++x) {
        for (int z = 0; z <= plan_.rows; ++z) {
            if (x < plan_.columns) runs.push_back({junction({x, z}), junction({x + 1, z})});
            if (z < plan_.rows) runs.push_back({junction({x, z}), junction({x, z + 1})});
        }
    }
    return runs;
}

Vec3 Town::local(Cell junction) const {
    // Halving as a float keeps odd counts centred: 3 columns put the first junction at -1.5 * 72 =
    // -108.
    return Vec3{junction.x - plan_.columns / 2.0f, 0, junction.z - plan_.rows / 2.0f} * Pitch;
}

Spot Town::along(Cell from, Cell to, float share, float offset) const {
    // A positive offset is to the right of travel, so swapping `from` and `to` gives the other
    // side of the street. `share` spans the whole distance, so 0.5 between junctions two apart
    // lands on the one between them.
    const Vec3 start = junction(from), end = junction(to);
    return beside({glm::mix(start, end, share), yawOf(end - start)}, {offset, 0, 0});
}

Plot Town::plotAt(Cell block) const {
    // The first entry for a block wins. Otherwise the usual pattern repeats every four blocks: {5,
    // 2} takes row 2, column 1, which is Towers.
    for (const auto& [cell, kind] : plan_.plots)
        if (cell == block) return kind;
    return UsualPlots[block.z % 4][block.x % 4];
}

void Town::addStreets() const {
    const MeshRef paint = cached([] { return streetPaint(); });
    MeshBuilder asphalt = surfaceBuilder(Surface::Asphalt);
    // Junctions reach under the pavements' cut corners.
    constexpr float JunctionSize = StreetWidth + 2 * CornerCut;
    const auto addStreet = [&](const Spot& middle) {
        // Each panel is 72 - 20 = 52 m long, so it meets the junction squares without overlapping
        // them. The added kerb width tucks its edges under the sloping kerbs.
        asphalt.at(middle).panel(AxisY * DecalLift, AxisY, {StreetWidth + KerbWidth, Pitch - JunctionSize});
        addScenery(root_, paint, middle, {.drawDistance = 200, .castsShadow = false});
    };
    for (int z = 0; z <= plan_.rows; ++z)
        for (int x = 0; x <= plan_.columns; ++x) {
            const Vec3 middle = local({x, z});
            asphalt.at(middle).panel(AxisY * DecalLift, AxisY, Vec2{JunctionSize});
            if (z < plan_.rows) addStreet({middle + AxisZ * Pitch / 2.0f, 0});
            if (x < plan_.columns) addStreet({middle + AxisX * Pitch / 2.0f, 90});
        }
    addSurface(root_, Surface::Asphalt, asphalt.build());
}

void Town::addBlock(Cell cell, Dice& dice) const {
    // `plot` answers in world space, so its result is brought back into the root's.
    const Object block = root_.addChild("Block", root_.toLocal(plot(cell)));
    addPavement(block);
    addStreetFurniture(block, plotAt(cell), dice);
    furnishPlot(block, plotAt(cell), dice);
}

void Town::addOutskirts(Dice& dice) const {
    const Vec2 inner = Vec2{plan_.columns, plan_.rows} * (Pitch / 2) + HalfStreet;
    const auto kerbTop = outline(inner + KerbWidth, 0, KerbHeight),
               back = outline(inner + PavementWidth, 0, KerbHeight);
    MeshBuilder pavement = surfaceBuilder(Surface::Paving);
    // From the top of the kerb outward, then down to the street, then down behind to the ground.
    // The outer outline comes first in each call.
    addBand(pavement, back, kerbTop);
    addBand(pavement.color(palette::White), kerbTop, outline(inner, 0, 0));
    addBand(pavement, outline(inner + PavementWidth + KerbWidth, 0, 0), back);
    addSurface(root_, Surface::Paving, pavement.build(), Solid::Mesh);

    for (int side = 0; side < 4; ++side) {
        // Sides run +z, +x, -z, -x, so even ones are as long as the town is in x and stand off by
        // its half depth in z; odd ones the reverse.
        const float length = inner[side % 2] - HalfStreet, distance = inner[1 - side % 2];
        const auto facingIn = [&](float across, float setBack) {
            return beside({{}, 90.0f * side}, {across, 0, distance + setBack}, 180);
        };
        // A home each 24 m, three to a block, so one stands opposite each junction. The added 1
        // keeps the last from being lost to rounding.
        for (float across = -length; across < length + 1; across += Pitch / 3) {
            // Only on side 0, the +z end, does `across` equal the town's local x, so it can be
            // compared with the junction's. The trees 12 m to either side of the gap remain.
            const bool gap = side == 0 && plan_.wayOut && std::abs(across - local({*plan_.wayOut, 0}).x) < 1;
            if (!gap) addHome(root_, facingIn(across, PavementWidth + 9.5f), dice);
            const int variant = dice.below(nature::Variants);
            put(root_, variant % 3 ? nature::tree(variant) : nature::autumnTree(variant),
                facingIn(across + Pitch / 6, PavementWidth + dice.real(4, 12)));
        }
        // Starts 13 m past the middle of the first block and goes on by whole blocks: for 4
        // columns -95, -23, 49 and 121.
        for (float across = Pitch / 2 + 13 - length; across < length; across += Pitch)
            put(root_, props::lamp(), facingIn(across, 1));
    }
}

}  // namespace roadshow
