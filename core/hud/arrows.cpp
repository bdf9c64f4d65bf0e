/*
 * Turns pointers toward targets and starts the looping tweens of idle arrows. The pointers are
 * aimed again every frame from the shared game state or from a linked object, and keep their last
 * heading when there is nothing to aim at. The arrows that pulse, sink or nudge start one looping
 * tween and need no work per frame.
 */
#include "core/hud/arrows.h"

namespace roadshow {

namespace {

constexpr int AnySet = 0;

struct Guide {
    int level;
    int controlSet;
    const char* pointer;
    const char* target;
};

/// The first row that fits holds.
constexpr Guide Guides[] = {
    {1, AnySet, "1", "Collider1"},       {2, AnySet, "1", "Collider2"},
    {3, AnySet, "1", "Level3"},          {4, AnySet, "1", "Level4"},
    {5, AnySet, "1", "Level5"},          {6, AnySet, "1", "Level6"},
    {7, AnySet, "1", "Level7"},          {8, 1, "1", "Level8"},
    {8, 2, "1", "Collider81"},           {8, AnySet, "1", "Collider82"},
    {9, 1, "Arrow", "Collider13"},       {9, 2, "Arrow", "Collider14"},
    {9, 3, "Arrow", "Collider15"},       {9, AnySet, "Arrow", "Collider16"},
    {10, AnySet, "Arrow", "Collider17"},
};

struct Slide {
    int level;
    const char* arrow;
    float z;
};

constexpr Slide Slides[] = {{1, "arrow1", -180}, {2, "arrow2", 99}, {3, "arrow3", -415}};

}  // namespace

void ArrowHandler::onFrame() {
    if (game().i_GameMode != 1 || !arrow.active() || !game().b_IsTimeEnable) return;
    // Rows for a single control set must stand before the AnySet row of their level. At level 8,
    // set 2 passes over the first row and takes Collider81, while set 3 falls through to
    // Collider82.
    for (const Guide& guide : Guides) {
        if (guide.level != game().i_CurrentLevel ||
            (guide.controlSet != AnySet && guide.controlSet != game().i))
            continue;
        find(guide.pointer).face(find(guide.target).position());
        return;
    }
}

void arrrows::onFrame() {
    const int next = game().rings_collected;
    // `arrows` needs 17 entries, for indices 0 to LastRing. A count of 17 or more leaves the
    // pointer as it was.
    if (game().indicate == 1 && next >= 0 && next <= LastRing) indicat[0].face(arrows[next].position());
}

void ArrowLookAt::onFrame() {
    if (point) self().face(point.position());
}

void arrowmove::onStart() {
    tween::move(self(), {.y = -1.05f, .speed = 0.5f, .loop = Loop::Repeat, .local = true});
}

void move::onFrame() {
    for (const Slide& slide : Slides) {
        if (slide.level != game().i_CurrentLevel) continue;
        tween::move(find(slide.arrow), {.z = slide.z, .loop = Loop::BackAndForth, .local = true});
    }
}

void ArrowEffect::onStart() {
    tween::scale(self(), {.x = 0.98f, .speed = 0.1f, .loop = Loop::BackAndForth});
}

void NudgingArrow::onStart() {
    // The nudge is relative to where the arrow starts: from x = 3, LeftArrowEffect swings between
    // 3 and 3.2.
    const Vec2 to = Vec2{self().position()} + nudge_;
    tween::move(
        self(),
        {.x = to.x, .y = to.y, .z = 0, .time = 0.5f, .ease = Ease::OutSine, .loop = Loop::BackAndForth});
}

}  // namespace roadshow
