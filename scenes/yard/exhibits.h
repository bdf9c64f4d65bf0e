/*
 * Declares the builders of the exhibits, grouped under the source file named above them; a const
 * booth still lets them add objects and components, since it fixes the handles and not what those
 * refer to.
 */
#pragma once

#include "scenes/yard/booth.h"

namespace roadshow::yard {

// rides.cpp
void buildRoundabout(const Booth& booth);
void buildWindGarden(const Booth& booth);
void buildWaterworks(const Booth& booth);

// motors.cpp
void buildGarage(const Booth& booth);
void buildDepot(const Booth& booth);
void buildMotorway(const Booth& booth);

// performers.cpp
void buildDogShow(const Booth& booth);
void buildFollowMyLeader(const Booth& booth);
void buildMagicShow(const Booth& booth);

// sideshows.cpp
void buildSortingOffice(const Booth& booth);
void buildShootingGallery(const Booth& booth);

// studios.cpp
void buildClayStudio(const Booth& booth);
void buildControlRoom(const Booth& booth);

}  // namespace roadshow::yard
