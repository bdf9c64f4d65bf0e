#pragma once

#include "scenes/kit/curve.h"

namespace roadshow {

/// Carries an object round a closed curve for ever, from `distance` on, at so many metres a second. It keeps
/// right, so the side that its `lane` is on says which way it goes.
Object sendRound(Object object, const Curve& circuit, float distance, float lane, float speed = 6);

/// Takes an object from point to point of its parent's space for ever, and from the last back to the first.
Object goRound(Object object, std::vector<Vec3> points, float speed = 1.5f);

}  // namespace roadshow
