#pragma once

#include "platform/runtime/component.h"

namespace platform {

/// Keeps its object smoothly behind and above a vehicle, out of the ground and of walls.
class FollowCamera final : public Component {
public:
    Object target;
    float distance = 7;
    float height = 2.8f;
};

}  // namespace platform
