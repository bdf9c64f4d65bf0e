// The people who ride and drive.
#pragma once

#include "platform/render/mesh.h"
#include "scenes/kit/palette.h"

namespace roadshow {

enum class Headgear { FullFace, Peaked, Open, Cap };

struct Clothes {
    Color jacket;
    Color trim;
    Color trousers;
    Color hat;
    Headgear head = Headgear::FullFace;
};

constexpr Clothes workClothes(Color shirt) {
    return {shirt, palette::White, palette::Navy, palette::Red, Headgear::Cap};
}

/// Where a rider's hips, right hand and right ankle are in a vehicle. The back leans as far as the arms need.
struct Posture {
    Vec3 hips;
    Vec3 hand;
    Vec3 foot;
    Clothes outfit;
};

/// A rider who never moves, in the vehicle's space.
MeshRef figureMesh(const Posture& posture);

/// A jointed rider with a `BikeAnimation`, for a bike whose `BikeController` has its chassis and handlebar.
Object addRider(Object bike, const Posture& posture);

}  // namespace roadshow
