#pragma once

#include "core/state/game_manager.h"
#include "platform/ui/text.h"

namespace roadshow {

/// The clock at the top of the screen. It counts up in every numbered level; below level 1 it counts down and
/// ends the level.
class TimeHandler final : public Component {
public:
    static constexpr float RestScale = 2.25f;

    Ref<Text> timer;  ///< Its object also carries the tick sound and a `Blinktext`.
    Object time;      ///< Pulses while the clock warns.

private:
    void onFrame() override;

    void calmDown();
    void warn();
    Routine blinkEffect();

    bool check = false;  ///< The warning has begun.
};

}  // namespace roadshow
