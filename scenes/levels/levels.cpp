/*
 * Ties each mode and level number to the function that builds it, through one constant table. A
 * lookup scans the table for the row that lists the level, and the entry point first repairs the
 * vehicle choice in the shared game state, then runs that row's builder on a new stage and
 * finishes it.
 */
#include "scenes/levels/levels.h"

namespace roadshow {

// The table is built on the first call and never altered, so the span, and pointers into it, stay
// good while the program runs. No mode lists a level twice, so the order of the rows does not
// affect a lookup.
std::span<const LevelKind> levelKinds() {
    static const std::vector<LevelKind> table{
        // Races
        {CarMode, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, "Bike race", buildRace},
        {CarMode, {11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, "Car race", buildRace},

        // Fares
        {TukTukMode, {1, 5, 10, 13, 15, 16}, "Passengers", buildPassengers},
        {TukTukMode, {3, 8}, "Stop points", buildStopPoints},

        // Errands
        {CycleMode, {1}, "Hitch the cart", buildHitch},
        {CycleMode, {2}, "Apples to market", buildAppleRun},
        {CycleMode, {3}, "Depot run", buildDepotRun},
        {CycleMode, {7}, "Bucket round", buildBucketRound},
        {CycleMode, {8}, "Parcel run", buildParcelRun},
        {CycleMode, {14}, "Farm-to-town relay", buildRelay},
        {CycleMode, {15}, "Runaway bales", buildRunawayBales},

        // Machines
        {CycleMode, {4, 6, 13, 16}, "Forklift", buildForkliftJob},
        {CycleMode, {10}, "Excavator", buildExcavation},
        {CycleMode, {11}, "Dumper", buildTippingRun},
        {CycleMode, {18}, "Crane yard", buildCraneYard},

        // The shop
        {CycleMode, {5, 12}, "Supermarket", buildShop},

        // Fights on land
        {TukTukMode, {4, 12}, "Demolition derby", buildDerby},
        {TukTukMode, {9, 17, 18, 19, 20}, "Arena", buildArena},
        {TukTukMode, {11}, "Getaway", buildChase},
        {TukTukMode, {14}, "Creature canyon", buildCanyon},
        {BikeMode, {21, 22, 23, 24}, "Arena", buildArena},

        // Ships
        {TukTukMode, {2}, "The smuggler", buildSmugglerHunt},
        {TukTukMode, {6}, "Homecoming", buildHomecoming},
        {TukTukMode, {7}, "Sea battle", buildSeaBattle},

        // Stunts and special vehicles
        {CycleMode, {9}, "Ice-cream round", buildIceCreamRound},
        {CycleMode, {17}, "Amphibious coin run", buildCoinRun},
        {CycleMode, {19}, "Collapsing bridges", buildBridgeRun},
        {CycleMode, {20}, "Stunt show", buildStuntShow},

        // Open courses
        {BikeMode, {25, 28}, "Stunt park", buildStuntPark},
        {BikeMode, {26, 29}, "Lagoon", buildLagoon},
        {BikeMode, {27, 30}, "The long ride", buildLongRide},
    };
    return table;
}

// `mode` is a copy, so the switch to the races leaves the game state alone: Bike level 7 finds the
// "Bike race" row while the state still says BikeMode. Bike level 31 finds no row and gives null.
const LevelKind* levelKind(int mode, int level) {
    // Below its own levels the Bike mode plays the races.
    if (mode == BikeMode && level <= 20) mode = CarMode;
    for (const LevelKind& kind : levelKinds())
        if (kind.mode == mode && std::ranges::count(kind.levels, level) > 0) return &kind;
    return nullptr;
}

void buildGameplay() {
    // The screens that no menu leads to can come here without every choice having been made.
    GameManager& state = game();
    // A level tied to a family overrides the player's choice; Bikes is only the fallback when
    // neither names one.
    if (const Family family = familyOf(state.i_CurrentLevel)) state.PlayerSelect = family;
    if (state.PlayerSelect == NoFamily) state.PlayerSelect = Bikes;
    state.carsno = std::clamp(state.carsno, 0, VehiclesPerFamily - 1);

    const LevelKind* kind = levelKind(state.mode, state.i_CurrentLevel);
    // Thrown before the stage exists, so an unknown level leaves nothing half built, though the
    // corrected vehicle choice stays in the state.
    if (!kind) throw platform::Missing(formatted("no level {} in mode {}", state.i_CurrentLevel, state.mode));
    Stage stage{std::string{kind->title}};
    kind->build(stage);
    stage.finish();
}

}  // namespace roadshow
