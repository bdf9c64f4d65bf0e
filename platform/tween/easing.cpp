/*
 * Bends the linear progress of a tween into the share of the way to show. Most curves are written
 * for one end only: `mirrored` turns an "in" curve into its "out" and back, and `bothEnds` joins
 * two half-size copies.
 */
#include "platform/tween/tween.h"

namespace platform {
namespace {

using Curve = float (*)(float);

float inQuad(float t) {
    return t * t;
}
float inCubic(float t) {
    return t * t * t;
}
float inSine(float t) {
    return 1 - std::cos(t * Pi / 2);
}
float inExpo(float t) {
    return std::exp2(10 * (t - 1));
}

float inBack(float t) {
    constexpr float Pull = 1.70158f;  // Overshoots by a tenth.
    return t * t * ((Pull + 1) * t - Pull);
}

float outElastic(float t) {
    constexpr float Period = 0.3f;
    return 1 - std::exp2(-10 * t) * std::cos(2 * Pi * t / Period);
}

/// A fall and three rebounds, each half as long as the one before.
float outBounce(float t) {
    const float clock = t * 2.75f;
    // A parabola that is 1 at `halfWidth` either side of its peak and 1 - halfWidth² at the peak.
    // The widths 1 + 1 + 0.5 + 0.25 add up to the 2.75 above.
    const auto arc = [clock](float peakAt, float halfWidth) {
        return 1 + (clock - peakAt) * (clock - peakAt) - halfWidth * halfWidth;
    };
    if (clock < 1) return arc(0, 1);
    if (clock < 2) return arc(1.5f, 0.5f);
    if (clock < 2.5f) return arc(2.25f, 0.25f);
    return arc(2.625f, 0.125f);
}

float mirrored(Curve curve, float t) {
    return 1 - curve(1 - t);
}
float inBounce(float t) {
    return mirrored(outBounce, t);
}
float bothEnds(Curve in, float t) {
    // With `inCubic`, 0.25 gives 0.5³ / 2 = 0.0625 and 0.75 gives 1 - 0.0625 = 0.9375.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float eased(Ease ease, float progress) {
    // Pins both ends exactly, since `inExpo(0)` is about 0.001 and not 0.
    if (progress <= 0 || progress >= 1) return clamp01(progress);
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InCubic: return inCubic(progress);
        case Ease::OutCubic: return mirrored(inCubic, progress);
        case Ease::InOutQuad: return bothEnds(inQuad, progress);
        case Ease::InOutCubic: return bothEnds(inCubic, progress);
        case Ease::InOutExpo: return bothEnds(inExpo, progress);
        case Ease::InOutSine: return bothEnds(inSine, progress);
        case Ease::OutSine: return mirrored(inSine, progress);
        case Ease::OutBack: return mirrored(inBack, progress);
        case Ease::OutElastic: return outElastic(progress);
        case Ease::InBounce: return inBounce(progress);
        case Ease::OutBounce: return outBounce(progress);
        case Ease::InOutBounce: return bothEnds(inBounce, progress);
    }
    return progress;
}

}  // namespace platform
