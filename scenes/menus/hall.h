// The showroom: a round hall about the world's origin, and the furniture for showing a vehicle in it.
#pragma once

#include "scenes/vehicles/vehicles.h"

namespace roadshow::menus {

/// The hall with its light and its sky. The caller adds a camera.
void addHall();
/// A lit platform. Returns its slowly turning top, to stand models on.
Object addTurntable(Object parent, Vec3 at, float radius, Color rim);
/// A camera so far from the hall's middle, which a drag swings round it.
Object addOrbitCamera(Object parent, float distance);
/// A vehicle's name, and bars for its pace against the best of its family, at the bottom left of a page.
Object addPacePlate(Object page, VehicleKind kind);

}  // namespace roadshow::menus
