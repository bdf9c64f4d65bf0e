// The chase: through the town from ring to ring, with the police on the player's tail.
#include <optional>

#include "combat/hazards.h"
#include "combat/hunter.h"
#include "platform/render/camera.h"
#include "platform/vehicles/follow_camera.h"
#include "scenes/gameplay/objectives.h"
#include "scenes/kit/markers.h"
#include "scenes/kit/props.h"
#include "scenes/kit/wiring.h"
#include "scenes/levels/fights/fighters.h"
#include "scenes/levels/levels.h"
#include "scenes/places/traffic.h"
#include "scenes/sounds/sounds.h"
#include "scenes/ui/ui_kit.h"

namespace roadshow {
namespace {

using namespace fights;

/// Slower than the player on a long street, but quick enough to close up in every corner taken slowly.
constexpr Raider PatrolCar{VehicleKind::Police, palette::Navy, 60};
constexpr Cell Start{1, 0};
/// The junctions at which the way out turns, and the one at which it ends.
constexpr Cell Turns[] = {{1, 2}, {0, 2}, {0, 4}, {2, 4}, {2, 1}, {4, 1}, {4, 3}, {3, 3}, {3, 4}};
/// Metres: while a patrol car is this close, the pursuit line turns gold.
constexpr float InView = 45;
/// Metres: while a patrol car is this close behind, the camera stands back to show it...
constexpr float InShot = 30;
/// ...this far behind it, looking down at it by so many degrees, with a view so many degrees high.
constexpr float StandOff = 7, ChaserDepression = 33, WideView = 66;

/// A patrol car that joins in once the player has taken so many turns, at `share` of the street that the
/// player has just come along: behind it, and coming after it.
struct Patrol {
    int afterTurns{};
    float share{};
};
constexpr Patrol Patrols[] = {{0, 0.4f}, {3, 0.6f}, {4, 0.6f}};

/// The street that the player drives along before it reaches the turn.
std::pair<Cell, Cell> streetTo(int turn) {
    return {turn == 0 ? Start : Turns[turn - 1], Turns[turn]};
}

void addLightsAndSiren(Object car) {
    const float roof = vehicleInfo(PatrolCar.kind).size.y;
    for (const int side : {0, 1}) {
        const Color color = side ? palette::Red : palette::SkyBlue;
        const MeshRef glare = MeshBuilder().color(color).sphere({}, {0.42f, 0.26f, 0.3f}, 6).build();
        const Object lamp =
            addPart(car, "Lamp", glare, {side * 0.7f - 0.35f, roof, -0.2f}, materials::unlit());
        showWhile(car, lamp, [side] { return static_cast<int>(time::now() * 5) % 2 == side; });
    }
    auto& siren = car.addChild("Siren").add<AudioSource>(sounds::siren());
    siren.loops = siren.playsWhenShown = true;
    siren.range = 110;
}

Object addPatrolCar(Stage& stage, const Spot& spot, Object fighter, Object health) {
    const Object car = buildHunter(PatrolCar, stage.root, spot, fighter);
    auto& tactics = car.get<Hunter>();
    tactics.runUp = 3;
    tactics.patience = 600;
    addLightsAndSiren(car);
    auto& bumper =
        addSting(car, PatrolCar.kind, "myCar", 14, [] { return !game().gamewin; }).add<PlayerHealth>();
    bumper.aicar = car;
    bumper.bar = health;
    return car;
}

/// A ring over each turn, with an arrow on the ground to the next, and a gantry at the end. One shows at a
/// time.
Objects addWayOut(Stage& stage, const Town& town, Object fighter) {
    Objects marks;
    Vec3 from = town.junction(Start);
    for (std::size_t turn = 0; turn < std::size(Turns); ++turn) {
        const Vec3 junction = town.junction(Turns[turn]);
        const float yaw = yawOf(junction - from);
        const Object mark = addTrigger(stage.root, "Turn", "", {junction, yaw}, {22, 5, 16});
        const std::size_t left = std::size(Turns) - 1 - turn;
        if (left > 0) {
            const float onward = yawOf(town.junction(Turns[turn + 1]) - junction);
            markGoal(mark, formatted("Police! Turn {} after the ring ({} to go)",
                                     signedAngle(onward - yaw) > 0 ? "right" : "left", left));
            markers::beacon(mark);
            markers::ring(mark, {{0, 2.5f, -7}}, 5.5f);
            markers::groundArrow(stage.place, {junction, onward}).setLocalScale({2, 1, 2});
        } else {
            winAt(stage, markGoal(mark, "Cross the town line!"), fighter);
            // From ahead, over the town line, to see the getaway and the police that it has left behind.
            addClosingShot(stage, fighter, {-6, 4, 9});
            put(stage.place, props::gantry("TOWN LINE", Town::StreetWidth + 2),
                beside({junction, yaw}, -AxisZ * 12.0f));
        }
        addCoins(stage.root, glm::mix(from, junction, 0.4f), glm::mix(from, junction, 0.6f), 3);
        marks.push_back(mark);
        from = junction;
    }

    stage.root.add<AudioSource>(sounds::ring());
    for (std::size_t turn = 0; turn + 1 < marks.size(); ++turn)
        leadOn(marks[turn], "myCar", marks[turn + 1], stage.root);
    return marks;
}

/// How far behind the tuk-tuk a patrol car is, along its way, if it is on the street behind it: where a
/// camera that stands back far enough can see it. Nothing for one beside, ahead or round a corner.
std::optional<float> tailing(Object fighter, Object car) {
    const Vec3 back = flat(fighter.position() - car.position());
    const Vec3 ahead = unit(flat(fighter.forward()));
    const float gap = glm::dot(back, ahead);
    const float aside = glm::length(back - ahead * gap);
    if (gap <= 0 || aside > 4 + 0.25f * gap) return std::nullopt;
    return gap;
}

/// While a patrol car is close behind on the same street, the camera stands back past it and higher, and
/// looks a little wider, so that the car is at the foot of the picture behind the tuk-tuk and the street
/// ahead is still in view; and a line under the minimap says how close the police are.
void watchTheTail(Stage& stage, Object fighter, const Objects& patrols) {
    const auto nearest = [=] {
        float gap = std::numeric_limits<float>::infinity();
        for (const Object car : patrols)
            if (car.shown()) gap = std::min(gap, car.distanceTo(fighter));
        return gap;
    };
    const auto nearestBehind = [=] {
        float gap = 0;
        for (const Object car : patrols)
            if (const auto behind = car.shown() ? tailing(fighter, car) : std::nullopt;
                behind && *behind < InShot)
                gap = gap > 0 ? std::min(gap, *behind) : *behind;
        return gap;
    };
    auto& follow = stage.cameraRig.get<platform::FollowCamera>();
    auto& lens = stage.camera.get<Camera>();
    everyFrame(stage.root, [=, &follow, &lens, distance = follow.distance, height = follow.height,
                            fieldOfView = lens.fieldOfView, reach = 0.0f]() mutable {
        if (game().gamewin || !game().b_IsTimeEnable) return;
        // It stands back at once for a car that comes up, and comes in again slowly once it has dropped away.
        const float gap = nearestBehind();
        reach = std::lerp(reach, gap, platform::smoothing(gap > reach ? 3.0f : 0.8f, time::frame()));
        const float back = std::max(0.0f, reach + StandOff - distance);
        const float share = clamp01(back / 12);
        follow.distance = distance + back;
        // High enough to look down past the patrol car's roof at the tuk-tuk, and at the patrol car from a
        // little above its bonnet.
        follow.height = std::lerp(height, 0.8f + StandOff * std::tan(glm::radians(ChaserDepression)), share);
        lens.fieldOfView = fieldOfView + (WideView - fieldOfView) * share;
        stage.camera.setLocalEuler({7 * share, 0, 0});
    });

    // Under the health bar.
    const Object plate =
        ui::plate(ui::anchored(stage.hud.readouts, ui::TopLeft), "Pursuit", {1.65f, -4.15f}, {2.9f, 0.7f});
    const Object words = ui::label(plate, "", Vec2{0}, {.size = 0.42f});
    everyFrame(words, [=] {
        const float gap = nearest();
        auto& text = words.get<Text>();
        text.text = gap > 300 ? "Police: coming" : formatted("Police: {:.0f} m", gap);
        text.color = gap < InView ? ui::Gold : ui::White;
    });
}

}  // namespace

void buildChase(Stage& stage) {
    stage.brief("The police are after you! Follow the rings to the town line before they ram you to a stop.");
    stage.onFailure("The police have caught you.", false);
    const Town town{stage.place, {.seed = 11, .wayOut = std::end(Turns)[-1].x}};
    stage.addWays(town.strokes());

    const Object fighter = addFighter(stage, town.lane(Start, {1, 1}, 0.75f)).setTag("myCar");
    const Object health = addHealthBar(stage).fill;
    const Objects marks = addWayOut(stage, town, fighter);

    Objects drivers{fighter}, patrols;
    for (const Patrol& patrol : Patrols) {
        // The first comes up the street from the start; the others, down the street just left behind.
        const auto [from, to] =
            patrol.afterTurns == 0 ? std::pair{Start, Cell{1, 1}} : streetTo(patrol.afterTurns - 1);
        const Object car = addPatrolCar(stage, town.lane(from, to, patrol.share), fighter, health);
        whenShown(marks[patrol.afterTurns], [car] { car.show(); });
        drivers.push_back(car.hide());
        patrols.push_back(car);
    }
    addTraffic(stage.place, town, drivers, {.cars = 5, .parked = 8, .keepClear = {fighter.position()}});
    watchTheTail(stage, fighter, patrols);
}

}  // namespace roadshow
