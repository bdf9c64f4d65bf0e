/*
 * Feeds random touches, keys and text to the game and has the referee look after every frame it
 * runs. Roaming and running wild own the loop, alternating input with a random batch of frames
 * until the real time is up. Meddling instead adds to someone else's play and remembers the last
 * situation between calls, so it can tell when something has just changed.
 */
#include "tests/playthrough/monkey.h"

#include "platform/input/touch_area.h"
#include "platform/window/screen.h"

namespace roadshow {

namespace {

bool leavesTheLevel(Object button) {
    return button.name() == "MenuBtn" || button.name() == "ReplayBtn" || button.name() == "NextBtn";
}

}  // namespace

void Monkey::roam(float seconds) {
    for (const double end = time::realNow() + seconds; time::realNow() < end;) {
        pressAnything();
        frames(dice_.integer(1, 12));
    }
}

void Monkey::runWild(float seconds) {
    for (const double end = time::realNow() + seconds; time::realNow() < end;) {
        if (dice_.chance(0.3f)) driveAnyhow();
        if (dice_.chance(0.3f)) pressInLevel();
        frames(dice_.integer(1, 20));
    }
    // The pedal finger and a steering key may still be down when the loop ends.
    input::feed::focusLost();
}

void Monkey::meddle() {
    if (game().pause) sitOutPause();
    const Situation now{driver_.hasControl(), game().gamewin, game().gameover, game().b_IsTimeEnable,
                        driver_.goal()};
    const bool changed = std::exchange(situation_, now) != now;
    // A held finger is lifted when the situation changes, or else by a 1 in 500 chance each call,
    // so some presses last long and are let go at an awkward moment.
    if (fingerOnPause_ && (changed || dice_.chance(0.002f))) {
        input::feed::touchUp(PauseFinger);
        fingerOnPause_ = false;
    } else if (!fingerOnPause_ && dice_.chance(changed ? 0.5f : 0.01f)) {
        const Object button = driver_.control("PauseBtn");
        press(PauseFinger, button);
        fingerOnPause_ = static_cast<bool>(button);
        // Forgetting the situation makes the next call see a change, unless everything in it is
        // false or empty, so the finger is lifted at once and the press becomes a quick tap.
        if (changed) situation_ = {};
    }
}

void Monkey::sitOutPause() {
    frames(dice_.integer(1, dice_.chance(0.5f) ? 20 : 300));
    // Gives up after ten taps, so a pause that will not end cannot hang the run.
    for (int tries = 0; tries < 10 && game().pause; ++tries) {
        tap(driver_.control("ResumeBtn"));
        frames(10);
    }
}

void Monkey::frames(int count) {
    for (; count > 0; --count) {
        driver_.world.frame(dice_.chance(0.03f) ? 0.5f : dice_.real(0.004f, 0.07f));
        referee_.look();
    }
}

void Monkey::press(int finger, Object control) {
    // Lifting first means that a finger is not put down twice. An empty control, or one with no
    // reachable point, leaves it lifted.
    input::feed::touchUp(finger);
    if (const auto point = control ? control.get<TouchArea>().reachablePoint() : std::nullopt)
        input::feed::touchDown(finger, *point);
}

void Monkey::tap(Object control) {
    press(SpareFinger, control);
    input::feed::touchUp(SpareFinger);
}

void Monkey::pressAnything() {
    const Objects buttons = reachableButtons();
    const int finger = PedalFinger + dice_.below(3);
    const Vec2 anywhere = screen().size() * Vec2{dice_.real(), dice_.real()};
    const float choice = dice_.real();
    if (choice < 0.6f) {
        // With no buttons the touch is always blind, so nothing is picked from an empty list.
        const bool blindly = buttons.empty() || choice < 0.1f;
        press(finger, blindly ? Object{} : dice_.pick(buttons));
        if (blindly) input::feed::touchDown(finger, anywhere);
        if (dice_.chance(0.6f)) input::feed::touchUp(finger);
    } else if (choice < 0.72f) {
        input::feed::touchMove(finger, anywhere);
    } else if (choice < 0.98f) {
        input::feed::key(static_cast<Key>(dice_.below(static_cast<int>(Key::Shift) + 1)), dice_.chance(0.6f));
    } else {
        input::feed::text("é1");
        input::feed::focusLost();
    }
}

void Monkey::driveAnyhow() {
    press(PedalFinger, driver_.control(dice_.chance(0.85f) ? "Forward" : "Backward"));
    const float steering = dice_.real();
    // Both keys are set each time, so the last choice is undone: a fifth of the time left, a fifth
    // right, otherwise straight.
    input::feed::key(Key::Left, steering < 0.2f);
    input::feed::key(Key::Right, steering > 0.8f);
}

void Monkey::pressInLevel() {
    Objects buttons = reachableButtons();
    // This is also true with no buttons at all, so past the returns below at least one button is
    // left to pick.
    const bool noWayOn = std::ranges::all_of(buttons, leavesTheLevel);
    // It lingers on an end dialog, so that whatever else is on its way has time to arrive.
    if (noWayOn && dice_.chance(0.3f)) return tap(driver_.control("ReplayBtn"));
    if (noWayOn) return;
    std::erase_if(buttons, leavesTheLevel);
    press(SpareFinger, dice_.pick(buttons));
    if (dice_.chance(0.6f)) input::feed::touchUp(SpareFinger);
}

}  // namespace roadshow
