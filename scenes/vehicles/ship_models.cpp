/*
 * Builds the meshes of the ships and of their cannon from simple solids. A Build gives the
 * measures, and the shared Stations table turns them into a hull: onSide() places a point,
 * addStrake() lofts a band through such points and addHull() stacks the bands. The larger ships
 * start from railedHull() and add their upperworks; the launch and the yacht call addHull()
 * directly. Meshes are cached, with the colour in the key where it varies. A builder's colour
 * holds until the next is set, so the order of calls matters.
 */
#include "scenes/kit/model.h"
#include "scenes/kit/props.h"
#include "scenes/vehicles/ships.h"

namespace roadshow::ships {
namespace {

using namespace palette;

/// A cut across a hull: how far forward it is, and its breadth and height, all as shares.
struct Station {
    float along, breadth, sheer;
};

// Ordered from stern to bow, since addStrake() and addRail() join neighbours. addPortholes()
// counts on entries 2 and 3 being the ends of the straight middle, so mind the indexes when adding
// a station.
constexpr Station Stations[] = {{-1, 0.66f, 1.06f},    {-0.85f, 0.9f, 1.03f}, {-0.5f, 1, 1},    {0.25f, 1, 1},
                                {0.55f, 0.84f, 1.07f}, {0.8f, 0.48f, 1.18f},  {1, 0.03f, 1.32f}};

/// A point of the starboard side, from the waterline (0) to the deck (1). The sides flare and the bow rakes.
Vec3 onSide(const Build& build, const Station& station, float rise) {
    // At the bow the waterline reaches 0.88 of the half-length and the deck all of it; at the
    // stern it is 0.97 and 1. `rise` may go below 0: -0.6 gives a point under water at 0.68 of the
    // deck's breadth.
    const float rake = station.along > 0 ? 0.88f + 0.12f * rise : 0.97f + 0.03f * rise;
    return {build.beam / 2 * station.breadth * (0.8f + 0.2f * rise), build.freeboard * station.sheer * rise,
            build.length / 2 * station.along * rake};
}

void addStrake(MeshBuilder& mesh, const Build& build, float from, float to, Vec3 scale = Vec3{1}) {
    constexpr Vec3 ToPort{-1, 1, 1};
    std::vector<MeshBuilder::Section> sections;
    for (const Station& station : Stations) {
        const Vec3 low = onSide(build, station, from) * scale, high = onSide(build, station, to) * scale;
        // The corners go up the starboard side and down the port one. Every station has to keep
        // this order, or the loft would twist.
        sections.push_back({low, high, high * ToPort, low * ToPort});
    }
    mesh.loft(sections);
}

void addHull(MeshBuilder& mesh, const Build& build, Color side, Color stripe, Color deck) {
    addStrake(mesh.color(Red.shaded(0.75f)), build, -0.6f, 0.2f);
    addStrake(mesh.color(side), build, 0.2f, 0.8f);
    addStrake(mesh.color(stripe), build, 0.8f, 1);
    // The deck is a narrower and shorter band set inside the stripe. Ending at 1.025, it stands
    // slightly above the stripe's top edge at 1, so the two don't coincide and the stripe shows as
    // a rim.
    addStrake(mesh.color(deck), build, 0.9f, 1.025f, {0.9f, 1, 0.97f});
}

// What follows, up to `addCabin`, adds the starboard side only, to be mirrored.

void addRail(MeshBuilder& mesh, const Build& build) {
    constexpr Vec3 Top{0, 0.85f, 0};
    // Starts on the centreline of the stern, so that the first beam runs along half the transom
    // and its mirror image closes the gap. After that each station adds a beam, a post at its own
    // foot and one halfway back to the last.
    Vec3 last = onSide(build, Stations[0], 1) * Vec3{0, 1, 1};
    for (const Station& station : Stations) {
        const Vec3 foot = onSide(build, station, 1) * Vec3{0.96f, 1, 1}, between = (foot + last) / 2.0f;
        mesh.beam(last + Top, foot + Top, {0.1f, 0.1f});
        for (const Vec3 post : {between, foot}) mesh.block(post, {0.08f, Top.y, 0.08f});
        last = foot;
    }
}

void addPortholes(MeshBuilder& mesh, const Build& build) {
    const Vec3 aft = onSide(build, Stations[2], 0.52f), fore = onSide(build, Stations[3], 0.52f);
    // Square to the flared side: from waterline to deck it moves out by 0.1 of the beam while
    // rising by the freeboard, and this is that slope turned by 90 degrees. The discs are then
    // pushed 4 cm along it to clear the plating.
    const Vec3 outwards = unit({build.freeboard, -0.1f * build.beam, 0});
    for (float share = 0.08f; share < 1; share += 0.21f)
        mesh.disc(glm::mix(aft, fore, share) + outwards * 0.04f, outwards, 0.27f, 8);
}

/// A deckhouse with windows all round, under a roof that overhangs.
void addCabin(MeshBuilder& mesh, Vec3 foot, Vec3 size, Color wall, Color roof) {
    mesh.color(wall).block(foot, size);
    mesh.color(roof).box(foot + AxisY * (size.y + 0.09f), {size.x + 0.5f, 0.18f, size.z + 0.5f});
    mesh.color(Glass.shaded(0.7f));
    for (const Vec3 normal : {AxisX, -AxisX, AxisZ, -AxisZ}) {
        const Vec3 along = glm::abs(glm::cross(normal, AxisY));
        // One pane for each full 1.1 m of wall, centred in equal shares. A wall of 4.2 m gets 3,
        // at -1.4, 0 and 1.4 m from its middle; one under 1.1 m gets none.
        const float width = glm::dot(size, along), count = std::floor(width / 1.1f);
        for (float pane = 0.5f; pane < count; ++pane)
            mesh.panel(foot + normal * (size / 2.0f + 0.03f) + AxisY * (0.64f * size.y) +
                           along * (width * (pane / count - 0.5f)),
                       normal, {0.72f, 0.36f * size.y});
    }
}

void addFunnel(MeshBuilder& mesh, Vec3 foot, float height, float radius, Color color) {
    // A point on the funnel's axis, which leans aft by 0.12 m for each metre up. The casing starts
    // at a share of -0.05, below the foot, so that the tilted base leaves no gap.
    const auto up = [&](float share) { return foot + Vec3{0, 1, -0.12f} * (height * share); };
    mesh.color(color).cylinder(up(-0.05f), up(0.6f), radius, 10);
    mesh.color(White).cylinder(up(0.6f), up(0.8f), radius, 10);
    mesh.color(Black).cylinder(up(0.8f), up(1), radius, 10);
}

void addMast(MeshBuilder& mesh, Vec3 foot, float height, Color pennant) {
    const Vec3 top = foot + AxisY * height;
    mesh.color(White)
        .cone(foot, top, 0.15f, 0.07f, 5)
        .box(foot + AxisY * (0.62f * height), {2.4f, 0.1f, 0.1f});
    // The points are z and y, so the pennant flies aft from the masthead.
    mesh.color(pennant).profile({{top.z, top.y}, {top.z, top.y - 1.1f}, {top.z - 2.2f, top.y - 0.6f}}, 0.07f);
}

MeshBuilder railedHull(const Build& build, Color side, Color stripe, Color deck) {
    MeshBuilder mesh;
    addRail(mesh.color(White), build);
    addPortholes(mesh.color(Cream), build);
    // mirrorX() has to come after the rail and the portholes, which are made for starboard only,
    // and before the hull, which already spans both sides and would otherwise be doubled.
    addHull(mesh.mirrorX(), build, side, stripe, deck);
    return mesh;
}

}  // namespace

MeshRef gunboat() {
    return cached([] {
        MeshBuilder mesh = railedHull(Gunboat, Blue, White, Wood);
        addCabin(mesh, {0, 2.2f, -4.4f}, {4.2f, 1.9f, 6.2f}, White, Concrete);
        // Stands at 4.25 m, 3 cm inside the lower cabin's roof, whose top is at 2.2 + 1.9 + 0.18 =
        // 4.28 m. The other ships' upper cabins are sunk in the same way; change a lower height
        // and what stands on it must follow.
        addCabin(mesh, {0, 4.25f, -2.9f}, {3.4f, 1.7f, 2.6f}, White, Blue);
        addFunnel(mesh, {0, 4.25f, -5.9f}, 2.5f, 0.7f, Yellow);
        addMast(mesh, {0, 6.1f, -3.2f}, 2.8f, Yellow);
        for (const float side : {-1.0f, 1.0f}) {
            mesh.color(Orange).torus({side * 1.1f, 2.75f, -7.6f}, AxisZ, 0.34f, 0.11f, 8, 4);
            mesh.cylinder({side * 1.65f, 4.6f, -6.9f}, {side * 1.65f, 4.6f, -5.3f}, 0.33f);
            mesh.color(Charcoal).block({side * 1.7f, 2.3f, -11}, {0.3f, 0.5f, 0.3f});
        }
        mesh.color(Slate)
            .block({0, 2.25f, 1.4f}, {2.2f, 0.4f, 2})
            .block({0.6f, 2.25f, -9.6f}, {1.8f, 0.4f, 1.6f});
        mesh.color(Steel).cylinder(GunboatMounting - AxisY * 0.3f, GunboatMounting, 1.6f, 14);
        return mesh.at({-1.4f, 2.28f, -9.4f}).append(props::barrel(Red).mesh).build();
    });
}

MeshRef raider(Color colours) {
    return cached(keyOf(colours), [&] {
        MeshBuilder mesh = railedHull(Raider, Charcoal, colours, DarkWood);
        addCabin(mesh, {0, 2.8f, -2.5f}, {5.6f, 1.7f, 15}, Grey, Slate);
        addCabin(mesh, {0, 4.6f, 0.5f}, {4.6f, 1.42f, 6.4f}, colours, Charcoal);
        for (const float z : {-5.0f, -8.2f}) addFunnel(mesh, {0, 4.6f, z}, 3.4f, 0.85f, colours);
        addMast(mesh, {0, 3, 9.5f}, 8.5f, Black);
        addMast(mesh, {0, 2.9f, -12}, 7, colours);
        return mesh.at({0, 2.95f, 7}, {0, 20, 0}, Vec3{1.6f}).append(props::crate().mesh).build();
    });
}

MeshRef freighter(Color hull) {
    return cached(keyOf(hull), [&] {
        MeshBuilder mesh = railedHull(Freighter, hull, Cream, Slate);
        addCabin(mesh, {0, 3, -11.5f}, {6, 2.4f, 6.4f}, Cream, Concrete);
        addCabin(mesh, {0, 5.5f, -10}, {6.8f, 2, 3}, Cream, hull);
        addFunnel(mesh, {0, 5.5f, -13.3f}, 3.6f, 0.95f, Orange);
        addMast(mesh, {0, 3.3f, 12}, 7, Red);
        constexpr Color Cargo[] = {Orange, Teal, Yellow, Blue};
        // Two rows of two: odd boxes go to starboard, and the first two go aft.
        for (int box = 0; box < 4; ++box)
            mesh.at({box % 2 ? 1.45f : -1.45f, 3.1f, box < 2 ? -3.6f : 3.4f})
                .append(props::container(Cargo[box]).mesh);
        return mesh.build();
    });
}

MeshRef launch() {
    return cached([] {
        MeshBuilder mesh;
        addHull(mesh, Launch, Orange, White, Wood);
        mesh.color(White).taperedBox({0, 1.2f, 0.9f}, {1.8f, 0.6f, 1.9f}, {0.85f, 0.5f}, {0, -0.4f});
        mesh.color(Glass).taperedBox({0, 1.72f, 0.5f}, {1.5f, 0.45f, 0.5f}, {0.9f, 0.1f}, {0, -0.25f});
        mesh.color(Navy).bevelledBox({0, 1.1f, -0.9f}, {1.6f, 0.4f, 0.7f}, 0.08f);
        mesh.bevelledBox({0, 1.25f, -1.3f}, {1.6f, 0.5f, 0.2f}, 0.06f);
        mesh.color(Orange).torus({0, 1.02f, -2.4f}, AxisY, 0.36f, 0.1f, 10, 4);
        for (const float x : {-0.42f, 0.42f}) {
            mesh.color(Charcoal).bevelledBox({x, 1.15f, -3.75f}, {0.5f, 0.6f, 0.75f}, 0.12f);
            mesh.color(Steel).block({x, -0.3f, -3.9f}, {0.16f, 1.2f, 0.3f});
        }
        return mesh.build();
    });
}

MeshRef yacht(Color sail) {
    return cached(keyOf(sail), [&] {
        MeshBuilder mesh;
        addHull(mesh, Launch, White, sail, Wood);
        mesh.color(White)
            .block({0, 0.9f, 0}, {1.4f, 0.45f, 2.4f})
            .cylinder({0, 1, 0.8f}, {0, 9.5f, 0.8f}, 0.08f, 5);
        mesh.profile({{0.7f, 1.9f}, {0.7f, 9.3f}, {-3.2f, 1.9f}}, 0.05f);
        return mesh.color(sail).profile({{1, 1.6f}, {0.9f, 8.4f}, {3.6f, 1.4f}}, 0.05f).build();
    });
}

Cannon addCannon(Object parent, Vec3 at, Color color) {
    const auto carriage = cached(keyOf(color), [&] {
        MeshBuilder mesh;
        mesh.color(color).profile({{-1, 0.3f}, {-0.5f, 1.6f}, {0.4f, 1.6f}, {0.9f, 0.3f}}, 0.22f, 0.6f);
        // The trunnions lie at 1.2 m, the height at which the barrel is attached below, so it
        // tilts about them. mirrorX() doubles the cheek and the trunnion; the round base comes
        // after it because it is already whole.
        mesh.color(Gold).cylinder({0.4f, 1.2f, 0}, {0.8f, 1.2f, 0}, 0.2f).mirrorX();
        return mesh.color(Slate).cone({}, AxisY * 0.32f, 1.35f, 1.2f, 14).build();
    });
    const auto tube = cached([] {
        MeshBuilder mesh;
        mesh.color(Charcoal).lathe({}, AxisZ,
                                   {{0.15f, -1.15f}, {0.44f, -0.85f}, {0.44f, 0.6f}, {0.27f, 2.7f}}, 12);
        mesh.color(Gold).cylinder(AxisZ * 0.5f, AxisZ * 0.7f, 0.48f, 12).sphere(AxisZ * -1.22f, 0.17f);
        mesh.cylinder(AxisZ * 2.6f, AxisZ * 2.9f, 0.36f, 12);
        return mesh.color(Black).disc(AxisZ * 2.92f, AxisZ, 0.25f).build();
    });
    const Object turret = addPart(parent, "Turret", carriage, at);
    const Object barrel = addPart(turret, "Barrel", tube, AxisY * 1.2f, materials::glossy());
    // The muzzle hangs from the barrel and so follows both its tilt and the turret's turn. At 3.1
    // m it lies just beyond the tube's black mouth at 2.92 m.
    return {turret, barrel.setLocalEuler({-8, 0, 0}), barrel.addChild("Muzzle", AxisZ * 3.1f)};
}

}  // namespace roadshow::ships
