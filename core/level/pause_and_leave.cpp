// The level controller's pause dialog, and its ways out of the scene.
#include "core/level/outcome.h"
#include "platform/tween/tween.h"

namespace roadshow {

namespace {
constexpr float LeavingWait = 7;
}

void GameController::PauseBtnUp() {
    if (leaving_ || game().pause) return;
    listener().volume = 0;
    tween::move(
        find("PauseDialog"),
        {.y = 0, .time = 0.25f, .ease = Ease::InCubic, .local = true, .then = {self(), "EnableTimeScale"}});
    requestAdvert(adLocation::Pause);
    game().pause = game().b_IsDialogOpened = true;
    setPlayControlsShown(false);
    // Nothing of the level moves or counts until the resume, which goes on from the same state: the
    // vehicles' speeds too. Only the dialog and the services run through the hold.
    time::setHeld(true);
}

void GameController::ResumeBtnUp() {
    if (leaving_) return;
    listener().volume = 1;
    requestAdvert(adLocation::Resume);
    game().pause = game().b_IsDialogOpened = false;
    time::setHeld(false);
    // A level that was lost meanwhile gets its controls back only by continuing.
    if (!game().gameover) setPlayControlsShown(true);
    tween::move(find("PauseDialog"), {.y = ParkedY, .time = 0, .ease = Ease::OutCubic, .local = true});
    DisableTimeScale();
    if (const auto dialog = std::exchange(waitingFail_, std::nullopt)) failStep(*dialog);
}

void GameController::setPlayControlsShown(bool shown) {
    const float scale = shown ? 1 : 0;
    hud::scaleItems(controls, {hud::Forward, hud::Backward, Tools, LevelButtons}, scale);
    hud::scaleSteering(controls, Wheel, scale);
    hud::showItems(controls, {FuelGauge, Map, Readouts, Guidance, Coins}, shown);
    if (game().PlayerSelect == Family::Cars) controls[SteeringSwitch].setShown(shown);
    hud::showClockAndPause(shown);
}

void GameController::EnableTimeScale() {
    listener().paused = true;
}

void GameController::DisableTimeScale() {
    listener().paused = false;
    time::setScale(PlaySpeed);
}

void GameController::times1() {
    listener().paused = true;
    time::setScale(0);
}

void GameController::NextLevelBtnUp() {
    if (leaving_ || std::exchange(nextAccepted_, true)) return;
    tween::move(
        find("LevelCompleteDialog"),
        {.x = 0, .speed = 3, .ease = Ease::InOutBounce, .local = true, .then = {self(), "NextBtnActive"}});
    time::setScale(PlaySpeed);
}

void GameController::NextBtnActive() {
    beginLeaving(ModeScene);
}

void GameController::ReplayBtnUp() {
    if (nextAccepted_ || !beginLeaving(GameplayScene)) return;
    game().check1 = 0;
    requestAdvert(adLocation::Loading);
}

void GameController::MenuBtnUp() {
    if (nextAccepted_ || !beginLeaving(MainMenuScene)) return;
    for (const char* dialog : {"PauseDialog", "GameOverDialog", "GameCompleteDialog", "LevelCompleteDialog"})
        find(dialog).hide();
}

bool GameController::beginLeaving(SceneIndex destination) {
    if (std::exchange(leaving_, true)) return false;
    leaveLevel();
    Loading.show();
    runRoutine(waitForAds(destination));
    return true;
}

Routine GameController::waitForAds(SceneIndex destination) {
    co_await seconds(LeavingWait);
    // The level has run on behind the overlay, and may have been won or lost meanwhile. That is also why its
    // number changes only now.
    leaveLevel();
    if (destination == ModeScene) {
        game().nextlevel = true;
        ++game().i_CurrentLevel;
    }
    listener().volume = 0;
    scene::load(destination);
}

}  // namespace roadshow
