/*
 * Moves the shared timer on each frame, splits it into minutes and seconds and picks the calm or
 * the warning look. Below zero it also marks the level as lost in the game state and stops itself.
 */
#include "core/level/level_clock.h"

#include "core/hud/texts.h"
#include "platform/audio/audio.h"
#include "platform/tween/tween.h"

namespace roadshow {

namespace {

/// At least two digits, and a sign before them when it is negative: -1 reads "-01".
std::string twoDigits(float value) {
    const int whole = static_cast<int>(value);
    return whole < 0 ? formatted("-{:02}", -whole) : formatted("{:02}", whole);
}

}  // namespace

void TimeHandler::onFrame() {
    GameManager& state = game();
    if (!state.b_IsTimeEnable || state.b_IsGameOver) return;

    state.timer += state.i_CurrentLevel > 0 ? time::frame() : -time::frame();
    state.f_Munites = std::floor(state.timer / 60);
    state.f_Seconds = std::floor(std::fmod(state.timer, 60.0f));

    // At -0.5 both floors give -1, so a countdown is lost on its first frame below zero and the
    // text reads "-01:-01".
    if (state.f_Munites < 0 && state.f_Seconds < 0) {
        timer->self().get<Blinktext>().setEnabled(false);
        state.b_IsGameOver = state.gameover = true;
        state.b_IsTimeEnable = false;
    }
    if (state.timer >= 0) {
        calmDown();
    } else if (!check) {
        warn();
    }
    timer->text = formatted("{}:{}", twoDigits(state.f_Munites), twoDigits(state.f_Seconds));
}

void TimeHandler::calmDown() {
    game().blink = check = false;
    tween::pause(time);
    time.setLocalScale(RestScale);
    timer->self().get<AudioSource>().stop();
    timer->color = colors::White;
}

void TimeHandler::warn() {
    tween::resume(time);
    tween::scale(time,
                 {.x = 2.8f, .y = 2.8f, .z = 2.8f, .ease = Ease::OutElastic, .loop = Loop::BackAndForth});
    game().blink = check = true;
    runRoutine(blinkEffect());
}

Routine TimeHandler::blinkEffect() {
    while (game().blink) {
        timer->self().get<AudioSource>().play();
        // Waits out the four seconds of red and white, so the sound starts once per blink.
        co_await blinkRed(timer);
    }
}

}  // namespace roadshow
