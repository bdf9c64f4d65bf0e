/*
 * Shows, hides and scales HUD items for the code that interrupts play. Clock and pause button are
 * found by name, while other controls come from the caller's list by slot. The larger switches are
 * built from the smaller ones, so runClock sets the pictures, the button's touch and the game's
 * clock flag together.
 */
#include "core/hud/level_hud.h"

#include "core/controls/sprite_button.h"
#include "platform/ui/sprite.h"

namespace roadshow::hud {

using platform::Renderer;

void showClock(bool shown) {
    // Only the renderers are switched, so the ticking sound on TimerText needs its own call to
    // stopClockTicking.
    find("TimerText").get<Renderer>().setEnabled(shown);
    find("TimerBg").get<Renderer>().setEnabled(shown);
}

void showPauseButton(bool shown) {
    find("PauseBtn").get<Renderer>().setEnabled(shown);
    enablePauseButton(shown);
}

void enablePauseButton(bool enabled) {
    find("PauseBtn").get<SpriteButton>().setEnabled(enabled);
}

void showClockAndPause(bool shown) {
    showClock(shown);
    showPauseButton(shown);
}

void runClock(bool running) {
    showClockAndPause(running);
    game().b_IsTimeEnable = running;
}

void stopClockTicking() {
    find("TimerText").get<AudioSource>().stop();
}

void scaleItems(const Objects& list, std::initializer_list<int> slots, float scale) {
    for (const int slot : slots) list[slot].setLocalScale(scale);
}

void showItems(const Objects& list, std::initializer_list<int> slots, bool shown) {
    for (const int slot : slots) list[slot].setShown(shown);
}

void scaleDrivingButtons(const Objects& list, float scale) {
    scaleItems(list, {Forward, Backward, SteerLeft, SteerRight}, scale);
}

void scaleSteering(const Objects& list, int wheelSlot, float scale) {
    if (game().i == ButtonControls) {
        scaleItems(list, {SteerLeft, SteerRight}, scale);
    } else {
        list[wheelSlot].setLocalScale(scale);
    }
}

bool fillWaitBar(Object bar, Object fill, float& progress, float speed) {
    bar.show();
    enablePauseButton(false);
    // The caller keeps `progress` between frames; at a speed of 0.5 the bar fills in two seconds.
    // Once full, it returns true on each further call until clearWaitBar resets it.
    progress += speed * time::frame();
    fill.get<Sprite>().setClipWidth(progress);
    return progress >= 1;
}

void clearWaitBar(Object bar, Object fill, float& progress) {
    // The pause button stays disabled here; enablePauseButton or a function that calls it turns it
    // back on.
    progress = 0;
    fill.get<Sprite>().setClipWidth(0);
    bar.hide();
}

void refuel(Object gauge) {
    game().fuelamount = 1;
    gauge.get<Sprite>().setClipWidth(1);
}

}  // namespace roadshow::hud
