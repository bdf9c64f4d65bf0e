/*
 * Lays out a track that snakes through parallel straights and dresses the ground around it as a
 * fair. Most positions are offsets from the head or the lip of a straight, so changing a head
 * carries the curve, the stands and the landmarks along with it. The landmarks also add clearings
 * to a shared list, and the trees are scattered last so that they can respect it. Obstacles are
 * built in the frame of their lip, with z running ahead across the gap.
 */
#include "scenes/levels/courses/stunt_track.h"

#include "scenes/kit/buildings.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/funfair.h"
#include "scenes/kit/nature.h"
#include "scenes/kit/people.h"
#include "scenes/kit/props.h"

namespace roadshow::park {
namespace {

using namespace palette;

constexpr float TrackHeight = Road::Embankment;
constexpr float Trackside = TrackWidth / 2 + 7;  // Where the verge has met the ground.

/// The beginning of a straight.
Spot headOf(int straight) {
    // Odd straights run back from the far end: straight 0 starts at x 0, z 0 with yaw 0, straight
    // 1 at x 104, z 300 with yaw 180. Right and left thus swap in the world from one straight to
    // the next.
    const bool southward = straight % 2 != 0;
    return {{StraightsApart * straight, TrackHeight, southward ? StraightLength : 0}, southward ? 180.0f : 0};
}

// Offsets follow the spot's own heading, but its height is dropped, so that things stand on the
// ground and not level with the raised track.
Spot onGround(const Spot& spot, float right, float ahead, float turn = 0) {
    return beside({flat(spot.position), spot.yaw}, {right, 0, ahead}, turn);
}

void addAudience(Object parent, int straight) {
    const Spot lip = lipOf(straight);
    for (const float side : {-1.0f, 1.0f}) {
        // Mirrors a place to either side and turns it inwards: -90 on the right, 90 on the left.
        const auto facingTrack = [&](float out, float ahead) {
            return onGround(lip, side * out, ahead, side * -90);
        };
        put(parent, ghost(buildings::grandstand(straight + (side > 0))), facingTrack(Trackside + 5, 18),
            1.2f);
        put(parent, ghost(props::floodlight()), facingTrack(Trackside, side > 0 ? -8 : 44));
        put(parent, ghost(props::marketStall(straight + (side > 0))), facingTrack(Trackside + 3, -30), 1.3f);
        for (const float ahead : {-21.0f, -16.0f})
            addPerson(parent, facingTrack(Trackside - 2, ahead),
                      {straight * 7 + static_cast<int>(side - ahead)}, Stance::Cheer);
        for (int flag = 0; flag < 5; ++flag)
            props::addFlag(parent, facingTrack(Trackside - 2, 56 + 18.0f * flag).position,
                           Paints[(straight + flag) % Paints.size()]);
    }
    for (const float ahead : {-105.0f, -55.0f}) {
        const Vec3 left = onGround(lip, -Trackside + 2, ahead).position;
        const Vec3 right = onGround(lip, Trackside - 2, ahead).position;
        for (const Vec3 foot : {left, right}) props::addFlag(parent, foot, Yellow);
        props::addBunting(parent, left + AxisY * 6.8f, right + AxisY * 6.8f);
    }
}

/// Something big to head for beyond the end of each straight, and a big top beside it.
void addLandmarks(Object parent, int straight, std::vector<Clearing>& taken) {
    const Spot head = headOf(straight);
    const Color color = Paints[(2 * straight) % Paints.size()];
    // The sign flips with the direction of travel, so in the world this is 22 towards lower x on
    // every straight. The bend leaves towards higher x, clear of the landmark.
    const Spot beyond = onGround(head, straight % 2 ? 22 : -22, StraightLength + 72);
    if (straight % 2 == 0) {
        addBigWheel(parent.addChild("Sight").place(beyond).setLocalScale(1.7f), {});
    } else {
        addTent(parent, beyond.position, 2.4f, color);
    }
    // The two distances keep tents of neighbouring straights apart where they share a gap:
    // straight 0 has one at x 42, z 245, and straight 1 has one at x 62, z 55.
    const Vec3 tent = onGround(head, -40, 70).position, other = onGround(head, 42, 245).position;
    addTent(parent, tent, 1.5f, color);
    addTent(parent, other, 1.2f, Paints[(2 * straight + 5) % Paints.size()]);
    addBalloon(parent, onGround(head, -34, 235).position + AxisY * 24.0f, color, White);
    for (const Vec3 centre : {beyond.position, tent, other}) taken.push_back({{centre}, 22});
    taken.push_back({{onGround(lipOf(straight), 0, 12).position}, 42});
}

void addBendSigns(Object parent, const Curve& line) {
    for (float distance = 0; distance < line.length(); distance += 18) {
        const float bend = line.curvature(distance);
        // Passes over the straights. A bend of radius 52 has a curvature of about 0.019, so it
        // clears this limit; bends wider than a radius of 100 would get no signs.
        if (std::abs(bend) < 0.01f) continue;
        // On the outside of the bend, turned round to face whoever is coming.
        const Spot foot = onGround(line.spot(distance), bend > 0 ? -11 : 11, 0, 180);
        put(parent, ghost(props::sign(bend > 0 ? props::Sign::BendRight : props::Sign::BendLeft)), foot,
            1.6f);
    }
    for (float distance = 20; distance < line.length(); distance += 47)
        put(parent, ghost(props::lamp()), beside(line.spot(distance), {10.2f, -0.15f, 0}, -90), 1.3f);
}

/// A tank as wide as the track.
void addTank(Object pit, float length, Color rim) {
    MeshBuilder mesh;
    mesh.color(rim, 0.3f).block({TrackWidth / 2, 0, length / 2}, {0.6f, 0.9f, length}).mirrorX();
    // The end walls are added after mirrorX because they already span the full width; mirrored as
    // well, they would lie there twice.
    for (const float end : {0.3f, length}) mesh.block({0, 0, end}, {TrackWidth + 0.6f, 0.9f, 0.6f});
    addScenery(pit, mesh.build());
}

void addSharks(Object pit, float length) {
    addTank(pit, length, White);
    addWater(pit, {0, 0.65f, length / 2}, {TrackWidth, length}, 0.05f);
    MeshBuilder shark;
    // Modelled 4 to the side of its origin, so spinning the part makes the shark swim in a circle.
    shark.at({-4, 0.55f, 0}).color(Slate).sphere({}, Vec3{0.7f, 0.45f, 2.4f}, 6);
    shark.profile({{0.7f, 0.3f}, {-0.6f, 1.5f}, {-0.5f, 0.3f}}, 0.16f);
    shark.profile({{-2, 0}, {-3.1f, 1.1f}, {-2.7f, 0}}, 0.12f);
    for (float along = 7; along < length - 5; along += 8)
        keepSpinning(addPart(pit, "Shark", shark.build(), AxisZ * along).turn({0, 25 * along, 0}), AxisY, 5);
}

void addLava(Object pit, float length) {
    addTank(pit, length, Charcoal);
    MeshBuilder lava;
    lava.color(Orange, 1).panel({0, 0.5f, length / 2}, AxisY, {TrackWidth, length});
    Dice dice{3};
    for (float along = 3; along < length - 2; along += 1.5f)
        lava.color(dice.chance(0.5f) ? Yellow : Red, 1)
            .blob({dice.real(-6, 6), 0.45f, along}, {1.4f, 0.3f, 1.4f}, dice.below(9));
    addScenery(pit, lava.build(), {}, {.castsShadow = false});
}

void addFires(Object pit, float length) {
    float side = 1;
    // Flipping the side staggers the flames from row to row: barrels at -6 and 2 burn in the first
    // row, those at 6 and -2 in the next.
    for (float along = 3; along < length; along += 4.5f, side = -side) {
        for (const float across : {-6.0f, -2.0f, 2.0f, 6.0f})
            put(pit, ghost(props::barrel(Red)), {{across, 0, along}}, 1.3f);
        for (const float across : {-6 * side, 2 * side}) effects::fire(pit, {across, 1.3f, along}, 1.7f);
    }
}

// Parks vehicles crosswise, so their width sets the step along the gap and their length decides
// how many fit abreast. Both are taken from the first kind alone: the list must not be empty, and
// the other kinds should be of similar size.
void addRank(Object pit, float length, std::span<const VehicleKind> kinds) {
    std::size_t number = 0;
    const Vec3 size = vehicleInfo(kinds.front()).size;
    for (float along = 2.2f; along < length; along += size.x + 1.1f)
        for (const float side : {-1.0f, 1.0f}) {
            // A vehicle longer than half the track gets a row to itself, in the middle; shorter
            // ones stand in pairs, 3 to either side.
            if (side > 0 && size.z > TrackWidth / 2) continue;
            const float across = size.z > TrackWidth / 2 ? 0 : 3 * side;
            addScenery(pit, vehicleMesh(kinds[number % kinds.size()], Paints[number % Paints.size()]),
                       {{across, 0, along}, 90 * side},
                       {.drawDistance = 130, .material = materials::glossy()});
            ++number;
        }
}

}  // namespace

// For straight 0 this is z 135, for straight 1, which runs the other way, z 165.
Spot lipOf(int straight) {
    return beside(headOf(straight), AxisZ * LipAlong);
}

// Strings points along the straights and joins them with half circles. The first straight begins
// 120 early for the run-up, and the last goes on past its end without a bend. `StraightLength`
// must stay a multiple of `Spacing`, or the point where a bend begins is left out.
Curve track() {
    constexpr float Spacing = 20, Radius = StraightsApart / 2;
    constexpr int BendSteps = 8;
    std::vector<Vec3> points;
    for (int straight = 0; straight < Straights; ++straight) {
        const Spot head = headOf(straight);
        const bool last = straight == Straights - 1;
        for (float along = straight == 0 ? -120 : 0; along <= StraightLength + (last ? RunOut : 0);
             along += Spacing)
            points.push_back(beside(head, AxisZ * along).position);
        const Vec3 pivot = beside(head, AxisZ * StraightLength).position + AxisX * Radius;
        // Leaves out steps 0 and 8, since the straights supply those points and they would be
        // doubled. On an even straight the angle goes from -90 through 0 to 90, round the far
        // side; on an odd one it goes the other way, through -180.
        for (int step = 1; step < BendSteps && !last; ++step)
            points.push_back(pivot +
                             heading((straight % 2 ? -180.0f : 180.0f) * step / BendSteps - 90) * Radius);
    }
    return Curve{points};
}

void addGrounds(Object parent, const Road& road) {
    constexpr Vec2 Size{680, 540}, Middle{StraightsApart * (Straights - 1) / 2, StraightLength / 2 - 20};
    addTerrain(parent, {.size = Size, .origin = {Middle.x, 0, Middle.y}, .cell = 34, .hills = 55});
    // Starts with the road itself and its verge; the landmarks add their own places in the loop,
    // so the scattering has to come after it.
    std::vector<Clearing> taken{{road.curve().points(20), Trackside + 2}};
    for (int straight = 0; straight < Straights; ++straight) {
        addAudience(parent, straight);
        addLandmarks(parent, straight, taken);
    }
    addBendSigns(parent, road.curve());
    scatter(parent, {nature::woodland(), 420, Middle, Size, taken});
}

void addObstacle(Object parent, const Spot& lip, Obstacle obstacle, float length) {
    using enum VehicleKind;
    const Object pit = parent.addChild("Obstacle").place(lip);
    switch (obstacle) {
        case Obstacle::Cars: addRank(pit, length, std::array{Saloon, Hatchback, MuscleCar}); break;
        case Obstacle::Buses: addRank(pit, length, std::array{Bus}); break;
        case Obstacle::Fire: addFires(pit, length); break;
        case Obstacle::Sharks: addSharks(pit, length); break;
        case Obstacle::Lava: addLava(pit, length); break;
    }
}

}  // namespace roadshow::park
