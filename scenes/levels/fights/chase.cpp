// The chase: through the town from ring to ring, with the police on the player's tail.
#include "combat/hazards.h"
#include "combat/hunter.h"
#include "scenes/gameplay/objectives.h"
#include "scenes/kit/markers.h"
#include "scenes/kit/props.h"
#include "scenes/kit/wiring.h"
#include "scenes/levels/fights/fighters.h"
#include "scenes/levels/levels.h"
#include "scenes/places/traffic.h"
#include "scenes/sounds/sounds.h"

namespace roadshow {
namespace {

using namespace fights;

constexpr Raider PatrolCar{VehicleKind::Police, palette::Navy, 56};
constexpr Cell Start{1, 0};
/// The junctions at which the way out turns, and the one at which it ends.
constexpr Cell Turns[] = {{1, 2}, {0, 2}, {0, 4}, {2, 4}, {2, 1}, {4, 1}, {4, 3}, {3, 3}, {3, 4}};

/// A patrol car that waits in a street, and joins in once the player has taken so many turns.
struct Patrol {
    int afterTurns{};
    Cell from, to;
    float share{};
};
constexpr Patrol Patrols[] = {
    {0, {1, 0}, {1, 1}, 0.12f}, {3, {1, 3}, {1, 4}, 0.3f}, {4, {2, 0}, {2, 1}, 0.8f}};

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
    tactics.runUp = 4;
    tactics.patience = 600;
    addLightsAndSiren(car);
    auto& bumper =
        addSting(car, PatrolCar.kind, "myCar", 9, [] { return !game().gamewin; }).add<PlayerHealth>();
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

}  // namespace

void buildChase(Stage& stage) {
    stage.brief("The police are after you! Follow the rings to the town line before they ram you to a stop.");
    stage.onFailure("The police have caught you.", false);
    const Town town{stage.place, {.seed = 11, .wayOut = std::end(Turns)[-1].x}};
    stage.addWays(town.strokes());

    const Object fighter = addFighter(stage, town.lane(Start, {1, 1}, 0.75f)).setTag("myCar");
    const Object health = addHealthBar(stage).fill;
    const Objects marks = addWayOut(stage, town, fighter);

    Objects drivers{fighter};
    for (const Patrol& patrol : Patrols) {
        const Object car =
            addPatrolCar(stage, town.lane(patrol.from, patrol.to, patrol.share), fighter, health);
        whenShown(marks[patrol.afterTurns], [car] { car.show(); });
        drivers.push_back(car.hide());
    }
    addTraffic(stage.place, town, drivers, {.cars = 5, .parked = 8, .keepClear = {fighter.position()}});
}

}  // namespace roadshow
