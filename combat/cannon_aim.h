#pragma once

#include "core/controls/machines.h"

namespace roadshow {

/// Turns the player's cannon while its aim buttons are held.
class toopcontrol final : public Component {
public:
    Object toopo;   ///< The barrel: about x, from -30 (`up`) to 9 (`down`).
    Object toopo1;  ///< The turntable: about z, without end.
    Object toopo2;  ///< A third joint: about x, from 0 (`up1`) to -90 (`down1`).

    void up() { aim(toopo, {.x = -30, .speed = 15}); }
    void down() { aim(toopo, {.x = 9, .speed = 15}); }
    void stop() { tween::pause(toopo); }
    void right() { aim(toopo1, {.z = 1080, .speed = 25}); }
    void left() { aim(toopo1, {.z = -1080, .speed = 25}); }
    void stop1() { tween::pause(toopo1); }
    void up1();
    void down1();
    void stop2() { tween::pause(toopo2); }

    const Operations& operations() const override;

private:
    static void aim(Object part, const Tween& turn);
};

}  // namespace roadshow
