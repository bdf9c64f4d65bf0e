// The canyon: from one camp to the next, past the creatures and under falling rocks.
#include "combat/hazards.h"
#include "platform/animation/clips.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/tween/tween.h"
#include "platform/vehicles/car.h"
#include "scenes/kit/curve.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/nature.h"
#include "scenes/kit/parade.h"
#include "scenes/kit/people.h"
#include "scenes/kit/props.h"
#include "scenes/kit/wiring.h"
#include "scenes/levels/fights/creature.h"
#include "scenes/levels/fights/fighters.h"
#include "scenes/levels/levels.h"
#include "scenes/sounds/sounds.h"

namespace roadshow {

using platform::Collider;

namespace {

using namespace fights;
using namespace palette;

// Metres from the middle line to the edge of the floor. The slope, the fences at the gates, the
// ledges that rocks fly from and the winning trigger are measured from it, so a change here moves
// them together.
constexpr float HalfFloor = 21;
constexpr float CliffHeight = 26;
constexpr float StartAt = 30;
constexpr float CampLength = 45;
constexpr float TopSpeed = 62;
constexpr float WakingRange = 60;
constexpr float RockfallRange = 90;
constexpr float RockRadius = 1.3f;

/// So far along the canyon, and so far to the right of its middle.
struct Station {
    // A negative offset is to the left. For a rockfall, the sign also picks the cliff that the
    // rock comes from.
    float distance, offset;
};
// buildCanyon picks some of these by index for its coins, so a lair put in ahead of them moves the
// coins to other creatures.
constexpr Station Lairs[] = {{88, -7},   {135, 8},  {185, -6}, {255, 9},  {275, -10}, {365, 0},
                             {440, -11}, {455, 8},  {545, -3}, {610, 11}, {645, -9},  {715, 2},
                             {785, -12}, {795, 12}, {865, -4}, {925, 9},  {945, -9},  {1005, 7}};
constexpr Station Rockfalls[] = {{150, -5}, {220, 4},  {320, -4}, {335, 7}, {405, 3},  {500, -6},
                                 {580, 5},  {670, -3}, {750, 6},  {830, 4}, {895, -6}, {975, 5}};

Curve canyonLine() {
    return Curve{{{0, 0, -520},
                  {0, 0, -410},
                  {45, 0, -290},
                  {20, 0, -170},
                  {-50, 0, -60},
                  {-45, 0, 60},
                  {35, 0, 170},
                  {55, 0, 290},
                  {0, 0, 400},
                  {-10, 0, 520}}};
}

void addLand(Stage& stage, const Curve& line) {
    const auto height = [line](Vec2 at) {
        const float beyond = line.nearest({at.x, 0, at.y}).gap - HalfFloor;
        // The ground stays flat until 23 m from the line (21 + 2) and reaches full height at 38 m
        // (21 + 17). There, a noise of 0 makes the cliff 18.2 m high and a noise of 1 makes it
        // 36.4 m.
        return CliffHeight * glm::smoothstep(2.0f, 17.0f, beyond) * (0.7f + 0.7f * noise(at / 35.0f));
    };
    const Terrain land =
        addTerrain(stage.place,
                   {.size = {230, 1140}, .surface = Surface::Grass, .height = height, .cell = 8, .seed = 14});
    for (Collider* ground : land.root.allBelow<Collider>())
        if (ground->self().layer() == Layer::Ground) ground->self().setTag("floor");
    addTrail(stage.place, Surface::Dirt, line.points(8), 13);

    // The fixed seed repeats the same planting whenever the level is built. One draw more or less
    // in the loop changes whatever is planted after it.
    Dice dice{14};
    const std::vector<Model> jungle = nature::tropics(), undergrowth = nature::meadow();
    for (float distance = 0; distance < line.length(); distance += 13)
        for (const float side : {-1.0f, 1.0f}) {
            const auto plant = [&](const Model& model, float from, float to, float scale) {
                const Vec3 at = line.point(distance + dice.real(0, 10), side * dice.real(from, to));
                put(stage.place, model, {land.at(at.x, at.z), dice.real(0, 360)}, scale);
            };
            // Trees and boulders edge the floor at 19 to 22 m, just before the slope begins.
            // Undergrowth fills 8 to 18 m, and palms stand at 40 to 48 m, beyond the top of the
            // slope.
            plant(dice.chance(0.2f) ? nature::boulder(dice.below(6)) : dice.pick(jungle), 19, 22, 1.3f);
            plant(dice.pick(undergrowth), 8, 18, 1.3f);
            if (dice.chance(0.4f)) plant(nature::palm(dice.below(6)), 40, 48, 1.5f);
        }
}

Model tent(Color canvas) {
    return cached(keyOf(canvas), [&] {
        MeshBuilder mesh;
        mesh.color(canvas).roof({0, 1.5f, 0}, {4.6f, 3, 5.5f});
        mesh.color(Charcoal).roof({0, 1, 2.7f}, {1.8f, 2, 0.16f});
        return Model{mesh.build(), Solid::Box};
    });
}

/// Someone who runs round and round, and stops for the player's car.
void addRunner(Stage& stage, std::vector<Vec3> round, int look, Object fighter) {
    // The first corner has to be read here, before the next line moves the list away.
    const Object runner = stage.place.addChild("Runner", round.front());
    goRound(runner, std::move(round), 3.2f);
    auto& wary = runner.add<enemystop>();
    wary.ani = addPerson(runner, {}, {.look = look, .outfit = Outfit::Farmer}, Stance::Run);
    wary.players = {fighter, fighter};
}

void addCamp(Stage& stage, const Curve& line, float from, Object fighter) {
    // A running number that varies the paint, the props and the people. From 20, the first side
    // pitches tents 21, 22 and 23, with a crate, a barrel and a crate beside them; the second side
    // goes on with 24 to 26.
    int look = static_cast<int>(from);
    for (const float side : {-1.0f, 1.0f}) {
        for (const float along : {8.0f, 20.0f, 32.0f}) {
            const Spot pitch = beside(line.spot(from + along, side * 15), {}, side * -90);
            put(stage.place, tent(Paints.at(++look % Paints.size())), pitch);
            put(stage.place, look % 2 ? props::crate() : props::barrel(), beside(pitch, {3.6f, 0, 2}));
        }
        const Vec3 hearth = line.point(from + 26, side * 10);
        put(stage.place, nature::rock(look), {hearth});
        effects::fire(stage.place, hearth + AxisY * 0.5f);
        // The round keeps between 3.5 and 8 m from the middle, clear of the hearth at 10 m and the
        // tents at 15 m, and turns back 3 m before the end of the 45 m camp.
        addRunner(stage,
                  {line.point(from + 4, side * 3.5f), line.point(from + 42, side * 3.5f),
                   line.point(from + 42, side * 8), line.point(from + 4, side * 8)},
                  look, fighter);
        addPerson(stage.place, beside(line.spot(from + 14, side * 10), {}, side * -90), {.look = look + 3},
                  Stance::Wave);
    }
}

void addGate(Stage& stage, const Curve& line, float distance, const char* words, Color color) {
    put(stage.place, props::gantry(words, 14, color), line.spot(distance));
    // On both sides the fence runs from 8 m out to 28 m, past the foot of the slope at 23 m, which
    // leaves the gantry as the opening in the middle.
    for (const float side : {-1.0f, 1.0f})
        putRow(stage.place, props::hoarding(DarkWood), line.point(distance, side * 8),
               line.point(distance, side * (HalfFloor + 7)), props::FenceLength);
}

/// A creature that dozes until the player is near.
void addLair(Stage& stage, const Spot& spot, Color skin, Object fighter) {
    const Object creature = addCreature(stage.place, spot, skin);
    auto& hunger = creature.add<attack>();
    hunger.Target = fighter;
    hunger.setEnabled(false);
    creature.add<MapIcon>().color = ui::Red;
    creature.get<MapIcon>().staysOnRim = false;
    // The range is 120 m, so the growl of a creature that wakes at 60 m carries to the player.
    creature.add<AudioSource>(sounds::growl()).range = 2 * WakingRange;
    whenTouched(creature, "myCar", [creature] { creature.get<AudioSource>().play(); });

    everyFrame(creature, [=] {
        const bool awake = game().b_IsTimeEnable && creature.distanceTo(fighter) < WakingRange;
        // The enabled flag of the attack doubles as the record of being awake. While it agrees
        // with the new state nothing is done, so the clip and the growl start once per change and
        // not in each frame. A creature also dozes off again when b_IsTimeEnable goes false,
        // however near the player is.
        if (awake == creature.get<attack>().enabled()) return;
        creature.get<attack>().setEnabled(awake);
        creature.get<Clips>().play(awake ? "Walk" : "Doze");
        if (awake) creature.get<AudioSource>().play();
    });
}

// Drawn a tenth larger than RockRadius: 1.43 m, against the 1.3 m sphere that a falling rock
// collides with. The stones of the rubble use the same mesh, scaled down.
MeshRef rockMesh() {
    return cached(
        [] { return MeshBuilder().color(Rock.shaded(0.8f)).blob({}, Vec3{RockRadius * 1.1f}).build(); });
}

Object buildRubble() {
    constexpr float Life = 4;
    const Object rubble = Object::create("Rubble");
    // The bearing sets the size and tilt as well as the place, so the three stones look different:
    // their scales are 0.75, 0.62 and 0.5.
    for (const float bearing : {0.0f, 130.0f, 250.0f})
        addPart(rubble, "Stone", rockMesh(), heading(bearing) * 0.9f + AxisY * 0.3f)
            .setLocalScale(0.75f - bearing / 1000)
            .setLocalEuler({bearing, bearing, 0});
    rubble.add<SphereCollider>(RockRadius, AxisY * 0.4f);
    hideAfter(effects::dust(rubble, Vec3{0}, 3), 1.2f);
    soundWhenShown(rubble, sounds::crash()).get<AudioSource>().range = RockfallRange;
    // The stones start to sink at 3 s and take 0.8 s over it, so they are down before the rubble
    // is destroyed at 4 s.
    afterShown(rubble, Life - 1, [rubble] { tween::move(rubble, {.y = -1.8f, .time = 0.8f}); });
    rubble.destroy(Life);
    return rubble;
}

Object buildFallingRock() {
    const Object rock = Object::create("FallingRock").setLayer(Layer::Projectile);
    addPart(rock, "Model", rockMesh());
    effects::dust(rock, Vec3{0}, 1.5f);
    rock.add<Body>(400.0f).setAngularVelocity({2, 1, 3});
    rock.add<SphereCollider>(RockRadius);
    rock.add<misspart>().part = Template{buildRubble};
    // A limit for a rock that is still about by then. It has to stay longer than the 2.6 s flight,
    // or rocks would vanish in the air.
    rock.destroy(8);
    return rock;
}

/// Now and then, while the player is near, a rock flies off the cliff and comes down on a spot.
void addRockfall(Stage& stage, const Curve& line, Station station, Object fighter) {
    // The throw is worked out from these two, so rocks land on the spot only if the physics world
    // pulls with the same gravity.
    constexpr float FlightTime = 2.6f, Gravity = 9.81f;
    const Vec3 landing = line.point(station.distance, station.offset);
    // The ledge is 33 m from the middle, on the same side as the landing spot, and 34 m up.
    const Vec3 ledge = line.point(station.distance, std::copysign(HalfFloor + 12, station.offset)) +
                       AxisY * (CliffHeight + 8);
    const MeshRef scar = cached(
        [] { return MeshBuilder().color(Soil).disc(AxisY * 3.0f * DecalLift, AxisY, 2.4f, 9).build(); });
    addScenery(stage.place, scar, {landing}, {.castsShadow = false});

    // Each rockfall keeps its own due time inside the mutable lambda. It starts at 0, so the first
    // rock flies as soon as the player is in range.
    everyFrame(stage.root, [=, due = 0.0]() mutable {
        if (time::now() < due || glm::distance(fighter.position(), landing) > RockfallRange) return;
        // Even the shortest wait, 5 s, outlasts the flight, so one rock is due to land before the
        // next is thrown.
        due = time::now() + dice().real(5, 7);
        // The average speed needed, plus half of what gravity takes away during the flight. For an
        // offset of 4 that is (4 - 33) / 2.6, about 11.2 m/s towards the middle, and -34 / 2.6 +
        // 12.75, about -0.3 m/s upwards: an almost level throw.
        const Vec3 thrown = (landing - ledge) / FlightTime + AxisY * (Gravity * FlightTime / 2);
        Template{buildFallingRock}.spawn(ledge).get<Body>().setVelocity(thrown);
    });
}

}  // namespace

// The land comes first and the car next, because the camps, lairs, rockfalls and goal are all
// handed that car. They share one curve and are placed by distance along it.
void buildCanyon(Stage& stage) {
    stage.brief(
        "Drive through the canyon to the safe camp. Give the creatures a wide berth: one touch and they have "
        "you!");
    stage.onFailure("A creature has caught you.", false);
    stage.setWeather(Weather::Morning);
    const Curve line = canyonLine();
    addLand(stage, line);
    stage.addWays({{line.points(20), 2 * HalfFloor, Dirt}});

    // The start lies inside the first camp, which runs from 20 to 65 m. The tag must match the one
    // that addLair listens for.
    const Object fighter = addFighter(stage, line.spot(StartAt)).setTag("myCar");
    fighter.get<CarController>().topSpeed = TopSpeed;
    addCamp(stage, line, 20, fighter);
    addGate(stage, line, 20 + CampLength, "BEWARE", Red);

    constexpr Color Hides[] = {Green, Purple, Orange, Teal, Red};
    int number = 0;
    // The half turn makes a creature face back along the canyon, towards the oncoming player.
    for (const Station& lair : Lairs)
        addLair(stage, beside(line.spot(lair.distance, lair.offset), {}, 180),
                Hides[number++ % std::size(Hides)], fighter);

    for (const Station& rockfall : Rockfalls) addRockfall(stage, line, rockfall, fighter);
    for (const Station& lair : {Lairs[1], Lairs[2], Lairs[5], Lairs[8], Lairs[11], Lairs[14]}) {
        // Coins mark the way past, 11 m across from the creature: an offset of 8 gives -3, and -6
        // gives 5. An offset of 0 counts as positive and gives -11.
        const float clear = lair.offset - std::copysign(11.0f, lair.offset);
        addCoins(stage.root, line.point(lair.distance - 20, clear), line.point(lair.distance, clear), 4);
    }

    // Leaves room for the whole 45 m camp and 10 m of canyon behind it.
    const float home = line.length() - CampLength - 10;
    addGate(stage, line, home, "SAFE CAMP", Green);
    addCamp(stage, line, home, fighter);
    // As wide as the floor, so the player can't pass it by on the flat, and 6 m beyond the gate.
    const Object safety = addTrigger(stage.root, "Safety", "", line.spot(home + 6), {2 * HalfFloor, 6, 4});
    winAt(stage, markGoal(safety, "Dodge the creatures and the rocks"), fighter, Lime);
}

}  // namespace roadshow
