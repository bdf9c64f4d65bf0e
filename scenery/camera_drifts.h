// Cameras that move by themselves, and the board that turns with the camera.
#pragma once

#include "core/state/engine.h"

namespace roadshow {

/// Circles its target, as at the end of a race.
class camermove final : public Component {
public:
    float speed = 0;  ///< Set in metres a second; from the start on, the step of one frame.
    Object traget;

private:
    void onStart() override;
    void onFrame() override;
};

/// Circles its target at a walking pace.
class camermovementt final : public Component {
public:
    Object target;

private:
    void onStart() override;
    void onFrame() override;

    float speed = 0;  ///< The step of one frame.
};

/// Circles its target at the same pace whatever the frame rate.
class lookat final : public Component {
public:
    float speed = 0;  ///< Metres a second.
    Object target;

private:
    void onFrame() override;
};

/// Creeps forward, as along a starting grid.
class racecammove final : public Component {
    void onFrame() override;
};

/// Stays square on to the main camera.
class BillBoard final : public Component {
    void onFrame() override;
};

}  // namespace roadshow
