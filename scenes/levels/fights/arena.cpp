// The arenas: four raiders at a time, until enough of them are wrecked.
#include "combat/arena_rules.h"
#include "combat/enemy_cars.h"
#include "combat/hunter.h"
#include "combat/pickups.h"
#include "core/hud/guidance.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/model.h"
#include "scenes/kit/wiring.h"
#include "scenes/levels/fights/fighters.h"
#include "scenes/levels/fights/ordnance.h"
#include "scenes/levels/fights/stadium.h"
#include "scenes/levels/levels.h"

namespace roadshow {
namespace {

using namespace fights;

// buildArena looks its row up by level and uses it at once, so a level sent there needs both a row
// in Arenas and a kill target.
struct ArenaLevel {
    int level{};
    Venue venue;
    float pace{};  ///< Of the raiders, against their usual.
};

// clang-format off
constexpr ArenaLevel Arenas[] = {
    {9,  {"DUST BOWL",     Setting::Showground, Weather::Sunset,     {124, 124}, 2,    "L.o.o.o.o"}, 0.8f},
    {17, {"BARNYARD BASH", Setting::Farm,       Weather::Morning,    {120, 140}, 3.5f, "o..L...L."}, 0.9f},
    {18, {"DOCK YARD",     Setting::Docks,      Weather::Rain,       {150, 110}, 5,    "..oLo.oLo"}, 0.95f},
    {19, {"NEON RING",     Setting::City,       Weather::Night,      {116, 116}, 2,    "L.ofo.ofo"}, 1},
    {20, {"CACTUS PIT",    Setting::Desert,     Weather::Sunset,     {150, 150}, 1.5f, "f.LoL.LoL"}, 1},
    {21, {"PALM OASIS",    Setting::Beach,      Weather::Clear,      {156, 112}, 2,    "o.L.o.L.o"}, 1.05f},
    {22, {"ICE RINK",      Setting::Winter,     Weather::Morning,    {110, 150}, 4,    "L.oLo.oLo"}, 1.0f},
    {23, {"SCRAP HEAP",    Setting::Docks,      Weather::Sunset,     {138, 138}, 1.6f, "L.fLo.fLo"}, 1.15f},
    {24, {"GRAND FINAL",   Setting::Showground, Weather::RainyNight, {134, 134}, 3,    "o.LfL.LfL"}, 1.1f},
};
// clang-format on

/// One for each of `EnemyKinds`.
constexpr Raider Raiders[] = {{VehicleKind::Pickup, palette::Orange, 44},
                              {VehicleKind::HotRod, palette::Purple, 54},
                              {VehicleKind::Van, palette::Teal, 40},
                              {VehicleKind::StockRival, palette::Lime, 50}};
// One for each kind of raider, by index, on the side of the ring away from the player, who starts
// at 180.
constexpr float StartingBearings[] = {-62, -20, 20, 62};
constexpr float Lane = 5;

/// The way in for new raiders. Each takes the next of three lanes, since several may come at once.
Object addGate(Stage& stage, const Spot& spot) {
    // The lane is a child of the gate, so that moveToNextLane shifts it across the gate whichever
    // way the gate faces.
    return stage.place.addChild("Gate").place(spot).addChild("Lane");
}

// From the middle, x goes 0, 5, -5 and back to 0.
void moveToNextLane(Object gate) {
    const float x = gate.localPosition().x;
    gate.setLocalPosition(AxisX * (x > 0 ? -Lane : x + Lane));
}

Object buildEnemy(int kind, float pace, Object fighter) {
    Raider raider = Raiders[kind];
    raider.topSpeed *= pace;
    const Object car = buildRaider(raider, {}, {}, fighter).setTag(EnemyKinds.at(kind).tag);
    car.add<playheal>();
    car.add<aicount>();
    return car;
}

// Puts one raider of each kind in the ring and gives the spawner a way to make more. Both gates
// must exist before the loop, which picks from them by kind: kind 0 goes to one, the others share
// the choice of OtherKindsGate.
void addRaiders(Stage& stage, const Stadium& stadium, float pace, Object fighter) {
    auto& spawner = stage.gamePlay.add<addenemy>();
    spawner.position = {addGate(stage, stadium.byTheWall(180)), addGate(stage, stadium.byTheWall(0))};
    for (int kind = 0; kind < std::ssize(Raiders); ++kind) {
        scene::storeTemplate(EnemyKinds.at(kind).wreck, wreckOf(Raiders[kind].kind));
        const Object car = buildEnemy(kind, pace, fighter).place(stadium.byTheWall(StartingBearings[kind]));
        // Spaces out the first charges, at 0, 1, 2 and 3 times Stagger, so that the four do not
        // come at once.
        car.get<Hunter>().firstCharge = Stagger * kind;

        const Object gate = spawner.position[kind == 0 ? addenemy::FirstKindGate : addenemy::OtherKindsGate];
        // Kept by the spawner after this function has returned, so it captures by value. The smoke
        // goes up in the lane the gate holds at that moment, before the gate moves on.
        spawner.projet.emplace_back([=] {
            effects::smokePuff(4).spawn(gate.position() + AxisY);
            moveToNextLane(gate);
            return buildEnemy(kind, pace, fighter);
        });
    }
    showWhile(stage.root, addHint(stage.root.addChild("Lull").hide(), "More raiders are on their way"),
              [] { return !Goal::nearest(Vec3{0}); });
    stage.gamePlay.add<resetenemy>().setEnabled(false);
}

/// Within and without the islands by turns, beginning to the player's right.
std::vector<Vec3> pickupPoints(const Stadium& stadium) {
    // Bearings fall by 40 degrees: the first three points are at 150, 110 and 70, with 0.78, 0.3
    // and 0.78 as their distances. Nine steps make a full circle.
    std::vector<Vec3> points;
    for (int number = 0; number < 3 * weaponcollect::PerKind; ++number)
        points.push_back(stadium.at(150 - 40.0f * number, number % 2 ? 0.3f : 0.78f));
    return points;
}

}  // namespace

// The order follows what each part is given: the stadium places the fighter, the weapons are
// fitted to the fighter, the pickups need the weapons and the health bar, and the raiders and
// launchers need the fighter.
void buildArena(Stage& stage) {
    const ArenaLevel& arena = *std::ranges::find(Arenas, stage.level, &ArenaLevel::level);
    const int kills = *killTarget(stage.level);
    stage.brief(formatted("Wreck {} raiders: ram them at speed, or pick up shots and missiles.", kills));
    stage.dialogs.keys->text = "Keys: arrows drive, Space shoots, F fires a missile";
    // The gun's button is there only while it has shots, so the hint says where to get them.
    const Object standing = addHint(stage.root.addChild("Standing"), "");
    everyFrame(standing, [hint = Ref{standing.get<Hint>()}] {
        hint->text = game().shoot > 0 || game().missile > 0
                         ? "Ram the raiders, or shoot them"
                         : "Ram the raiders, or fetch shots at an orange light";
    });
    const Stadium stadium{stage, arena.venue};

    const VehicleKind kind = fighterKind(stage);
    const Object fighter = addFighter(stage, stadium.byTheWall(180));
    armour(fighter, kind);
    fighter.add<EnemHealth>();
    // The wrecks go by the car's slot, and the last slot has none.
    stage.lendCarSlot(std::min<int>(game().carsno, playerwin::Wrecks.size() - 1));
    // Each name gets the same wreck, that of the fighter's own kind, so whichever slot was lent
    // finds the right one.
    for (const char* name : playerwin::Wrecks) scene::storeTemplate(name, wreckOf(kind));

    const Object health = addHealthBar(stage).fill;
    const Object weapons = addWeapons(stage, fighter, kind);
    const Object pickups = addPickups(stage, fighter, weapons, health, pickupPoints(stadium));
    fighter.add<playerwin>().controls =
        stage.drivingControls({weapons, stage.hud.tools, pickups, addScore(stage, kills)});

    addRaiders(stage, stadium, arena.pace, fighter);
    for (const Vec3 site : stadium.launcherSites) addLauncher(stage, site, fighter);
}

}  // namespace roadshow
