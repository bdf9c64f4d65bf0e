// The builders of the scenes that are not the gameplay scene.
#pragma once

namespace roadshow {

void buildMainMenu();
void buildVehicleScreen();
void buildModeScreen();
void buildGarage();
void buildNameScreen();
void buildCarousel();
void buildStrip();
void buildPages();
void buildMap();
void buildLights();
void buildRanking();
void buildAdvertsScreen();
void buildYard();

}  // namespace roadshow
