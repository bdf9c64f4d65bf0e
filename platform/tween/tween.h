#pragma once

#include <optional>

#include "platform/runtime/message.h"

namespace platform {

enum class Ease {
    Linear,
    InCubic,
    OutCubic,
    InOutQuad,
    InOutCubic,
    InOutExpo,
    InOutSine,
    OutSine,
    OutBack,
    OutElastic,
    InBounce,
    OutBounce,
    InOutBounce
};
enum class Loop { Once, Repeat, BackAndForth };

/// The eased share of the way at a share (0 to 1) of the time.
float eased(Ease ease, float progress);

/// A move, rotation or scaling toward the axes that are given; the others are left alone.
struct Tween {
    std::optional<float> x, y, z;
    float time = 1;   ///< Seconds of game time, unless `speed` is given.
    float speed = 0;  ///< Metres, degrees or scale a second.
    float delay = 0;
    Ease ease = Ease::Linear;
    Loop loop = Loop::Once;
    bool local = false;  ///< Relative to the parent. A scale always is.
    Message then;        ///< Sent at the end of each run.

    bool operator==(const Tween&) const = default;
};

/// An object runs one tween of each kind. A request equal to the running one is dropped, any other replaces
/// it. A tween starts from where the object is when the delay ends, and waits while the object is inactive.
/// With a time of 0, or a speed and no way to go, it ends in the same frame; if it loops, nothing moves.
namespace tween {

void move(Object object, const Tween& tween);
/// A target within one turn is approached from the equivalent of the current angle nearest to it; a target
/// beyond one turn is not reduced.
void rotate(Object object, const Tween& tween);
void scale(Object object, const Tween& tween);

void pause(Object object);
void resume(Object object);
void stop(Object object);
bool running(Object object);
/// Gives the object's tweens a new duration; their progress is the time run so far over it. Throws `Missing`
/// if it has none.
void setDuration(Object object, float duration);

}  // namespace tween
}  // namespace platform
