#include "core/controls/stunts.h"
#include "core/hud/guidance.h"
#include "missions/rings.h"
#include "platform/animation/particles.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/vehicles/bike.h"
#include "scenes/gameplay/objectives.h"
#include "scenes/gameplay/wrong_way.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/props.h"
#include "scenes/levels/courses/spectacle.h"
#include "scenes/levels/courses/stunt_track.h"
#include "scenes/levels/levels.h"
#include "scenes/sounds/sounds.h"

namespace roadshow {
namespace {

using namespace park;
using namespace palette;

enum class Flight { Plain, SlowMotion, Weightless };

struct Stunt {
    const char* name{};
    const char* hint{};
    Color color;
    Obstacle obstacle{};
    float gap{};      ///< The longer ones cannot be cleared without the boost.
    float padSide{};  ///< How far to the right of the middle the boost pad lies.
    Flight flight{};
    bool bumpers = false;  ///< On the way to it.
};

constexpr std::array<Stunt, Straights> Stunts{{
    {"CAR PARK", "Hit the boost pad, then jump the ring", Green, Obstacle::Cars, 16, 0, Flight::Plain},
    {"BUS STOP", "Boost, and clear the buses", Red, Obstacle::Buses, 26, 0, Flight::SlowMotion},
    {"ZERO G", "Jump into the spinning tube", Purple, Obstacle::Lava, TubeLength - 6, 0, Flight::Weightless,
     true},
    {"INFERNO", "Next boost pad: keep left", Orange, Obstacle::Fire, 36, -2, Flight::Plain},
    {"SHARK TANK", "Keep right for the boost: sharks!", Blue, Obstacle::Sharks, 48, 2, Flight::SlowMotion},
    {"CORKSCREW", "Mind the bumpers: the last tube", Teal, Obstacle::Lava, TubeLength - 6, 0,
     Flight::Weightless, true},
}};

constexpr float PadBefore = 36;  // From the lip.
constexpr float BoostTime = 1.1f;

/// Gives every vehicle the same weight, and so the same boost, and evens out their top speeds so that all of
/// them come down on the straight.
void prepareForStunts(Object vehicle) {
    const auto govern = [](float& topSpeed) { topSpeed = 92 + 0.2f * (topSpeed - 88); };
    if (auto* bike = vehicle.tryGet<BikeController>()) govern(bike->topSpeed);
    if (auto* car = vehicle.tryGet<CarController>()) govern(car->topSpeed);
    vehicle.get<Body>().setMass(freez::LandingMass);
    vehicle.add<force>();
}

Object addAfterburner(Object vehicle) {
    const float tail = vehicle.get<BoxCollider>().size.z / 2;
    const Object flames = effects::fire(vehicle, {0, 0.5f, -tail}, 0.45f).setLocalEuler({-90, 0, 0});
    auto& jet = flames.get<Particles>();
    jet.rate = 160;
    jet.startLifetime = 0.09f;
    soundWhenShown(flames, sounds::missile());
    return hideAfter(flames.hide(), BoostTime);
}

void addBoostPad(Stage& stage, const Spot& spot, Object afterburner) {
    // As wide as most of the ramp, so that whoever heads straight for the ramp goes over it.
    constexpr Vec2 Size{9, 12};
    constexpr float Wing = Size.x / 2 - 0.3f;
    MeshBuilder pad;
    pad.color(Navy).panel(AxisY * 0.04f, AxisY, Size);
    for (float tip = -2.6f; tip < Size.y / 2; tip += 2.8f)
        pad.color(tip < 1 ? Lime : Yellow)
            .quad({0, 0.07f, tip - 1.4f}, {0, 0.07f, tip}, {Wing, 0.07f, tip - 1.8f},
                  {Wing, 0.07f, tip - 3.2f});
    // Seen from the saddle the paint is a thin line, so a haze stands along its edges.
    MeshBuilder haze;
    for (int band = 0; band < 4; ++band)
        haze.color(Lime.withAlpha(0.6f - 0.14f * band))
            .panel({Size.x / 2, 0.2f + 0.35f * band, 0}, AxisX, {Size.y, 0.35f});
    addScenery(stage.place, pad.mirrorX().build(), spot,
               {.castsShadow = false, .material = materials::unlit()});
    addScenery(stage.place, haze.mirrorX().build(), spot,
               {.castsShadow = false, .material = materials::halo()});
    whenTouched(addTrigger(stage.root, "Boost", "force", spot, {Size.x, 1.5f, Size.y}), "Player",
                [afterburner] {
                    const Object vehicle = afterburner.parent();
                    if (force::boostsAt(vehicle.yaw())) afterburner.show();
                });
}

/// Fat posts to both sides that leave a narrowing way between them, and shove aside what strays.
void addBumpers(Object parent, const Spot& lip) {
    MeshBuilder post;
    for (int band = 0; band < 3; ++band)
        post.color(band % 2 ? White : Pink, 0.6f)
            .cylinder(AxisY * (0.7f * band), AxisY * (0.7f * band + 0.7f), 1, 10);
    const MeshRef mesh = post.color(Yellow, 1).sphere(AxisY * 2.1f, Vec3{1, 0.7f, 1}, 10).build();
    for (int pair = 0; pair < 4; ++pair)
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 place{side * (7 - 0.9f * pair), 0, 14.0f * pair - 96};
            auto& skin = addScenery(parent, mesh, beside(lip, place))
                             .setTag("force")
                             .add<SphereCollider>(1.1f, AxisY * 0.8f);
            skin.friction = 0;
        }
}

/// Puts a player who comes down short, or gets by without the ring, back before the run-up. A stunt counts
/// once it is landed, so a ring taken on the way down into the pit is given back.
void addSafetyNet(Stage& stage, Object player, int number, Object ring, Object notice) {
    const Spot lip = lipOf(number);
    const Stunt& stunt = Stunts.at(number);
    const auto retry = [=, spot = beside(lip, {0, 0.1f, -LipAlong})] {
        putBack(player, spot);
        notice.hide().show();
    };
    const float height = stunt.obstacle == Obstacle::Buses ? 2.7f : 1.2f;
    const Spot pit = beside(lip, AxisZ * (stunt.gap / 2 + 1));
    whenTouched(addTrigger(stage.root, "Pit", "", pit, {TrackWidth + 4, height, stunt.gap - 1}), "Player",
                [=] {
                    if (game().rings_collected == number + 1) ring.get<rings_collect>().takeBack();
                    retry();
                });
    const Spot beyond = beside(lip, AxisZ * (stunt.gap + 22));
    whenTouched(addTrigger(stage.root, "Beyond", "", beyond, {TrackWidth + 4, 40, 4}), "Player", [=] {
        if (game().rings_collected <= number) retry();
    });
}

void addStunt(Stage& stage, int number, Object afterburner, Object slowShot) {
    const Spot lip = lipOf(number);
    const Stunt& stunt = Stunts.at(number);
    put(stage.place, ghost(props::gantry(stunt.name, TrackWidth + 3.5f, stunt.color)),
        beside(lip, AxisZ * -118.0f));
    put(stage.place, props::ramp(RampSize, stunt.color), beside(lip, AxisZ * (-RampSize.z / 2)));
    addObstacle(stage.place, lip, stunt.obstacle, stunt.gap);
    addBoostPad(stage, beside(lip, {stunt.padSide, 0, -PadBefore}), afterburner);
    if (stunt.bumpers) addBumpers(stage.place, lip);
    if (stunt.flight == Flight::SlowMotion) {
        const Object zone =
            addTrigger(stage.root, "Slow", "slow", beside(lip, {0, 3.4f, 13}), {RampSize.x, 7, 1});
        whenTouched(zone, "Player", [slowShot] { slowShot.show(); });
    }
    for (const auto& [from, side] : {std::pair{-88.0f, stunt.padSide}, {125.0f, 0.0f}})
        addCoins(stage.root, beside(lip, {side, 0, from}).position,
                 beside(lip, {side, 0, from + 36}).position, 5);
}

Spot ringOf(int number) {
    const bool tube = Stunts.at(number).flight == Flight::Weightless;
    return beside(lipOf(number), tube ? Vec3{0, TubeHeight, TubeLength - 2} : Vec3{0, RingHeight, 11});
}

/// Each ring says what its stunt is. The arrow would hide the ramps, so it shows only to turn the player
/// round.
void addDirections(Stage& stage, const Curve& line, Object player, const Objects& rings) {
    for (int number = 0; number < Straights; ++number)
        rings[number].get<Hint>().text = Stunts.at(number).hint;
    for (const Object ring : rings) ring.get<Goal>().setEnabled(false);
    warnOfWrongWay(stage, line, player);
}

}  // namespace

