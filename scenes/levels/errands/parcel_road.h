#pragma once

#include "scenes/kit/curve.h"

namespace roadshow::errands {

/// The hill road of the parcel run. It is level through its three hamlets and at its finish.
Curve parcelRoad();

/// How far along it the roadworks stand; they close the right-hand lane and the left-hand one by turns.
inline constexpr std::array Roadworks{150.0f, 440.0f, 500.0f, 790.0f, 850.0f, 1150.0f, 1215.0f, 1280.0f};
inline constexpr float ParcelLane = 2.8f;

}  // namespace roadshow::errands
