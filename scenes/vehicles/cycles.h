// What is pedalled.
#pragma once

#include "scenes/kit/mesh_builder.h"

namespace roadshow {

/// A cornet with one scoop, a metre tall, standing on its tip.
MeshRef iceCreamMesh(Color flavour);

/// The ice-cream seller's tricycle, with its `CapsuleManController1` and its bell as its `AudioSource`.
Object buildIceCreamCycle(Object parent, const Spot& spot);

/// A bicycle and its rider, on a `BikeController`.
Object buildBicycle(Object parent, const Spot& spot, Color paint);

}  // namespace roadshow
