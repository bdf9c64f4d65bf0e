// The steps of a shopping trip, for the plan and for tests that stray from it.
#pragma once

#include "tests/playthrough/driver.h"

namespace roadshow::shopping {

void walkToCashMachine(Driver& driver);
/// Returns when the machine asks for the PIN.
void insertCard(Driver& driver);
/// Taps the digits, and then OK.
void keyIn(Driver& driver, std::string_view digits);
/// From the cash machine's payout to the cart's seat.
void takeCart(Driver& driver);
/// Through the aisles to the place that the arrow points at.
void driveToGoal(Driver& driver);
void dragGoodsIn(Driver& driver);

}  // namespace roadshow::shopping
