/*
 * Runs a race from its opening shots to its result. Racecam chains timers through the shots, then
 * starts the level and enables RaceStatus, which compares each racer's distance to the finish with
 * its distance at the start. RaceComplete sits on both racers and uses the shared gamewin and
 * gameover flags to let one result stand.
 */
#include "missions/race.h"

#include "core/level/outcome.h"
#include "missions/racing_driver.h"
#include "platform/physics/collider.h"
#include "platform/ui/canvas.h"
#include "platform/vehicles/bike.h"
#include "scenery/camera_drifts.h"

namespace roadshow {
namespace {

void showProgress(Object bar, float distance, float distanceAtStart) {
    // With 200 at the start and 50 left the bar shows 0.75. A start distance of 0 gives a full bar
    // instead of a division by zero.
    bar.get<platform::Slider>().setValue(distanceAtStart > 0 ? 1 - distance / distanceAtStart : 1);
}

}  // namespace

void Racecam::onStart() {
    // The shots change after 3, 6 and 9 seconds, and the race starts after 10.
    after(ShotTime, &Racecam::next);
}

void Racecam::next() {
    cutTo(1);
    after(ShotTime, &Racecam::next1);
}

void Racecam::next1() {
    cutTo(2);
    after(ShotTime, &Racecam::next2);
}

void Racecam::next2() {
    cutTo(3);
    after(LastShotTime, &Racecam::next3);
}

void Racecam::next3() {
    gamplay.get<GameController>().OnStartLevel();
    gamplay.get<RaceStatus>().setEnabled(true);
}

void Racecam::cutTo(int shot) {
    // Hides just the shot before, so shots must be cut to in order, beginning with 1.
    cams[shot - 1].hide();
    cams[shot].show();
}

void RaceStatus::onStart() {
    if (const auto slot = GameController::chosenSlot()) player = Player[*slot];
    const int level = game().i_CurrentLevel;
    if (game().PlayerSelect == Bikes) enemy = Enemy[GameController::BikeRival];
    if (game().PlayerSelect == Cars && level >= 11 && level <= 20)
        enemy = Enemy[*GameController::opponentOf(level)];
    // Measured after the racers are picked, or the bars would relate to the wrong objects.
    zDistst = player.distanceTo(endingpoint);
    zDistst1 = enemy.distanceTo(endingpoint);
}

void RaceStatus::onFrame() {
    zDist = player.distanceTo(endingpoint);
    zDist1 = enemy.distanceTo(endingpoint);
    showProgress(slider2, zDist1, zDistst1);
    showProgress(slider1, zDist, zDistst);
}

void RaceComplete::onStart() {
    game().gameover = false;
}

void RaceComplete::onTrigger(const Contact& contact) {
    if (!contact.other.hasTag("Point")) return;
    // Each racer checks the flag that the other's finish sets, so the second to arrive changes
    // nothing.
    if (self().hasTag("Player") && !game().gameover) {
        win();
    } else if (self().hasTag("Enemy") && !game().gamewin) {
        lose();
    } else {
        return;
    }
    contact.other.get<platform::Collider>().setEnabled(false);
    fireworks.show();
    off();
}

void RaceComplete::win() {
    game().gamewin = true;
    if (game().PlayerSelect == Cars) self().get<CarController>().canControl = false;
    if (game().PlayerSelect == Bikes) self().get<BikeController>().setEnabled(false);
    // The target is set before the camera is shown, so the camera has its subject from the start.
    // The winner rolls on for 0.75 seconds before it is frozen.
    cam.get<camermove>().traget = self();
    cam.show();
    after(0.75f, &RaceComplete::false1);
    after(5.0f, &RaceComplete::wait);
}

void RaceComplete::lose() {
    game().gameover = true;
    self().get<AiCarDriver>().setEnabled(false);
    self().get<CarController>().canControl = false;
    after(2.5f, &RaceComplete::wait1);
}

void RaceComplete::off() {
    hud::scaleDrivingButtons(controls, 0);
    hud::scaleItems(controls, {Wheel, Tools, LevelButtons}, 0);
    // Slots 6 to 11 are deactivated; the others are scaled to 0.
    for (int slot = FirstReadout; slot < LevelButtons; ++slot) controls[slot].hide();
    hud::showClockAndPause(false);
}

void RaceComplete::false1() {
    self().get<Body>().freeze();
}

void RaceComplete::wait() {
    endStep(FailDialog::GameOver);
}

void RaceComplete::wait1() {
    failStep();
}

}  // namespace roadshow
