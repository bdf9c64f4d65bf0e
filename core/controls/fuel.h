#pragma once

#include "core/hud/level_hud.h"

namespace roadshow {

/// On a vehicle: burns fuel while it moves, and fails the level when the tank is dry. Car slot 0 is taken for
/// a motorbike and slots 2 and 3 for cars; the others burn nothing.
class fuel final : public Component {
public:
    /// Slots of `controls`, after the four driving buttons.
    enum Control { Wheel = 4, Tools, LevelButtons, Map, Guidance };

    Objects controls;
    Object filling;  ///< The gauge's sprite.
    /// Thirst: a fiftieth of it is burnt each frame at `RuleFrameRate` frames a second of real time, and as
    /// much in each such span at any other rate, so that a slow or a fast screen leaves the tank to last as
    /// long.
    float speed = 0.005f;
    static constexpr float RuleFrameRate = 30;

    void controlof();  ///< Runs dry.
    void wait();

private:
    void onFrame() override;
    bool burning() const;
};

}  // namespace roadshow
