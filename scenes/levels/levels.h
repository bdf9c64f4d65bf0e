// The builders of the levels. Each fills the stage for the level that `Stage::level` names.
#pragma once

#include <span>

#include "scenes/gameplay/stage.h"

namespace roadshow {

/// One kind of level, and where in the game it is played.
struct LevelKind {
    Mode mode;
    std::vector<int> levels;
    std::string_view title;
    void (*build)(Stage&);
};

std::span<const LevelKind> levelKinds();
/// Null if the mode has no such level.
const LevelKind* levelKind(int mode, int level);

/// Builds the level that the game state names.
void buildGameplay();

// Races
void buildRace(Stage& stage);

// Fares
void buildPassengers(Stage& stage);
void buildStopPoints(Stage& stage);

// Errands
void buildHitch(Stage& stage);
void buildAppleRun(Stage& stage);
void buildBucketRound(Stage& stage);
void buildDepotRun(Stage& stage);
void buildParcelRun(Stage& stage);
void buildRelay(Stage& stage);
void buildRunawayBales(Stage& stage);

// Machines
void buildForkliftJob(Stage& stage);
void buildExcavation(Stage& stage);
void buildTippingRun(Stage& stage);
void buildCraneYard(Stage& stage);

// The shop
void buildShop(Stage& stage);

// Fights on land
void buildArena(Stage& stage);
void buildDerby(Stage& stage);
void buildChase(Stage& stage);
void buildCanyon(Stage& stage);

// Ships
void buildSmugglerHunt(Stage& stage);
void buildHomecoming(Stage& stage);
void buildSeaBattle(Stage& stage);

// Stunts and special vehicles
void buildIceCreamRound(Stage& stage);
void buildCoinRun(Stage& stage);
void buildBridgeRun(Stage& stage);
void buildStuntShow(Stage& stage);

// Open courses
void buildStuntPark(Stage& stage);
void buildLagoon(Stage& stage);
void buildLongRide(Stage& stage);

}  // namespace roadshow
