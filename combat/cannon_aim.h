#pragma once

#include "core/controls/machines.h"

namespace roadshow {

/// Turns the player's cannon while its aim buttons are held. The barrel and the turntable start slowly and
/// gather speed, as a gun layer's hand wheels do, so that a short touch makes a fine correction.
class toopcontrol final : public Component {
public:
    Object toopo;   ///< The barrel: about x, from -30 (`up`) to 9 (`down`).
    Object toopo1;  ///< The turntable: about z, without end.
    Object toopo2;  ///< A third joint: about x, from 0 (`up1`) to -90 (`down1`).

    /// The share of its full speed at which a part starts to turn, and the seconds in which it gets there.
    static constexpr float SlowestShare = 0.15f, WindUp = 1;

    void up() { aim(toopo, {.x = -30, .speed = 15}); }
    void down() { aim(toopo, {.x = 9, .speed = 15}); }
    void stop() { halt(toopo); }
    void right() { aim(toopo1, {.z = 1080, .speed = 25}); }
    void left() { aim(toopo1, {.z = -1080, .speed = 25}); }
    void stop1() { halt(toopo1); }
    void up1();
    void down1();
    void stop2() { tween::pause(toopo2); }

    const Operations& operations() const override;

private:
    /// A part on its way, at full speed `turn.speed`.
    struct Turning {
        Object part;
        Tween turn;
        double since = 0;
    };

    void onFrame() override;
    void aim(Object part, const Tween& turn);
    void halt(Object part);

    std::vector<Turning> turning_;
};

}  // namespace roadshow