void buildStuntPark(Stage& stage) {
    stage.setWeather(stage.level == 25 ? Weather::Clear : Weather::Night);
    const Road road{stage.place, track(), {.width = TrackWidth, .lanes = 2}};
    const Curve& line = road.curve();
    addGrounds(stage.place, road);
    addLine(road, StartLine, "STUNT PARK", Blue);
    addLine(road, line.length() - RunOut, "FINISH", Red);
    stage.minimap().strokes.push_back(road.mapStroke());
    stage.roadbook().ways.push_back(road.way(Way::OneWay));

    const Object player = stage.addPlayer(stage.chosenKind(), line.spot(StartLine - 9));
    prepareForStunts(player);
    road.keepBetweenBarriers(player);

    const Object afterburner = addAfterburner(player);
    const Object slowShot = courses::addSweepingShot(stage, stage.root, player,
                                                     {{6, 1.6f, 4}, {5, 3.2f, -3.5f}, force::SlowTime});
    hideAfter(addHint(slowShot, "Big air!"), force::SlowTime);
    const Object notice = courses::addRetryNotice(stage, "Missed! Again, straight and flat out");

    RingCourse course{.radius = RingRadius, .label = "Stunts"};
    for (int number = 0; number < Straights; ++number) {
        addStunt(stage, number, afterburner, slowShot);
        course.rings.push_back(ringOf(number));
    }
    addTubes(stage, player, {lipOf(2), lipOf(5)});

    const Spot finishLine = line.spot(line.length() - RunOut);
    const Object finish = addFinish(stage, finishLine, {TrackWidth + 4, 12, 3});
    courses::addCelebration(finish, player, finishLine, road.halfWidth());
    const Objects rings = addRings(stage, course, finish);
    for (int number = 0; number < Straights; ++number)
        addSafetyNet(stage, player, number, rings[number], notice);
    addDirections(stage, line, player, rings);
    stage.brief("Hit the boost pads, fly through the rings of all six stunts, and cross the finish line.");
}

}  // namespace roadshow
