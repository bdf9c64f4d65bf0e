// Fire, smoke, spray and the like. Each is a child of `parent` with a `Particles` that plays while it is
// shown.
#pragma once

#include "core/state/engine.h"

namespace roadshow::effects {

// `size` is roughly the width of the source in metres.
Object fire(Object parent, Vec3 at = Vec3{0}, float size = 1);
Object smoke(Object parent, Vec3 at = Vec3{0}, float size = 1);
Object dust(Object parent, Vec3 at = Vec3{0}, float size = 1);
Object sparks(Object parent, Vec3 at = Vec3{0}, float size = 1);
Object splash(Object parent, Vec3 at = Vec3{0}, float size = 1);
/// Foam that is left lying on the water behind a boat.
Object wake(Object parent, Vec3 at = Vec3{0}, float size = 1);
/// Rockets that burst in turn, high above the place.
Object fireworks(Object parent, Vec3 at = Vec3{0}, float size = 1);
Object confetti(Object parent, Vec3 at = Vec3{0}, float size = 1);
/// Flickers along the parent's forward axis.
Object muzzleFlash(Object parent, Vec3 at = Vec3{0}, float size = 1);
/// Falls wherever the main camera goes.
Object rain(Object parent);

// These go off once, with their sound, and remove themselves.
Template explosion(float size = 1);
Template smokePuff(float size = 1);

}  // namespace roadshow::effects
