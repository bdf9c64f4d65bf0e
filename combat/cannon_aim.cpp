/*
 * Turns the cannon's joints towards their limits while a button is held. `aim` lists a part,
 * `onFrame` renews its tween each frame at a growing speed, and `halt` takes it off the list. The
 * third joint bypasses the list and is given its full speed at once.
 */
#include "combat/cannon_aim.h"

namespace roadshow {

void toopcontrol::aim(Object part, const Tween& turn) {
    signalTool(false, false);
    // Drops the part's earlier entry, so that it never has two turns at a time.
    halt(part);
    turning_.push_back({part, turn, time::now()});
    onFrame();
}

void toopcontrol::halt(Object part) {
    tween::pause(part);
    std::erase_if(turning_, [&](const Turning& turning) { return turning.part == part; });
}

void toopcontrol::onFrame() {
    for (const Turning& turning : turning_) {
        const float heldFor = static_cast<float>(time::now() - turning.since);
        // A copy, so that the stored full speed is not scaled again on the next frame.
        Tween turn = turning.turn;
        // At speed 15 this gives 2.25 at first, 8.625 after half a second and 15 from one second
        // on.
        turn.speed *= std::min(1.0f, SlowestShare + (1 - SlowestShare) * heldFor / WindUp);
        workJoint(turning.part, turn);
    }
}

void toopcontrol::up1() {
    signalTool(false, true);
    workJoint(toopo2, {.x = 0, .speed = 15});
}

void toopcontrol::down1() {
    signalTool(true, false);
    workJoint(toopo2, {.x = -90, .speed = 15});
}

const Operations& toopcontrol::operations() const {
    static const Operations table{
        {"up", &toopcontrol::up},       {"down", &toopcontrol::down},   {"stop", &toopcontrol::stop},
        {"left", &toopcontrol::left},   {"right", &toopcontrol::right}, {"stop1", &toopcontrol::stop1},
        {"down1", &toopcontrol::down1}, {"up1", &toopcontrol::up1},     {"stop2", &toopcontrol::stop2},
    };
    return table;
}

}  // namespace roadshow
