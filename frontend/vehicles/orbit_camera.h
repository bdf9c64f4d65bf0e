#pragma once

#include <optional>

#include "core/state/engine.h"

namespace roadshow {

/// Swings its camera round a point as the first finger, or the mouse, is dragged sideways.
class MoveCam final : public Component {
public:
    Object pivotPoint;
    float tumbleSensitivity = 0.3f;  ///< Degrees a pixel.
    bool naturalMotion = true;       ///< The view turns with the drag.

private:
    void onStart() override;
    void onFrame() override;

    Object camParent;  ///< Stands at the pivot, and is what turns.
    Vec2 oldInputPosition{0};

    std::optional<int> finger_;
};

}  // namespace roadshow
