// The driver's way through the menus. Each step begins on the page that the one before it ends on.
#pragma once

#include "tests/playthrough/driver.h"

namespace roadshow::through {

/// Answers the questions of a first run, and stays in the main menu.
void firstRunQuestions(Driver& driver);
/// From the main menu to the first vehicle in a family's showroom.
void mainMenu(Driver& driver, Family family);
/// Steps on to a vehicle and takes it.
void showroom(Driver& driver, int vehicle = 0);
void modes(Driver& driver, Mode mode);
void environments(Driver& driver, int environment = 1);
/// As far as the level's briefing.
void levels(Driver& driver, int level);

/// From a first run's main menu to a race, by way of every page and dialog, with a picture of each.
void everyPage(Driver& driver);

}  // namespace roadshow::through
