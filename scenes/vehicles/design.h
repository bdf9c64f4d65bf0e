// What each kind of vehicle looks like, before it is put together.
#pragma once

#include "scenes/vehicles/crew.h"
#include "scenes/vehicles/running_gear.h"

namespace roadshow {

struct VehicleDesign {
    std::vector<Axle> axles;
    MeshRef body;
    MeshRef fork;  ///< A bike's: all that turns with the handlebar, as it stands straight.
    std::optional<Posture> rider;
};

namespace designs {

VehicleDesign scooter(Color paint);
VehicleDesign dirtBike(Color paint);
VehicleDesign cruiser(Color paint);
VehicleDesign streetBike(Color paint);
VehicleDesign superbike(Color paint);
VehicleDesign quad(Color paint);

VehicleDesign hatchback(Color paint);
VehicleDesign saloon(Color paint);
VehicleDesign jeep(Color paint);
VehicleDesign muscleCar(Color paint);
VehicleDesign sportsCar(Color paint);
VehicleDesign limousine(Color paint);
VehicleDesign hotRod(Color paint);
VehicleDesign roadster(Color paint);
VehicleDesign supercar(Color paint);

VehicleDesign rallyRival(Color paint);
VehicleDesign stockRival(Color paint);
VehicleDesign prototypeRival(Color paint);

VehicleDesign tukTuk(Color paint);
VehicleDesign pickup(Color paint);
VehicleDesign van(Color paint);
VehicleDesign taxi(Color paint);
VehicleDesign bus(Color paint);
VehicleDesign police(Color paint);

}  // namespace designs
}  // namespace roadshow
