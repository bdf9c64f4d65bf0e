#include "core/hud/guidance.h"
#include "missions/jet_ski_ramp.h"
#include "platform/animation/particles.h"
#include "platform/physics/collider.h"
#include "scenery/stunt_props.h"
#include "scenes/gameplay/objectives.h"
#include "scenes/kit/curve.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/funfair.h"
#include "scenes/kit/props.h"
#include "scenes/levels/courses/spectacle.h"
#include "scenes/levels/levels.h"
#include "scenes/places/sea.h"
#include "scenes/sounds/sounds.h"
#include "scenes/vehicles/jet_ski.h"

namespace roadshow {

using platform::BoatController;
using platform::Collider;

namespace {

using namespace palette;

/// The big jump counts the jet ski as under once it is below a fixed height, so the whole lagoon lies just
/// above it.
constexpr float SeaLevel = jet_ski_stunt_1::DiveHeight + 0.45f;
constexpr float Length = 640;

constexpr Island Islands[] = {
    {-52, -215, 34, 7},
    {70, -190, 26, 5},
    {-175, -190, 30, 14},
    {-120, -345, 44, 24, Island::Wooded},
    {-235, -380, 20, 4},
    {-165, -505, 28, 6},
    {-50, -450, 15, 17, Island::Crag},
    {-35, -560, 22, 5},
    {95, -440, 46, 12},
    {215, -470, 24, 6},
    {45, -320, 18, 20, Island::Crag},
    {225, -320, 32, 9},
    {130, -300, 20, 4},
    {185, -150, 24, 6},
};

/// Out of the harbour, round the islands and back. A ring stands on each point but the first and the last.
constexpr Vec2 Round[] = {{0, -40},     {0, -135},    {12, -215},  {-20, -280}, {-105, -268}, {-178, -295},
                          {-192, -375}, {-150, -440}, {-90, -490}, {-10, -505}, {70, -520},   {150, -495},
                          {172, -415},  {176, -335},  {165, -250}, {135, -175}, {80, -125},   {20, -105}};

constexpr int BigJump = 14;              // Points of the round: where the ring hangs over the big ramp,
constexpr std::array Kickers{4, 7, 10};  // and over a small one.
constexpr Vec3 BigRamp{11, 5.4f, 19}, SmallRamp{9, 2.2f, 10};
constexpr float RampFoot = 0.6f;  // How deep a ramp's foot lies under water.
constexpr float RingRadius = 4.2f;

/// A point of the round, facing as one comes straight from the point before.
Spot arrivalAt(int point) {
    const Vec2 at = Round[point], leg = at - Round[point - 1];
    return {{at.x, SeaLevel, at.y}, yawOf({leg.x, 0, leg.y})};
}

/// A slab just under a ramp's slope. A jet ski rides low and meets the slope at its very foot, where it could
/// slip in under the slope's surface and be caught inside the ramp; a solid slab throws it out.
void addSlab(Object ramp, Vec3 size) {
    constexpr float Thickness = 1;
    const float slope = std::atan2(size.y, size.z);
    const Vec3 up{0, std::cos(slope), -std::sin(slope)}, along{0, std::sin(slope), std::cos(slope)};
    // Short of the lip by as much as keeps its lower edge inside the ramp.
    const float length = glm::length(Vec2{size.y, size.z}) - Thickness * std::tan(slope);
    const Vec3 foot{0, -0.01f, -size.z / 2};
    ramp.addChild("Slab", foot + along * (length / 2) - up * (Thickness / 2))
        .setLocalEuler({-glm::degrees(slope), 0, 0})
        .add<BoxCollider>(Vec3{size.x, Thickness, length});
}

void addRamp(Object parent, const Spot& lip, Vec3 size, Color color) {
    const Object ramp = put(parent, props::ramp(size, color), beside(lip, {0, -RampFoot, -size.z / 2}));
    addSlab(ramp, size);
    for (Collider* slope : ramp.allBelow<Collider>()) slope->friction = 0;
    for (const float side : {-1.0f, 1.0f}) {
        const float edge = side * (size.x / 2 + 0.7f);
        MeshBuilder pontoon;
        pontoon.color(White).cylinder({edge, 0, -size.z}, {edge, 0, 0}, 0.7f);
        addScenery(parent, pontoon.build(), lip);
        // A jet ski that runs along the ramp's side would catch on the pole.
        props::addFlag(parent, beside(lip, {edge, 0, -1}).position, color)
            .get<BoxCollider>()
            .setEnabled(false);
    }
}

/// Four floating mats make a target. The floor under each opens for the dive.
void addTarget(Object parent, const Spot& spot) {
    constexpr float Radius = 11;
    for (int tile = 0; tile < jet_ski_stunt_1::TileCount; ++tile) {
        MeshBuilder mat;
        for (int band = 0; band < 4; ++band) {
            const auto rim = [&](int out, int step) { return heading(18.0f * step) * (Radius * out / 4); };
            mat.color((band % 2 ? White : Red).withAlpha(0.75f), 0.5f);
            for (int step = 0; step < 5; ++step)
                mat.quad(rim(band + 1, step), rim(band + 1, step + 1), rim(band, step + 1) + AxisX * 0.01f,
                         rim(band, step));
        }
        const Object object =
            addPart(parent, formatted("Tile{}", tile + 1), mat.build(), Vec3{0}, materials::transparent());
        object.place(beside(spot, AxisY * 0.17f, 90.0f * tile)).get<MeshRenderer>().castsShadow = false;
        object.add<BoxCollider>(Vec3{Radius, 0.2f, Radius}, Vec3{Radius / 2, -1.7f, Radius / 2}).friction = 0;
    }
}

/// The crown of water that goes up wherever the object is put.
void addDome(Object parent) {
    const Object dome = effects::splash(parent, AxisY * SeaLevel, 2.2f).setName("Dome");
    auto& drops = dome.get<Particles>();
    drops.playsWhenShown = false;
    drops.rate = 0;
    drops.burst = 160;
    drops.startSize = drops.endSize = 0.3f;
    drops.streak = 0.06f;
    drops.endColor = White.withAlpha(0.3f);
    drops.startLifetime = 1.1f;
    drops.startSpeed = 15;
    dome.add<AudioSource>(sounds::splash());
    everyFrame(dome, [dome, last = dome.position()]() mutable {
        if (std::exchange(last, dome.position()) == dome.position()) return;
        dome.get<Particles>().play();
        dome.get<AudioSource>().play();
    });
}

void addBigJump(Stage& stage, Object jetSki) {
    constexpr float LongestShot = 4;  // In case the jet ski stalls on the lip and slides back.
    const Spot lip = arrivalAt(BigJump);
    addRamp(stage.place, lip, BigRamp, Red);
    addTarget(stage.place, beside(lip, AxisZ * 40.0f));
    addDome(stage.place);
    const courses::Sweep sweep{{4.5f, 1.4f, 5.5f}, {7, 1, -2.5f}, 1.8f, SeaLevel + 1.8f};
    hideAfter(courses::addSweepingShot(stage, stage.place.addChild("0A"), jetSki, sweep).setName("CameraX"),
              LongestShot);

    const Object takeOff =
        addTrigger(stage.root, "TakeOff", "", beside(lip, {0, BigRamp.y - 1, 3}), {BigRamp.x, 4, 2});
    takeOff.add<jet_ski_stunt_1>();
    takeOff.add<slow_motion>();
}

/// A school of dolphins that leap one after another along a line.
void addDolphins(Object parent, const Spot& spot) {
    MeshBuilder mesh;
    mesh.at(AxisY * 5.0f).color(rgb(0x7fa3c4)).sphere({}, Vec3{0.42f, 0.45f, 1.5f}, 7);
    mesh.cone({0, -0.1f, 1.3f}, {0, -0.2f, 1.95f}, 0.16f, 0.07f, 5)
        .cone({0, 0, -1}, {0, -0.35f, -2.1f}, 0.3f, 0.08f, 6);
    mesh.profile({{0.3f, 0.35f}, {-0.45f, 0.95f}, {-0.4f, 0.35f}}, 0.08f);
    mesh.slab({{0, -1.9f}, {0.7f, -2.5f}, {0, -2.3f}, {-0.7f, -2.5f}}, -0.4f, -0.33f);
    for (int dolphin = 0; dolphin < 3; ++dolphin) {
        // It circles about a point under the water, and so is seen only at the top of each turn.
        const Object pivot = addPart(parent, "Dolphin", mesh.build())
                                 .place(beside(spot, {2.2f * dolphin, -3, 4.0f * dolphin}));
        keepSpinning(pivot.turn({120.0f * dolphin, 0, 0}), AxisX, 3.6f);
    }
}

void addHolidaymakers(Object sea, const Curve& line) {
    addYacht(sea, {110, 0, -370}, 12, Red);
    addYacht(sea, {-110, 0, -150}, 24, Yellow);
    addYacht(sea, {-10, 0, -385}, 22, Pink);
    addYacht(sea, {-235, 0, -480}, 20, Lime);
    addYacht(sea, {70, 0, -585}, 22, Orange);
    addBalloon(sea, {-60, 26, -310}, Pink, White);
    addBalloon(sea, {130, 30, -450}, Yellow, Red);
    for (const Island& island : Islands) {
        if (island.kind != Island::Palms) continue;
        // On the beach that faces the course.
        const Vec3 centre{island.x, 0, island.z};
        const float yaw = yawOf(line.point(line.nearest(centre).distance) - centre);
        for (int shade = 0; shade < 3; ++shade)
            put(sea, ghost(props::parasol(Paints.at(3 * shade))),
                {centre + heading(yaw + 16.0f * (shade - 1)) * (0.8f * island.radius) + AxisY * 1.1f}, 1.5f);
    }
    for (const float distance : {150.0f, 420.0f, 690.0f, 900.0f}) addDolphins(sea, line.spot(distance, 9));
}

/// Tows a jet ski that is beached, or has got over the boom, back to the last ring that it took.
void addRescue(Object owner, Object jetSki) {
    constexpr float Patience = 5;
    everyFrame(owner, [jetSki, dryFor = 0.0f]() mutable {
        const Vec3 at = jetSki.position();
        dryFor = jetSki.get<BoatController>().afloat() ? 0 : dryFor + time::frame();
        if (dryFor < Patience && std::abs(at.x) < SeaHalfWidth && at.z > -Length) return;
        const int last = game().rings_collected;
        putBack(jetSki,
                beside({{Round[last].x, SeaLevel, Round[last].y}, arrivalAt(last + 1).yaw}, AxisZ * 8.0f));
        dryFor = 0;
    });
}

/// Brings a jet ski that has got past a ramp without its ring back before the ramp for another go, where it
/// would otherwise have to find its way round the ramp's high end.
void addSecondChances(Stage& stage, Object jetSki) {
    const Object notice = courses::addRetryNotice(stage, "Missed the ring! Again, up the middle of the ramp");
    everyFrame(notice.parent(), [jetSki, notice] {
        for (const int point : {Kickers[0], Kickers[1], Kickers[2], BigJump}) {
            if (game().rings_collected != point - 1 || !jetSki.get<BoatController>().afloat()) continue;
            const Spot lip = arrivalAt(point);
            const Vec3 off = jetSki.position() - lip.position;
            const float along = glm::dot(off, heading(lip.yaw)),
                        across = glm::dot(off, heading(lip.yaw + 90));
            // Beyond the far end of a big jump's dive, too.
            const float reach = point == BigJump ? 70 : 30;
            if (along < 3 || along > reach || std::abs(across) > 25) continue;
            putBack(jetSki, beside(lip, AxisZ * -45.0f));
            notice.hide().show();
        }
    });
}

/// The rings, and a run of coins on the way to each.
RingCourse layOutRings(Stage& stage) {
    RingCourse course{.radius = RingRadius};
    for (int point = 1; point + 1 < std::ssize(Round); ++point) {
        const Spot spot = arrivalAt(point);
        const bool kicker = std::ranges::count(Kickers, point) > 0;
        if (kicker) addRamp(stage.place, spot, SmallRamp, Yellow);
        const float height = point == BigJump ? BigRamp.y + 2 : kicker ? SmallRamp.y + 3.6f : 2;
        course.rings.push_back(beside(spot, AxisY * height));
        addCoins(stage.root, beside(spot, AxisZ * -42.0f).position, beside(spot, AxisZ * -24.0f).position, 3);
    }
    return course;
}

}  // namespace

void buildLagoon(Stage& stage) {
    stage.setWeather(stage.level == 26 ? Weather::Clear : Weather::Sunset);
    const Object sea = stage.place.addChild("Sea", AxisY * SeaLevel);
    const Curve line{atHeight(Round, SeaLevel)};
    // Taken either way: a jet ski put back after it has missed a ring should face the ring.
    stage.roadbook().ways.push_back({line.points(10), 12});
    addSea(sea, Length, Islands, stage.minimap());
    addHolidaymakers(sea, line);

    const Object jetSki = addJetSki(stage.place, line.spot(0)).setName("JETSKI").setTag("JET");
    jetSki.get<BoatController>().playerDriven = true;
    stage.seatPlayer(
        jetSki,
        {.cameraDistance = 5.6f, .cameraHeight = 2.5f, .bonnetCamera = {0, 1.1f, 0.9f}, .arrowHeight = 3});
    addBigJump(stage, jetSki);
    addRescue(stage.root, jetSki);
    addSecondChances(stage, jetSki);

    const Spot finishLine = arrivalAt(std::ssize(Round) - 1);
    const Object finish = addFinish(stage, beside(finishLine, -AxisY), {22, 9, 3});
    put(finish, ghost(props::gantry("FINISH", 22)), {AxisY});
    courses::addCelebration(finish, jetSki, finishLine, 11);
    const Objects rings = addRings(stage, layOutRings(stage), finish);
    for (const int point : Kickers) rings[point - 1].get<Hint>().text = "Up the ramp and through the ring";
    rings[BigJump - 1].get<Hint>().text = "The big ramp: take it flat out!";
    stage.brief("Ride the jet ski through every ring, dive off the big ramp, and race home.");
}

}  // namespace roadshow
