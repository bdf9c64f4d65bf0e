/*
 * Chooses the plan for a level by the function that builds it, not by its number, so levels of the
 * same kind share one plan and a moved level keeps its own. A kind that has no entry ends in an
 * exception.
 */
#include "tests/playthrough/plans.h"

#include "scenes/levels/levels.h"

namespace roadshow::plans {

Plan forLevel(int mode, int level) {
    // Made once, on the first call. Each builder stands here once, so the order is free, but two
    // builders may share a plan, as the bridge run and the stunt show do. A new builder needs a
    // line here.
    static const std::vector<std::pair<void (*)(Stage&), Plan>> byBuilder{
        // Races
        {buildRace, race},

        // Fares
        {buildPassengers, driveFares},
        {buildStopPoints, driveFares},

        // Errands
        {buildHitch, hitch},
        {buildAppleRun, appleRun},
        {buildBucketRound, bucketRound},
        {buildDepotRun, depotRun},
        {buildParcelRun, parcelRun},
        {buildRelay, relay},
        {buildRunawayBales, runawayBales},

        // Machines
        {buildForkliftJob, forkliftJob},
        {buildExcavation, excavation},
        {buildTippingRun, tippingRun},
        {buildCraneYard, craneYard},

        // The shop
        {buildShop, shop},

        // Fights on land
        {buildArena, arena},
        {buildDerby, derby},
        {buildChase, chase},
        {buildCanyon, canyon},

        // Ships
        {buildSmugglerHunt, smugglerHunt},
        {buildHomecoming, homecoming},
        {buildSeaBattle, seaBattle},

        // Stunts and special vehicles
        {buildIceCreamRound, sellIceCream},
        {buildCoinRun, collectCoins},
        {buildBridgeRun, followCoins},
        {buildStuntShow, followCoins},

        // Open courses
        {buildStuntPark, stuntPark},
        {buildLagoon, lagoon},
        {buildLongRide, longRide},
    };
    for (const auto& [builder, plan] : byBuilder)
        if (builder == levelKind(mode, level)->build) return plan;
    throw GaveUp(formatted("no plan for level {} of mode {}", level, mode));
}

}  // namespace roadshow::plans
