/*
 * Turns collisions, triggers and a named operation into the end of a level. Most handlers change
 * the shared flags and take away the controls at once, then run an end or fail step after a short
 * delay. The flags set at the start decide what that later step does, and `popcheck` keeps fires
 * and gameover from reacting once a failure is under way.
 */
#include "core/level/outcome_triggers.h"

#include "core/level/outcome.h"
#include "platform/ui/canvas.h"
#include "platform/ui/sprite.h"
#include "platform/vehicles/follow_camera.h"

namespace roadshow {

void controloff::off() {
    game().b_IsTimeEnable = false;
    controls[CameraRig].get<platform::FollowCamera>().distance = 4.5f;
    hud::scaleDrivingButtons(controls, 0);
    hud::showItems(controls, {Tools, Map}, false);
    hud::showClockAndPause(false);
    // Set before the wait, so that a failure within the next quarter second no longer passes
    // canFail.
    game().gamewin = true;
    after(0.25f, &controloff::wait);
}

void controloff::wait() {
    endStep();
}

const Operations& controloff::operations() const {
    static const Operations table{{"off", &controloff::off}};
    return table;
}

void fires::onFrame() {
    if (check || check1) fir[check ? 0 : 1].show();
}

void fires::onTrigger(const Contact& contact) {
    if (!contact.other.hasTag("fire") || game().popcheck != 0) return;
    // The flags only ever turn on, so flames once lit stay lit even if `indicate` changes. With
    // both set, onFrame shows the first flames.
    check |= game().indicate == 1;
    check1 |= game().indicate == 2;
    hud::showClockAndPause(false);
    timer.get<AudioSource>().stop();
    for (const int slot : {hud::Forward, hud::Backward, hud::SteerLeft, hud::SteerRight})
        controls[slot].setLocalScale(0).get<Button>().setEnabled(false);
    game().timer += 7;
    after(5, &fires::wait);
}

void fires::wait() {
    latchingFailStep();
}

void gameover::onCollision(const Contact& contact) {
    if (!contact.other.hasTag("TrafficCar") || game().popcheck != 0) return;
    // Set at once rather than with the dialog, so that further bumps during the half second do not
    // start this again.
    game().popcheck = 1;
    offcontrols();
}

void gameover::offcontrols() {
    hud::scaleItems(controls, {hud::Forward, hud::Backward}, 0);
    // With any other control set, such as MachineControls, the steering keeps its scale.
    if (game().i == ButtonControls || game().i == WheelControls) hud::scaleSteering(controls, Wheel, 0);
    for (int slot = FirstHudPart; slot <= LastHudPart; ++slot) controls[slot].hide();
    hud::runClock(false);
    game().gameover = true;
    controls[CrashSign].get<Sprite>().frame = CrashFrame;
    after(0.5f, &gameover::wait);
}

void gameover::wait() {
    failStep();
}

void gameover::fire() {
    levelController().ShowGameOverDialog();
}

const Operations& gameover::operations() const {
    static const Operations table{{"fire", &gameover::fire}};
    return table;
}

void gameoverTrigger::onCollision(const Contact& contact) {
    // After a win it is too late, and once lost it is lost: further bumps do not end the level again.
    if (!contact.other.hasTag("TrafficCar") || game().gamewin || game().gameover) return;
    // This has to come before failStep, which during a pause keeps the dialog for the resume only
    // if `gameover` is already set.
    game().gameover = true;
    // Behind the pause dialog it would leave two dialogs open.
    game().pause ? failStep() : levelController().ShowGameOverDialog();
}

}  // namespace roadshow
