// The ice-cream seller's round of a town park, where a child waits at every ring.
#include "core/hud/arrows.h"
#include "core/level/story.h"
#include "platform/animation/clips.h"
#include "platform/physics/collider.h"
#include "platform/ui/canvas.h"
#include "platform/vehicles/bike.h"
#include "scenery/stunt_props.h"
#include "scenes/gameplay/objectives.h"
#include "scenes/kit/buildings.h"
#include "scenes/kit/curve.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/markers.h"
#include "scenes/kit/nature.h"
#include "scenes/kit/people.h"
#include "scenes/kit/props.h"
#include "scenes/levels/levels.h"
#include "scenes/vehicles/cycles.h"

namespace roadshow {

namespace {

using namespace palette;

// Lays out a hedged park with streets round it, then sets ten rings along a winding path with a
// waiting child at each. The path curve is made before its users, since gardens, rings, children
// and the finish are placed by distance along it, and the cycle starts on it outside the gate.
// Riding through rings raises the game's ring count, on which a story routine waits to serve the
// children in ring order. An arrow carried by the cycle is given the same rings.
constexpr Vec2 HalfPark{32, 30};
// HalfPark.y is the half depth along z, so the gate stands in the hedge line at z = -30. The
// path's first two points, (-20, -36) and (-20, -26), lead through its middle, so moving one means
// moving the other.
constexpr Vec3 Gate{-20, 0, -HalfPark.y};
constexpr Vec3 Fountain{0, 0, -4};
constexpr float PlazaRadius = 10;
constexpr float PathWidth = 4;
// The level's brief says ten in words and must change with this. The spacing of the rings divides
// by RingCount - 1, so it must be at least 2.
constexpr int RingCount = 10;
constexpr Color Flavours[] = {Pink, Cream, Lime, DarkWood, Yellow};

/// No bend is tighter than the cycle turns while it is pedalled.
Curve roundOfThePark() {
    return Curve{{{-20, 0, -36},
                  {-20, 0, -26},
                  {-21, 0, -16},
                  {-25, 0, -5},
                  {-22, 0, 7},
                  {-20, 0, 17},
                  {-11, 0, 23},
                  {-1, 0, 19},
                  {8, 0, 17},
                  {18, 0, 19},
                  {25, 0, 11},
                  {22, 0, 0},
                  {23, 0, -10},
                  {18, 0, -19},
                  {8, 0, -22}}};
}

// The single box fits only a hedge that runs along x or z: from (-32, -30) to (-32, 30) it
// measures 1 by 2.4 by 61. A slanting hedge would get a box over the whole rectangle between its
// ends.
void addHedge(Object park, Vec3 from, Vec3 to) {
    putRow(park, nature::hedge(4), from, to, 4);
    park.addChild("Hedge", (from + to) / 2.0f).add<BoxCollider>(glm::abs(to - from) + Vec3{1, 2.4f, 1});
}

/// The wicket gives way to the cycle, which is tagged "win" for it.
void addEntrance(Object park) {
    constexpr float Half = 2.4f;
    MeshBuilder piers;
    for (const float side : {-1.0f, 1.0f}) {
        piers.color(Brick).block({side * (Half + 0.4f), 0, 0}, {0.8f, 1.7f, 0.8f});
        piers.color(Cream).sphere({side * (Half + 0.4f), 1.95f, 0}, 0.32f);
    }
    addScenery(park, piers.build(), {Gate}, {.solid = Solid::Mesh});

    MeshBuilder bars;
    bars.color(White);
    for (const float y : {0.35f, 0.9f}) bars.box({-Half, y, 0}, {2 * Half, 0.08f, 0.06f});
    for (float x = 0.15f; x < 2 * Half; x += 0.3f) bars.block({-x, 0.1f, 0}, {0.12f, 1.05f, 0.04f});
    // The bars are built from the origin towards -x, and the origin is put at the inner face of
    // one pier, where a hinge would be. The collider is shifted by -Half to match.
    const Object wicket = addPart(park, "Wicket", bars.build(), Gate + AxisX * Half);
    wicket.add<BoxCollider>(Vec3{2 * Half, 1.2f, 0.2f}, Vec3{-Half, 0.6f, 0});
    wicket.add<collisionmove>();

    const auto [x, z] = std::pair{HalfPark.x, HalfPark.y};
    // Six points make five sides. The line is left open, starting and ending at the outer faces of
    // the piers, 3.2 either side of the gate's middle.
    const std::vector<Vec3> hedge{Gate - AxisX * 3.2f, {-x, 0, -z}, {-x, 0, z},
                                  {x, 0, z},           {x, 0, -z},  Gate + AxisX * 3.2f};
    for (std::size_t side = 1; side < hedge.size(); ++side) addHedge(park, hedge[side - 1], hedge[side]);
}

void addStreets(Object place) {
    addPatch(place, Surface::Paving, {{0, 0, -HalfPark.y - 10.5f}}, {110, 20}, 3);
    for (int side = 0; side < 4; ++side) {
        // Side 2 lies towards -z, beyond the gate, and stands 10 further out to leave room for the
        // paving, which reaches z = -50.5. Adding 180 turns the buildings to face the park.
        const Spot middle{heading(90.0f * side) * (side == 2 ? 55.0f : 45.0f), 90.0f * side + 180};
        for (int plot = -3; plot <= 3; ++plot)
            put(place, side % 2 ? buildings::house(side * 7 + plot) : buildings::shop(side * 3 + plot + 3),
                beside(middle, {12.0f * plot, 0, 0}));
    }
}

void addPlaza(Object park) {
    addSurface(
        park, Surface::Paving,
        surfaceBuilder(Surface::Paving).disc(Fountain + AxisY * DecalLift, AxisY, PlazaRadius, 28).build());
    put(park, props::fountain(), {Fountain});
    for (int seat = 0; seat < 6; ++seat) {
        const Spot bench{Fountain + heading(60.0f * seat) * (PlazaRadius + 0.8f), 60.0f * seat + 180};
        put(park, props::bench(), bench);
        put(park, bystander({seat + 20}, Stance::Sit), beside(bench, {0.3f, 0.5f, 0}));
    }

    constexpr float Lap = 7;
    const Object bicycle = buildBicycle(park, {Fountain - AxisX * Lap, 0}, Red);
    everyFrame(bicycle, [bicycle] {
        auto& bike = bicycle.get<BikeController>();
        bike.forwardInput = 1;
        // Steers for a point on the circle 30 degrees on from the bicycle's present bearing, so
        // drift off the circle corrects itself. It starts at bearing -90 and aims at -60, which is
        // towards +z, the way it already faces.
        bike.steerInput =
            bike.steeringTowards(Fountain + heading(yawOf(bicycle.position() - Fountain) + 30) * Lap);
    });
}

void addGardens(const Terrain& land, const Curve& path) {
    // The kind of flower changes every 9 along the path, so neighbours 3.2 apart form beds of two
    // or three alike.
    for (float along = 12; along < path.length() - 6; along += 3.2f)
        for (const float side : {-1.0f, 1.0f})
            put(land.root, nature::flowers(static_cast<int>(along / 9)), path.spot(along, side * 4.3f), 0.8f);
    for (float along = 22; along < path.length() - 10; along += 28) {
        const Vec3 left = path.point(along, -3), right = path.point(along, 3);
        MeshBuilder poles;
        for (const Vec3 foot : {left, right})
            poles.color(White).cylinder(foot, foot + AxisY * 5.2f, 0.06f, 5);
        addScenery(land.root, poles.build());
        props::addBunting(land.root, left + AxisY * 5.1f, right + AxisY * 5.1f);
    }
    // The clearings keep trees off the path, off the plaza with its benches at 10.8 from the
    // fountain, and off the parlour just beyond the path's end.
    const std::vector<Clearing> clear{{path.points(2), 6}, {{Fountain}, PlazaRadius + 3}, {{{0, 0, -23}}, 9}};
    scatter(land, {.models = {nature::tree(0), nature::tree(3), nature::fruitTree(Pink), nature::bush(1),
                              nature::autumnTree(2)},
                   .count = 36,
                   .size = HalfPark * 2.0f - 4.0f,
                   .keepClear = clear});
}

/// A child who waves by a ring, and is served once it is passed.
struct Customer {
    Object child, cornet, confetti;
};

Customer addCustomer(Stage& stage, const Spot& spot, int number) {
    const Object child = addPerson(stage.place, spot, {number * 5 + 1}, Stance::Wave).setLocalScale(0.66f);
    const Color flavour = Flavours[number % std::size(Flavours)];
    // Hung on the arm so that it moves with it. It is turned over in the arm's own frame, which
    // brings it upright when the arm is raised overhead.
    const Object cornet =
        addPart(child.findDescendant("Arm"), "Cornet", iceCreamMesh(flavour), AxisY * -0.5f);
    cornet.setLocalEuler({180, 0, 0}).setLocalScale(0.8f).hide();
    const Object confetti =
        hideAfter(effects::confetti(stage.place, spot.position + AxisY, 0.5f).hide(), 2.5f);

    MeshBuilder balloon;
    balloon.color(White).cylinder({0.3f, 0.8f, 0}, {0.5f, 3, 0}, 0.012f, 3);
    balloon.color(Paints[number % Paints.size()], 0.3f).sphere({0.5f, 3.35f, 0}, {0.36f, 0.44f, 0.36f});
    addPart(child, "Balloon", balloon.build(), Vec3{0}, materials::glossy());
    if (number % 2) put(stage.place, ghost(bystander({number + 40})), beside(spot, {0.9f, 0, -0.5f}));
    return {child, cornet, confetti};
}

/// Each child in turn, as the cycle passes her ring, takes a cornet and cheers.
Routine serve(std::vector<Customer> customers, Object cycle) {
    // The parameters are taken by value because the routine goes on running after its caller has
    // returned. Child 0 waits for a count of 1, child 1 for 2, so customers must be in ring order.
    // If the count jumps by two, the next wait is already met and nobody is skipped.
    for (int number = 0; number < std::ssize(customers); ++number) {
        co_await until([number] { return game().rings_collected > number; });
        const Customer& served = customers[number];
        served.cornet.show();
        served.child.get<Clips>().play("cheer");
        served.confetti.show();
        cycle.get<AudioSource>().play();
    }
}

void addParlour(Object park, const Spot& spot) {
    put(park, props::marketStall(3), spot);
    addScenery(park, iceCreamMesh(Pink), beside(spot, {3.2f, 0, 0}), {.solid = Solid::Post, .scale = 4.5f});
    put(park, props::billboard("ICE CREAM", Pink), beside(spot, {0, 0, -2.5f}));
    put(park, props::parasol(Teal), beside(spot, {-4.5f, 0, 1.5f}));
}

/// The usual buttons, less the brake, work the cycle; an arrow of its own leads from ring to ring.
void addCycleControls(Stage& stage, Object cycle, const Objects& rings) {
    const auto wire = [cycle](Object control, const std::string& action) {
        control.get<Button>().pressed = {cycle, action + "down"};
        control.get<Button>().released = {cycle, action + "up"};
    };
    wire(stage.hud.forward, "move");
    wire(stage.hud.left, "left");
    wire(stage.hud.right, "right");
    // These controls are given no action for the cycle here, so they are taken off the screen.
    stage.hud.backward.hide();
    stage.hud.resetButton.hide();

    stage.guide.hide();
    auto& pointer = stage.root.add<arrrows>();
    pointer.arrows = rings;
    pointer.indicat = {cycle.addChild("Pointer", {0, 2.9f, 0.85f})};
    // Reads the object stored in indicat just above, so that must be filled first.
    markers::guideArrow(pointer.indicat[0], Vec3{0}, Lime).setLocalEuler({-35, 0, 0}).setLocalScale(0.55f);
}

}  // namespace

void buildIceCreamRound(Stage& stage) {
    stage.setWeather(Weather::Clear);
    stage.brief(
        "Pedal through all ten rings to serve the waiting children, then ride on to the ice-cream stall.");

    const Terrain land = addTerrain(stage.place, {.size = {104, 112}, .wooded = false});
    const Curve path = roundOfThePark();
    addTrail(stage.place, Surface::Sand, path.points(1), PathWidth, 2);
    addStreets(stage.place);
    addEntrance(stage.place);
    addPlaza(stage.place);
    addGardens(land, path);
    const Spot end = path.spot(path.length());
    addPatch(stage.place, Surface::Paving, beside(end, {0, 0, 3}), {11, 12}, 3);
    addParlour(stage.place, beside(end, {0, 0, 6}, 180));
    stage.minimap().range = 40;
    stage.minimap().strokes = {{{Fountain, Fountain + AxisX}, 6, Water}};
    stage.addWays({{path.points(3), PathWidth}});

    const Object cycle = buildIceCreamCycle(stage.place, path.spot(1.5f)).setTag("win");
    stage.seatPlayer(cycle, {.cameraDistance = 5.6f, .cameraHeight = 4.1f, .bonnetCamera = {0, 1.7f, 1.3f}});

    std::vector<Customer> customers;
    RingCourse course{.radius = 1.7f, .label = "Served", .hint = "Pedal through the orange ring"};
    for (int number = 0; number < RingCount; ++number) {
        // The first ring lies at 15 and the last at 11 before the path's end, with the rest spaced
        // evenly between them.
        const float along = 15 + (path.length() - 26) * number / (RingCount - 1);
        const float side = number % 2 ? 1 : -1;
        course.rings.push_back(beside(path.spot(along, side * 0.5f), AxisY * 1.5f));
        // The child stands on the ring's side, 1.5 past it and 2.8 from the middle, just off a
        // path that is 2 wide to each side. She faces back towards the rider, turned 40 degrees in
        // to the path.
        customers.push_back(
            addCustomer(stage, beside(path.spot(along + 1.5f, side * 2.8f), {}, 180 + side * 40), number));
        if (number > 0) addCoins(stage.root, std::array{path.point(along - 6)});
    }
    const Object finish = addFinish(stage, end, {4, 3, 2}, "All served! Ride on to the stall");
    // Once the stall is reached, its zone would only stand in the view of the winner.
    showWhile(stage.root, markers::stopZone(finish, Vec3{0}, 2.2f, Pink), [] { return !game().gamewin; });
    addCycleControls(stage, cycle, addRings(stage, course, finish));
    // The lambda keeps its own copies of the customers and the cycle, as the story outlives this
    // function.
    stage.root.add<Story>([customers, cycle](Story*) { return serve(customers, cycle); });
    // Back from the stall and to one side, to see the cycle at the parlour and the park it came through.
    addClosingShot(stage, cycle, {-6, 3.2f, -7});
}

}  // namespace roadshow
