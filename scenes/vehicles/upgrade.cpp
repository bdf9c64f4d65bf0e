/*
 * Names the vehicle at a showroom place, and offers the best open one when it ranks above the
 * player's choice.
 */
#include "scenes/vehicles/upgrade.h"

#include "frontend/vehicles/showroom.h"
#include "scenes/vehicles/vehicles.h"

namespace roadshow {

std::string_view vehicleName(Family family, int place) {
    return vehicleInfo(family == Bikes ? bikeKind(place) : carKind(place)).name;
}

std::optional<std::string_view> waitingUpgrade(Family family) {
    // Searching downwards makes the first open place the best.
    int best = VehiclesPerFamily - 1;
    while (!vehicleOpen(family, best)) --best;
    if (best <= (family == Bikes ? game().bikeno : game().carsno)) return {};
    return vehicleName(family, best);
}

}  // namespace roadshow
