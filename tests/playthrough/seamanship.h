// How the driver sails a ship and works its cannon.
#pragma once

#include "tests/playthrough/driver.h"

namespace roadshow::plans {

/// Holds the button for full ahead and steers for the goal, round any mine, until the condition is met.
void sailUntil(Driver& driver, const std::function<bool()>& done);
/// Sails to within range of the goal, takes the cannon and returns the ship that the goal marks.
Object closeIn(Driver& driver, float range);
/// Lays the cannon on the spot where a ship will be, and fires once. False if it is out of range.
bool shootAt(Driver& driver, Object ship);
void waitForTheShell(Driver& driver);

}  // namespace roadshow::plans
