/*
 * Builds tweens from settings and keeps a shuttle moving: each leg's tween ends by naming the
 * operation that starts the other, so both names must stay in operations().
 */
#include "scenery/motion.h"

namespace roadshow {

Tween Motion::tween() const {
    Tween result{.time = time, .speed = speed, .delay = delay, .loop = loop, .local = local};
    // Any other axis leaves the tween without a goal.
    if (axis == 'x') result.x = to;
    if (axis == 'y') result.y = to;
    if (axis == 'z') result.z = to;
    return result;
}

void Shuttle::startMoving() {
    // Asked anew for each leg, so a changed course counts from the next one.
    const Course way = course();
    // The rest comes before rising only; the way down starts without delay.
    travel(way.upper, {.speed = way.speed, .delay = way.rest, .local = true, .then = {self(), "moveDown"}});
}

void Shuttle::moveDown() {
    const Course way = course();
    travel(way.lower, {.speed = way.speed, .local = true, .then = {self(), "startMoving"}});
}

const Operations& Shuttle::operations() const {
    static const Operations table{{"startMoving", &Shuttle::startMoving}, {"moveDown", &Shuttle::moveDown}};
    return table;
}

}  // namespace roadshow
