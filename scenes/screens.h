// The builders of the scenes that are not the gameplay scene.
#pragma once

namespace roadshow {

void buildMainMenu();
void buildVehicleScreen();
void buildModeScreen();
void buildLights();
void buildRanking();
void buildAdvertsScreen();
void buildYard();

}  // namespace roadshow
