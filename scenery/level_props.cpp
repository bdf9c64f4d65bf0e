/*
 * Starts the tweens that move the props, often picking them by level. Pistons supply only a course
 * and a way to travel, and Shuttle alternates the legs. The finish sweep keeps itself going with a
 * timer, while the lorry's lids chain one tween to the next by operation name.
 */
#include "scenery/level_props.h"

#include "core/state/game_manager.h"

namespace roadshow {
namespace {

constexpr float DogSpeed = 1.5f;

}  // namespace

void Piston::travel(float to, Tween how) {
    // The shuttle leaves the axis open; here the height becomes the goal.
    how.y = to;
    tween::move(self(), how);
}

Shuttle::Course jack::course() const {
    // Level 3 sinks 0.05 deeper than the others.
    return {.upper = -0.5f, .lower = game().i_CurrentLevel == 3 ? -1.45f : -1.4f, .speed = 3, .rest = 0.5f};
}

Shuttle::Course jack1::course() const {
    // The stroke depends on the level: 0.9 in level 7, from 0.7 down to -0.2, then 1.1 in level 6
    // and 0.75 elsewhere.
    const int level = game().i_CurrentLevel;
    if (level == 7) return {.upper = 0.7f, .lower = -0.2f, .speed = 3, .rest = 0.2f};
    if (level == 6) return {.upper = -0.2f, .lower = -1.3f, .speed = 3, .rest = 0.2f};
    return {.upper = -0.5f, .lower = -1.25f, .speed = 3, .rest = 0.3f};
}

void FinishMove::MoveLeft() {
    sweep(-3.5f, &FinishMove::MoveRight);
}

void FinishMove::MoveRight() {
    sweep(3.5f, &FinishMove::MoveLeft);
}

void FinishMove::sweep(float to, void (FinishMove::*next)()) {
    // Serves as both the tween's time and the timer's delay, so the way back starts as this sweep
    // is due to end. After the first sweep each one covers 7 units, from -3.5 to 3.5 or back.
    constexpr float Duration = 2;
    tween::move(self(), {.x = to, .time = Duration, .local = true});
    after(Duration, next);
}

void animation_drop_garbage::onStart() {
    // Both lids are set to their closed angles first, so the tweens start from a known pose.
    find("dhakan1").setLocalEuler({-90, 0, 0});
    find("dhakan2").setLocalEuler({90, 0, 0});
    init_drop();
}

void animation_drop_garbage::init_drop() {
    // The first lid turns from -90 to -103, and then "drop2" starts the second. That name has to
    // match the one in operations().
    tween::rotate(find("dhakan1"),
                  {.x = -103, .time = 5, .delay = 0.1f, .local = true, .then = {self(), "drop2"}});
}

void animation_drop_garbage::drop2() {
    tween::rotate(find("dhakan2"), {.x = -161, .time = 6, .delay = 0.1f, .local = true});
}

const Operations& animation_drop_garbage::operations() const {
    static const Operations table{{"init_drop", &animation_drop_garbage::init_drop},
                                  {"drop2", &animation_drop_garbage::drop2}};
    return table;
}

void walk::onStart() {
    const int level = game().i_CurrentLevel;
    if (level == 10) lady.show();
    if (level == 1 || level == 6 || level == 10) tween::move(self(), {.z = 610, .speed = 1, .local = true});
}

void updown::onStart() {
    const int level = game().i_CurrentLevel;
    if (level == 2 || level == 11) tween::move(self(), {.y = 0.00034f, .speed = 0.003f, .local = true});
}

void dogmove::onStart() {
    tween::move(self(), {.y = 1.93f, .z = -8, .speed = DogSpeed, .local = true});
}

void dogdown::onStart() {
    if (game().count == 2) {
        constexpr Vec3 FacingDown{-1.5f, 180, 0};
        dog.setLocalPosition({2.63f, 2, -10}).setLocalEuler(FacingDown);
        dog1.setLocalPosition({2.63f, 1.62f, -3.67f}).setLocalEuler(FacingDown);
    }
    tween::move(self(), {.y = 0.07f, .z = -23, .speed = DogSpeed, .local = true});
}

}  // namespace roadshow
