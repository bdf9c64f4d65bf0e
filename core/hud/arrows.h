// Arrows that show the way, and their idle animations.
#pragma once

#include "core/state/game_manager.h"
#include "platform/tween/tween.h"

namespace roadshow {

/// Turns the pointer of levels 1 to 10 toward the level's target; both are found by name.
class ArrowHandler final : public Component {
public:
    Object arrow;  ///< It guides only while this is active.

private:
    void onFrame() override;
};

/// Turns a pointer toward the next ring of a course.
class arrrows final : public Component {
public:
    static constexpr int LastRing = 16;

    Objects arrows;   ///< The rings, in order.
    Objects indicat;  ///< The pointer is the first.

private:
    void onFrame() override;
};

/// An arrow that faces a point.
class ArrowLookAt final : public Component {
public:
    Object point;

private:
    void onFrame() override;
};

/// An arrow that keeps sinking toward what it marks.
class arrowmove final : public Component {
    void onStart() override;
};

/// Slides the arrow of level 1, 2 or 3 back and forth.
class move final : public Component {
    void onFrame() override;
};

/// An arrow that pulses in length.
class ArrowEffect final : public Component {
    void onStart() override;
};

/// An arrow on the overlay that nudges toward what it points at.
class NudgingArrow : public Component {
protected:
    explicit NudgingArrow(Vec2 nudge) : nudge_(nudge) {}

private:
    void onStart() override;

    Vec2 nudge_;
};

class DownArrowEffect final : public NudgingArrow {
public:
    DownArrowEffect() : NudgingArrow({0, -0.2f}) {}
};

class LeftArrowEffect final : public NudgingArrow {
public:
    LeftArrowEffect() : NudgingArrow({0.2f, 0}) {}
};

}  // namespace roadshow
