// One lap of a stunt arena on the quad: four somersaults, and traps that wear the damage bar down.
#include "core/controls/stunts.h"
#include "core/level/story.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "scenery/level_props.h"
#include "scenery/stunt_props.h"
#include "scenes/gameplay/objectives.h"
#include "scenes/kit/buildings.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/markers.h"
#include "scenes/kit/nature.h"
#include "scenes/kit/people.h"
#include "scenes/kit/props.h"
#include "scenes/kit/road.h"
#include "scenes/levels/levels.h"
#include "scenes/sounds/sounds.h"
#include "scenes/ui/ui_kit.h"

namespace roadshow {

namespace {

using namespace palette;

// Sets up one lap of a stunt track from the Lap table, which fixes where the ramps, traps,
// grandstands and guiding coins go. buildStuntShow walks the table once to build the features,
// gathering the ramps' triggers in lap order and a line of coins past the traps. A story routine
// then makes those triggers the goal one after another and reveals the finish. Damage runs beside
// it: a falling bar sounds a crash, an empty one cuts the controls, and the flame line is shared
// between the damage component and the jets by the ramps.
constexpr float TrackWidth = 14;
constexpr Vec3 RampSize{7, 2, 9};
// With these the jump's fixed kick and spin make one whole somersault.
constexpr float QuadMass = 300, QuadSpinDrag = 0.2f;
constexpr float QuadSpeed = 58;

enum class Feature { Jump, Spikes, Bollards, Barrels, Crusher, Sweeper };

// One row of the lap table. The distance runs along the track from its start, and for a jump it
// marks the lip of the ramp.
struct Station {
    float distance{};
    Feature feature{};
    float side = 0;  ///< The half of the track that it blocks: -1 left, 1 right.
};

using enum Feature;
// Rows must stay in order of distance, since the goals and the coin line follow them. Each jump
// has at least 72 of clear track after it to land on. The circuit is about 880 long, so the last
// row, at 858, still comes before the finish. The first row must be a jump, because the beach
// balls are laid before it.
constexpr Station Lap[] = {{70, Jump},          {150, Spikes, 1},  {185, Spikes, -1},  {220, Barrels, 1},
                           {262, Barrels, 1},   {310, Jump},       {385, Bollards, 1}, {425, Barrels, 1},
                           {470, Jump},         {555, Crusher, 1}, {590, Crusher, -1}, {625, Spikes, 1},
                           {660, Bollards, -1}, {700, Barrels, 1}, {750, Jump},        {822, Bollards, -1},
                           {858, Sweeper}};

Curve circuit() {
    constexpr float X = 50, Z = 115, Radius = 35;
    constexpr Vec3 Corners[] = {{-X, 0, -Z}, {-X, 0, Z}, {X, 0, Z}, {X, 0, -Z}};
    std::vector<Vec3> points;
    // The corners are the centres of the bends, and the road runs Radius outside them. The long
    // sides of 230 get 13 points and the short ones of 100 get 6. A straight stops short of its
    // end and a bend stops at 60 degrees, because the next part begins with the missing point; a
    // repeated point would be a zero-length piece of curve.
    for (int side = 0; side < 4; ++side) {
        const Vec3 from = Corners[side] + AxisY * Road::Embankment,
                   to = Corners[(side + 1) % 4] + AxisY * Road::Embankment;
        const float outwards = 90.0f * side - 90, steps = std::round(glm::distance(from, to) / 18);
        for (float step = 0; step < steps; ++step)
            points.push_back(glm::mix(from, to, step / steps) + heading(outwards) * Radius);
        for (const float turn : {0.0f, 30.0f, 60.0f})
            points.push_back(to + heading(outwards + turn) * Radius);
    }
    return Curve{points, Curve::Ends::Closed};
}

void addArena(Object place, const Curve& track) {
    const Terrain land = addTerrain(place, {.size = {240, 370}});
    for (int stand = 0; const Station& station : Lap) {
        if (station.feature != Jump) continue;
        for (const float along : {8.0f, 33.0f})
            put(place, buildings::grandstand(stand++),
                {flat(track.point(station.distance + along, -19)), track.yaw(station.distance) + 90});
        put(place, props::billboard("ROADSHOW", Paints[stand], {10, 3}),
            {flat(track.point(station.distance + 25, 16)), track.yaw(station.distance) - 130});
    }
    // The posts are about 40 apart. Tyres, workers and floodlights are set 12, 16 and 20 on from
    // the flag, so they do not share a place, and at 11 or 12 to the side they clear the track's
    // half width of 7.
    for (int post = 0; post < 22; ++post) {
        const float along = track.length() * post / 22;
        props::addFlag(place, flat(track.point(along, 11)), Paints[post % Paints.size()]);
        put(place, props::tyreStack(Red), {flat(track.point(along + 12, 12))});
        if (post % 2)
            put(place, props::floodlight(), {flat(track.point(along + 20, 12)), track.yaw(along + 20) - 90});
        if (post % 3 == 0)
            addPerson(place, {flat(track.point(along + 16, 12)), track.yaw(along) - 120},
                      {post, Outfit::Worker}, Stance::Cheer);
    }
    scatter(land, {.models = nature::woodland(),
                   .count = 70,
                   .size = {230, 360},
                   .keepClear = {{track.points(8), 28}}});
    effects::fireworks(place, {0, 0, 0}, 2);
}

/// The mount of a trap that moves between fixed local heights, set so that `height` is on the track.
Object addMount(Object parent, const Spot& spot, float height) {
    // A negative height raises the mount. For the spikes, -0.5 puts it 0.5 above the track, so at
    // local -1.4 their base is 0.9 under and the tips show by 0.05; at local -0.5 the base is
    // level with the track.
    return parent.addChild("Mount").place(beside(spot, AxisY * -height));
}

void addHazardPlate(Object parent, const Spot& spot, float depth) {
    MeshBuilder plate;
    for (int stripe = 0; stripe < 8; ++stripe)
        plate.color(stripe % 2 ? Black : Yellow, 0.4f)
            .panel({0.85f * (stripe - 3.5f), 3 * DecalLift, 0}, AxisY, {0.85f, depth});
    addScenery(parent, plate.build(), spot, {.castsShadow = false});
}

void addSpikes(Object parent, const Spot& spot) {
    MeshBuilder mesh;
    for (float x = -3; x <= 3; x += 0.6f)
        for (const float z : {-0.5f, 0.5f})
            mesh.color(Chrome, 0.4f).cone({x, 0, z}, {x, 0.95f, z}, 0.2f, 0, 5);
    const Object spikes =
        addPart(addMount(parent, spot, -0.5f), "Spikes", mesh.build(), AxisY * -1.4f).setTag("up");
    // A trigger, so the quad passes through instead of being stopped as it is by the bollards'
    // solid box. The width of 6.2 fits one half of the track: centred 3.5 from the middle, it
    // covers 0.4 to 6.6.
    spikes.add<BoxCollider>(Vec3{6.2f, 0.9f, 1.4f}, AxisY * 0.45f).setTrigger(true);
    spikes.add<jack>();
    addHazardPlate(parent, spot, 2.4f);
}

void addBollards(Object parent, const Spot& spot) {
    MeshBuilder mesh;
    // Six posts, from -2.8 to 2.8. The limit of 3 leaves room for rounding in the repeated
    // additions, which could otherwise drop the last one.
    for (float x = -2.8f; x < 3; x += 1.12f) {
        mesh.color(Red, 0.4f).cylinder({x, 0, 0}, {x, 0.75f, 0}, 0.3f);
        mesh.color(White, 0.8f).cylinder({x, 0.75f, 0}, {x, 0.95f, 0}, 0.3f);
    }
    const Object bollards =
        addPart(addMount(parent, spot, -0.4f), "Bollards", mesh.build(), AxisY * -1.25f).setTag("down");
    bollards.add<BoxCollider>(Vec3{6.2f, 0.95f, 0.6f}, AxisY * 0.475f);
    bollards.add<jack1>();
    addHazardPlate(parent, spot, 1.6f);
}

/// One collider for the row, so that a crash costs one hit.
void addBarrels(Object parent, const Spot& spot) {
    const Object row = parent.addChild("Barrels").place(spot).setTag("force");
    for (int barrel = 0; barrel < 6; ++barrel)
        put(row, ghost(props::barrel(barrel % 2 ? Red : Yellow)), {{barrel - 2.5f, 0, 0}}, 1.3f);
    row.add<BoxCollider>(Vec3{6, 1.3f, 0.9f}, AxisY * 0.65f);
}

void addCrusher(Object parent, const Spot& spot) {
    // At local height Lowest the hammer's underside hangs Gap above the track: the mount is sunk
    // by 9.12 - 0.9 = 8.22, and 9.12 - 8.22 = 0.9.
    constexpr float Lowest = 9.12f, Gap = 0.9f;
    MeshBuilder rig;
    rig.color(Steel)
        .block({3.4f, 0, 0}, {0.4f, 8, 0.6f})
        .mirrorX()
        .color(Purple, 0.3f)
        .box({0, 8, 0}, {7.4f, 0.9f, 1});
    addScenery(parent, rig.build(), spot, {.solid = Solid::Mesh});

    MeshBuilder mesh;
    mesh.color(Orange, 0.4f).bevelledBox({0, 0.9f, 0}, {6.2f, 1.8f, 1.8f}, 0.2f);
    mesh.color(Black)
        .box({0, 0.45f, 0}, {6.25f, 0.3f, 1.85f})
        .color(Chrome)
        .cylinder(AxisY * 1.8f, AxisY * 7.0f, 0.25f);
    const Object hammer =
        addPart(addMount(parent, spot, Lowest - Gap), "Crusher", mesh.build(), AxisY * Lowest).setTag("Head");
    hammer.add<BoxCollider>(Vec3{6.2f, 1.8f, 1.8f}, AxisY * 0.9f);
    hammer.add<loopro>();
    addHazardPlate(parent, spot, 3);
}

void addSweeper(Object parent, const Spot& spot) {
    MeshBuilder mesh;
    for (int band = 0; band < 5; ++band)
        mesh.color(band % 2 ? White : Red, 0.4f)
            .cylinder(AxisY * 0.5f * float(band), AxisY * 0.5f * (band + 1.0f), 1, 12);
    const Object drum = addPart(addMount(parent, spot, 0), "Sweeper", mesh.build()).setTag("force");
    drum.add<BoxCollider>(Vec3{1.7f, 2.5f, 1.7f}, AxisY * 1.25f);
    drum.add<FinishMove>();
}

/// A ramp with old cars to clear. Returns its trigger, which lies beyond the lip, where the wheels are free.
Object addJump(Object parent, const Spot& lip, Object flameLine) {
    // Moved back by half its length, so that the ramp covers the 9 before the lip and its high end
    // meets it.
    const Object ramp = put(parent, props::ramp(RampSize), beside(lip, AxisZ * -RampSize.z / 2.0f));
    ramp.setLayer(Layer::Ground).setTag("jump");
    for (int car = 0; car < 3; ++car)
        buildVehicleProp(carKind(car == 2 ? 3 : car), parent, Paints[(car * 3 + 1) % Paints.size()])
            .place(beside(lip, {0, 0, 1.3f + 2.2f * car}, car % 2 ? 90 : -90));
    // One box from the lip to 6.8 beyond it stands for the whole row of cars.
    parent.addChild("OldCars").place(lip).add<BoxCollider>(Vec3{4.2f, 1.3f, 6.8f}, Vec3{0, 0.65f, 3.4f});

    const MeshRef nozzle =
        cached([] { return MeshBuilder().color(Steel).cone(AxisY * -1.7f, Vec3{0}, 0.4f, 0.25f).build(); });
    for (const float ahead : {14.0f, 26.0f, 38.0f})
        for (const float side : {-8.8f, 8.8f}) {
            // The jets are children of the flame line, so they rise and sink with it, but they are
            // placed by world position. The line must therefore be at rest while they are built,
            // or they would later rest at the wrong height.
            const Object jet =
                addPart(flameLine, "Jet", nozzle).setPosition(beside(lip, {side, 0, ahead}).position);
            // The fire burns only while the line is more than 0.5 above its rest, so the jets of
            // all the ramps light together.
            showWhile(jet, effects::fire(jet, Vec3{0}, 2.6f).hide(),
                      [flameLine] { return flameLine.localPosition().y > damager::LineAtRest + 0.5f; });
        }
    return addTrigger(parent, "Jump", "jump", beside(lip, {0, RampSize.y + 0.2f, 2.6f}),
                      {RampSize.x + 1, 3, 0.4f});
}

/// Something harmless to run into, which spins away off a ramp.
void addBeachBall(Object parent, Vec3 at) {
    MeshBuilder mesh;
    mesh.color(White, 0.3f).sphere(Vec3{0}, 0.7f, 10).color(Red, 0.3f).torus(Vec3{0}, AxisX, 0.6f, 0.13f);
    const Object ball = addPart(
        parent, "Ball", mesh.color(Blue, 0.3f).torus(Vec3{0}, AxisZ, 0.6f, 0.13f).build(), at + AxisY * 0.7f);
    ball.add<SphereCollider>(0.7f).bounce = 0.6f;
    ball.add<Body>(2).setDrag(0.5f);
    ball.add<newhadel>();
}

void addDamage(Stage& stage, Object quad, Object flameLine) {
    const ui::Bar bar =
        ui::bar(ui::anchored(stage.hud.readouts, ui::TopLeft), "Damage", {2, -4.1f}, {2.2f, 0.5f}, ui::Red);
    ui::icon(ui::plate(bar.holder, "Badge", {-1.4f, 0}, Vec2{0.75f}), ui::Icon::Heart, Vec2{0}, 0.55f);

    auto& damage = quad.add<damager>();
    damage.bar = bar.fill;
    damage.bar1 = bar.holder;
    damage.man = quad.findChild("Driver");
    damage.fire = effects::fire(quad, AxisY * 0.8f, 1.3f).hide();
    damage.line = flameLine;
    damage.controls = stage.drivingControls();
    // The lambda remembers the bar's last value. A fall from 1 to 0.75 sounds the crash in that
    // frame alone, because the next compares 0.75 with 0.75; a rise makes no sound. It is mutable
    // so that it can update that value.
    everyFrame(quad, [quad, health = 1.0f]() mutable {
        const float left = quad.get<damager>().barprogress;
        if (std::exchange(health, left) > left) quad.get<AudioSource>().playOnce(sounds::crash());
        quad.get<CarController>().canControl = left > 0;
    });
    stage.onFailure("Four hits have wrecked the quad.", false);
}

/// What the stunt show's story works with.
struct Show {
    // The two lists run in parallel: signs[i] belongs to jumps[i].
    Objects jumps, signs;  ///< The ramps' triggers, and the pointer over each.
    Object finish;
    std::shared_ptr<int> made;  ///< The ramps jumped in turn, as the tally shows them.
};

// The show is taken by value so that the routine keeps its objects while it waits. A missed ramp
// stays the goal, and the closed circuit brings the quad round to it again.
Routine stuntShow(Show show) {
    // The goal moves from ramp to ramp; one jumped out of turn does not count.
    for (std::size_t jump = 0; jump < show.jumps.size(); ++jump) {
        show.signs[jump].show();
        co_await touched(show.jumps[jump], "Player");
        show.signs[jump].hide();
        ++*show.made;
    }
    // After the last, the lap ends at the finish.
    show.finish.show();
}

void addJumpShow(Stage& stage, const Objects& jumps, Object quad, Object finish) {
    Show show{.jumps = jumps, .finish = finish.hide(), .made = std::make_shared<int>(0)};
    for (const Object jump : jumps) {
        // This sounds at any ramp, in turn or not, while only the story adds to the count.
        whenTouched(jump, "Player", [quad] { quad.get<AudioSource>().playOnce(sounds::whoosh()); });
        show.signs.push_back(
            markGoal(markers::pointer(jump, AxisY * 3.0f), "Dodge the traps, hit the ramp fast").hide());
    }
    addTally(stage, "Jumps", std::ssize(jumps), [made = show.made] { return *made; });
    stage.root.add<Story>([show](Story*) { return stuntShow(show); });
}

}  // namespace

void buildStuntShow(Stage& stage) {
    stage.setWeather(Weather::Morning);
    stage.brief(
        "Somersault off all four ramps and finish the lap. Mind the traps: the fourth hit wrecks the quad.");

    const Road road{stage.place, circuit(), {.width = TrackWidth, .surface = RoadStyle::Surface::Track}};
    const Curve& track = road.curve();
    addArena(stage.place, track);
    put(stage.place, props::gantry("STUNT SHOW", TrackWidth + 4, Purple), track.spot(0));
    stage.minimap().strokes = {road.mapStroke()};
    stage.roadbook().ways.push_back(road.way(Way::OneWay));
    road.leadAlong(true);

    // Set to its rest height before the ramps are built, as the jets take their offsets from it.
    const Object flameLine = stage.place.addChild("Flames", AxisY * damager::LineAtRest);
    Objects jumps;
    std::vector<Vec3> safeLine;
    for (const auto& [distance, feature, side] : Lap) {
        // A quarter of the width is the middle of one half: side 1 gives 3.5 to the right, and
        // side 0, used by the jumps and the sweeper, the middle of the track.
        const Spot spot = track.spot(distance, side * TrackWidth / 4);
        switch (feature) {
            case Jump: jumps.push_back(addJump(stage.place, spot, flameLine)); break;
            case Spikes: addSpikes(stage.place, spot); break;
            case Bollards: addBollards(stage.place, spot); break;
            case Barrels: addBarrels(stage.place, spot); break;
            case Crusher: addCrusher(stage.place, spot); break;
            case Sweeper: addSweeper(stage.place, spot); break;
        }
        // The coins lead through the half opposite a trap. The sweeper has no side and would put
        // them through its drum, so they go 6 to the right, 1 inside the edge.
        const float lane = feature == Sweeper ? 6 : -side * TrackWidth / 4;
        // Two coins per station. Before a jump they lie 22 and 11 ahead of the lip, both on the
        // flat since the ramp starts 9 before it; at a trap, one lies 10 before and one beside it.
        for (const float before : {feature == Jump ? 22.0f : 10.0f, feature == Jump ? 11.0f : 0.0f})
            safeLine.push_back(track.point(distance - before, lane));
    }
    for (const float side : {-0.9f, 1.9f}) addBeachBall(stage.place, track.point(Lap[0].distance - 14, side));
    addCoins(stage.root.addChild("CoinTrail"), safeLine);

    // The quad starts 10 past the line, so it has nearly the whole lap to drive before it meets
    // the finish at 0.
    const Object quad = stage.seatPlayer(buildVehicle(VehicleKind::Quad, {}, track.spot(10)),
                                         {.cameraDistance = 6.5f,
                                          .cameraHeight = 3.1f,
                                          .bonnetCamera = vehicleInfo(VehicleKind::Quad).bonnetCamera,
                                          .arrowHeight = 3.1f});
    quad.get<Body>().setMass(QuadMass);
    quad.get<Body>().setAngularDrag(QuadSpinDrag);
    quad.get<CarController>().topSpeed = QuadSpeed;
    road.keepBetweenBarriers(quad);
    addDamage(stage, quad, flameLine);
    addJumpShow(stage, jumps, quad, addFinish(stage, track.spot(0), {TrackWidth + 2, 8, 2}));
}

}  // namespace roadshow
