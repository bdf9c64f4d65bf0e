// How the driver plays each kind of level, from the moment that its clock starts.
#pragma once

#include "tests/playthrough/driver.h"

namespace roadshow::plans {

using Plan = void (*)(Driver&);

Plan forLevel(int mode, int level);
/// Touches nothing.
inline void idle(Driver&) {}

// Races
void race(Driver& driver);

// Fares
void driveFares(Driver& driver);

// Errands
void hitch(Driver& driver);
void appleRun(Driver& driver);
void bucketRound(Driver& driver);
void depotRun(Driver& driver);
void parcelRun(Driver& driver);
void relay(Driver& driver);
void runawayBales(Driver& driver);

// Machines
void forkliftJob(Driver& driver);
void excavation(Driver& driver);
void tippingRun(Driver& driver);
void craneYard(Driver& driver);

// The shop
void shop(Driver& driver);

// Fights on land
void arena(Driver& driver);
void derby(Driver& driver);
void chase(Driver& driver);
void canyon(Driver& driver);

// Ships
void smugglerHunt(Driver& driver);
void homecoming(Driver& driver);
void seaBattle(Driver& driver);

// Stunts and special vehicles
void sellIceCream(Driver& driver);
void collectCoins(Driver& driver);
void followCoins(Driver& driver);

// Open courses
void stuntPark(Driver& driver);
void lagoon(Driver& driver);
void longRide(Driver& driver);

}  // namespace roadshow::plans
