// A dash through burning canyon country, against the clock, over three bridges that fall as they are crossed.
#include "core/level/outcome.h"
#include "core/level/outcome_triggers.h"
#include "missions/collapsing_bridge.h"
#include "missions/course_aids.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/vehicles/car.h"
#include "platform/vehicles/follow_camera.h"
#include "scenery/pulses.h"
#include "scenes/gameplay/objectives.h"
#include "scenes/kit/buildings.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/nature.h"
#include "scenes/kit/people.h"
#include "scenes/kit/props.h"
#include "scenes/levels/levels.h"
#include "scenes/sounds/sounds.h"

namespace roadshow {

using platform::FollowCamera;

namespace {

using namespace palette;

constexpr Vec2 Country{140, 1120};
constexpr float RoadWidth = 12;
constexpr float RiverLevel = -13;
constexpr int Allowance = 100;  ///< Seconds: enough for one fall or two stopwatches, but not for both.
constexpr int AfterContinue = 45;
/// Spans of this length fall about as fast as the car can go.
constexpr Vec3 Span{10, 0.5f, 6};
constexpr float TopSpeed = 62;
constexpr float RunUp = 65;

/// A gorge lies across the way, from one z to another.
struct Gorge {
    float from, to;
};
constexpr Gorge Gorges[] = {{-380, -320}, {-80, 10}, {250, 370}};

/// Something at a z, so far to the right of the road's middle.
struct Placing {
    float z, offset;
};
/// The fires stand mostly on the outside of the bends, so that the way past them is the line that a driver
/// takes through the bends anyway, and it changes sides seldom. The stopwatches lie off that way.
constexpr Placing Fires[] = {{-475, 3}, {-270, -3}, {-225, -3}, {-180, 3}, {60, 3}, {100, 3},
                             {140, 3},  {175, -3},  {415, -3},  {450, 3},  {485, 3}};
constexpr Placing Pickups[] = {{-495, 3.5f}, {-140, 3.5f}, {195, -3.5f}};

/// The road winds over each plateau, and runs straight at the bridges.
Vec3 onRoad(float z, float offset = 0) {
    float from = -Country.y / 2 + 20, to = Country.y / 2 - 30;
    for (const Gorge& gorge : Gorges) {
        if (z > gorge.from - RunUp) from = gorge.to + 10;
        if (z <= gorge.from - RunUp) to = std::min(to, gorge.from - RunUp);
    }
    const float swing = std::sin(Pi * clamp01((z - from) / (to - from)));
    return {offset + swing * swing * (to - from) * (from < -400 || from > 0 ? 0.13f : -0.15f), 0, z};
}

float heightOfCountry(Vec2 point) {
    float fromGorge = 1000;
    for (const Gorge& gorge : Gorges)
        fromGorge = std::min(fromGorge, std::max(gorge.from - point.y, point.y - gorge.to));
    if (fromGorge < -1) return RiverLevel - 4;
    const float aside = std::abs(point.x - onRoad(point.y).x);
    return glm::smoothstep(26.0f, 46.0f, aside) * (5 + 20 * noise(point / 45.0f, 3)) *
           clamp01(fromGorge / 20);
}

MeshRef spanMesh() {
    return cached([] {
        MeshBuilder mesh;
        for (const float z : {-2.7f, 0.0f}) mesh.color(DarkWood).block({4.85f, 0, z}, {0.25f, 1.2f, 0.25f});
        mesh.color(Red).box({4.85f, 1.1f, 0}, {0.15f, 0.18f, Span.z});
        mesh.color(DarkWood).box({4.2f, -0.6f, 0}, {0.5f, 0.7f, Span.z});
        mesh.beam({4.2f, -0.8f, -3}, {4.2f, -3, 0}, Vec2{0.3f})
            .beam({4.2f, -0.8f, 3}, {4.2f, -3, 0}, Vec2{0.3f})
            .mirrorX();
        for (int plank = 0; plank < 6; ++plank)
            mesh.color(Wood.shaded(0.85f + 0.07f * (plank * 2 % 3)))
                .box({0, -0.12f, plank - 2.5f}, {Span.x, 0.3f, 0.95f});
        return mesh.build();
    });
}

/// Its trigger lies two spans in, so that the first falls just behind the car.
Object addBridge(Object parent, const Gorge& gorge, Object warning) {
    const Object bridge =
        addTrigger(parent, "Bridge", "", {{0, 0, gorge.from + 2.3f * Span.z}}, {Span.x, 4, 1});
    bridge.add<Bridg>().waring = warning;
    for (float z = gorge.from + Span.z / 2; z < gorge.to; z += Span.z) {
        const Object span =
            addPart(bridge, "Span", spanMesh()).setPosition({0, 0, z}).setLayer(Layer::Ground);
        span.add<BoxCollider>(Span, AxisY * -Span.y / 2.0f).friction = 0;
        span.add<Body>(500).freeze();
        span.add<AudioSource>(sounds::crash()).range = 70;
        everyFrame(span, [span, falling = false]() mutable {
            if (span.position().y < 2 * RiverLevel) span.hide();
            if (span.get<Body>().frozen() || std::exchange(falling, true)) return;
            span.get<AudioSource>().play();
            span.get<Body>().setVelocity(AxisY * -6.0f);
            span.get<Body>().setAngularVelocity({dice().real(-0.9f, -0.4f), 0, dice().real(-0.5f, 0.5f)});
        });
    }
    return bridge;
}

/// Moves the car's parent so that the fixed pose of its `resetpos` is upright on a spot.
void restartAt(Object car, const Spot& spot) {
    const Object frame = car.parent();
    car.setParentInPlace({});
    car.setParentInPlace(alignFrame(frame, spot, resetpos::Position, resetpos::Angles));
}

/// Who falls into the river starts again at the run-up, and finds the bridge mended.
void addCrossing(Stage& stage, const Gorge& gorge, Object car) {
    const Vec3 middle{0, RiverLevel - 2, (gorge.from + gorge.to) / 2};
    const Object river = stage.place.addChild("River", middle).setTag("drmp");
    river.add<BoxCollider>(Vec3{Country.x + 20, 4, gorge.to - gorge.from});
    whenTouched(river, "myCar", [=] {
        restartAt(car, {{0, 0.3f, gorge.from - RunUp}});
        car.get<Body>().setVelocity(Vec3{0});
        car.get<Body>().setAngularVelocity(Vec3{0});
        car.get<AudioSource>().playOnce(sounds::splash());
    });

    const Object warning =
        addHint(stage.root.addChild("Warning").hide(), "The bridge won't hold. Go flat out!");
    everyFrame(stage.root,
               [=, place = stage.place, bridge = addBridge(stage.place, gorge, warning)]() mutable {
                   const float z = car.position().z;
                   warning.setShown(z > gorge.from - RunUp - 5 && z < gorge.to);
                   if (z > gorge.from - 5 || bridge.children()[0].get<Body>().frozen()) return;
                   bridge.hide().destroy();
                   bridge = addBridge(place, gorge, warning);
               });
}

/// The towers at a bridge's ends, the fences along the brink, and the solid part of the handrails.
void addBridgeheads(Stage& stage, const Gorge& gorge) {
    for (const float side : {-1.0f, 1.0f})
        stage.place.addChild("Handrail", {side * Span.x / 2, 0.7f, (gorge.from + gorge.to) / 2})
            .add<BoxCollider>(Vec3{0.4f, 1.4f, gorge.to - gorge.from})
            .friction = 0;

    MeshBuilder tower;
    tower.color(Rock)
        .taperedBox({6.6f, -5, 0}, {3, 18, 3}, Vec2{0.6f})
        .color(Red)
        .roof({6.6f, 4.5f, 0}, {2.4f, 1, 2.4f});
    for (const float z : {gorge.from, gorge.to}) {
        addScenery(stage.place, MeshBuilder(tower).mirrorX().build(), {{0, 0, z}}, {.solid = Solid::Mesh});
        const float back = z == gorge.from ? -1.5f : 1.5f;
        for (const float side : {-1.0f, 1.0f})
            putRow(stage.place, props::fence(), {side * 8, 0, z + back}, {side * 32, 0, z + back},
                   props::FenceLength);
    }
    put(stage.place, props::billboard("WEAK BRIDGE", Red), {{11, 0, gorge.from - 30}, 195});
}

/// On a bridge the camera stands back and to one side, to show it falling.
void watchCrossings(Stage& stage, Object car) {
    everyFrame(stage.root, [car, rig = stage.cameraRig, camera = stage.camera,
                            seat = Seat::of(VehicleKind::Pickup), back = 0.0f]() mutable {
        const bool crossing = std::ranges::any_of(Gorges, [z = car.position().z](const Gorge& gorge) {
            return z > gorge.from - 10 && z < gorge.to;
        });
        back = std::lerp(back, crossing ? 1.0f : 0.0f, platform::smoothing(1.8f, time::frame()));
        rig.get<FollowCamera>().distance = seat.cameraDistance + 1 + 17 * back;
        rig.get<FollowCamera>().height = seat.cameraHeight + 1.1f + 6 * back;
        camera.setLocalPosition(AxisX * 14.0f * back).setLocalEuler(Vec3{7, -33, 5} * back);
    });
}

void addFires(Stage& stage, Object car) {
    MeshBuilder embers;
    embers.color(Charcoal).disc(AxisY * 3.0f * DecalLift, AxisY, 2.8f);
    for (const float yaw : {20.0f, 80.0f, 135.0f})
        embers.color(Black).cylinder(heading(yaw) * 2.0f + AxisY * 0.2f, heading(yaw) * -2.0f + AxisY * 0.5f,
                                     0.25f, 6);
    const MeshRef logs = embers.build();
    for (const Placing& fire : Fires) {
        const Vec3 at = onRoad(fire.z, fire.offset);
        addScenery(stage.place, logs, {at});
        effects::fire(addTrigger(stage.place, "Fire", "fire", {at}, {3.2f, 3, 3.2f}), AxisY * 0.3f, 3);
    }

    const Object flames = effects::fire(car, {0, 1.2f, 0.5f}, 2).hide();
    auto& burning = car.add<fires>();
    burning.fir = {flames, flames};
    burning.controls = stage.drivingControls();
    burning.timer = stage.hud.clockText;
    whenShown(flames, [car, tools = stage.hud.tools] {
        car.get<CarController>().canControl = game().b_IsTimeEnable = false;
        car.get<AudioSource>().playOnce(sounds::explosion());
        tools.setLocalScale(0);
    });
    addHint(flames, "You're on fire!");
    stage.onFailure("You drove into a fire.", false);
}

MeshRef stopwatchMesh() {
    MeshBuilder mesh;
    mesh.color(Red, 0.6f).torus(Vec3{0}, AxisZ, 0.36f, 0.07f, 14).block(AxisY * 0.4f, {0.16f, 0.14f, 0.1f});
    mesh.color(White, 0.8f).cylinder(AxisZ * -0.03f, AxisZ * 0.03f, 0.35f, 14);
    mesh.color(Black).box({0, 0.11f, 0}, {0.05f, 0.28f, 0.08f}).box({0.08f, 0, 0}, {0.2f, 0.05f, 0.08f});
    return mesh.build();
}

/// Stopwatches on the road, each of which puts seconds on the clock.
void addStopwatches(Stage& stage, Object car) {
    auto& bonus = car.add<timerincrease>();
    bonus.sound = car.addChild("Chime");
    bonus.sound.add<AudioSource>(sounds::pickup());
    for (const Placing& pickup : Pickups) {
        const Object watch = addTrigger(stage.root, formatted("t{}", bonus.timers.size() + 1), "timer1",
                                        {onRoad(pickup.z, pickup.offset)}, {2.5f, 3, 2});
        addPart(watch, "Model", stopwatchMesh(), AxisY * 1.6f)
            .setLocalScale(timescale::Size - 0.6f)
            .add<timescale>();
        auto& icon = watch.add<MapIcon>();
        icon.color = Red;
        icon.staysOnRim = false;
        bonus.timers.push_back(watch);
    }
}

/// The clock reading by which the finish must be reached. A continue sets a new one.
void addDeadline(Stage& stage) {
    const Object words = addReadout(stage, "Deadline");
    everyFrame(stage.root, [words, deadline = std::optional{Allowance}]() mutable {
        GameManager& state = game();
        if (!state.b_IsTimeEnable || !canFail() || state.gameover) return;
        if (!deadline) deadline = static_cast<int>(state.timer) + AfterContinue;
        words.get<Text>().text = formatted("Be in by {:02}:{:02}", *deadline / 60, *deadline % 60);
        if (state.timer < static_cast<float>(*deadline)) return;
        deadline.reset();
        state.b_IsTimeEnable = false;
        state.time = true;
        levelController().ShowTimeOver();
    });
}

void addRoadThroughDesert(const Terrain& land, Minimap& map) {
    std::vector<Vec3> road;
    for (float z = -Country.y / 2; z <= Country.y / 2; z += 5) road.push_back(onRoad(z));
    const auto onPlateau = [&](Vec3 point) { return std::abs(land.at(point.x, point.z).y) < 0.1f; };
    for (const auto& stretch : stretchesOf(road, onPlateau))
        addTrail(land.root, Surface::Dirt, stretch, RoadWidth);
    scatter(land, {.models = nature::desert(),
                   .count = 320,
                   .size = {100, Country.y},
                   .keepClear = {{road, 11}},
                   .allowed = onPlateau});

    map.ground = Sand.shaded(0.7f);
    for (const Gorge& gorge : Gorges) {
        const float z = (gorge.from + gorge.to) / 2;
        map.strokes.push_back({{{-150, 0, z}, {150, 0, z}}, gorge.to - gorge.from, Water});
    }
    map.strokes.push_back({road, RoadWidth});
}

void addOutpost(Object place, float z, const std::string& sign) {
    put(place, props::gantry(sign, RoadWidth + 2), {onRoad(z)});
    put(place, buildings::warehouse(1, "FIRE WATCH"), {onRoad(z + 6, -21), 90}, 0.7f);
    put(place, buildings::silo(), {onRoad(z + 12, 17)});
    for (int person = 0; person < 4; ++person)
        addPerson(place, {onRoad(z - 6 + 2.5f * person, person % 2 ? 9 : -9), 180}, {person, Outfit::Worker},
                  Stance::Wave);
}

/// The coins lie along a line that is clear of the fires.
std::vector<Vec3> safeLine() {
    std::vector<Vec3> line;
    for (const Placing& fire : Fires) line.push_back(onRoad(fire.z, -fire.offset * 0.8f));
    for (const Gorge& gorge : Gorges)
        for (float z = gorge.from - 45; z <= gorge.to; z += 15) line.push_back(onRoad(z));
    std::ranges::sort(line, {}, [](Vec3 point) { return point.z; });
    return line;
}

}  // namespace

void buildBridgeRun(Stage& stage) {
    stage.setWeather(Weather::Sunset);
    stage.brief(
        "Beat the clock over three collapsing bridges. Keep out of the fires, and miss the stopwatches: each "
        "adds to your time.");

    const Terrain land = addTerrain(stage.place, {.size = Country,
                                                  .surface = Surface::Sand,
                                                  .height = heightOfCountry,
                                                  .cell = 10,
                                                  .hills = 45,
                                                  .waterLevel = RiverLevel});
    land.root.add<terrainGameOver>();
    addRoadThroughDesert(land, stage.minimap());
    constexpr float Start = -535, End = 525;
    addOutpost(stage.place, Start + 15, "START");
    addOutpost(stage.place, End, "FINISH");

    const Object car =
        stage.addPlayer(VehicleKind::Pickup, {onRoad(Start)}, Object::create("Restart")).setTag("myCar");
    car.get<CarController>().topSpeed = TopSpeed;
    car.add<resetpos>().cars = car;
    // Wheels would ride on the river's collider, so a keel makes sure that the falling car hits it.
    const Object keel = car.addChild("Keel").hide();
    keel.add<SphereCollider>(0.8f);
    showWhile(car, keel, [car] { return car.position().y < RiverLevel / 2; });
    for (const Gorge& gorge : Gorges) {
        addBridgeheads(stage, gorge);
        addCrossing(stage, gorge, car);
    }
    watchCrossings(stage, car);
    addFires(stage, car);
    addStopwatches(stage, car);
    addDeadline(stage);
    addCoins(stage.root.addChild("CoinTrail"), safeLine());
    addFinish(stage, {onRoad(End)}, {Country.x, 30, 2}, "Dodge the fires and the stopwatches");
    // Back and to one side, over the road that the pickup came along.
    addClosingShot(stage, car, {-7, 3.5f, -9});
}

}  // namespace roadshow
