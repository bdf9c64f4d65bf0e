// The level controller's end-of-level dialogs, and the continue after a fail.
#include "ads/rate_us.h"
#include "core/level/game_controller.h"
#include "core/state/save_keys.h"
#include "platform/physics/body.h"
#include "platform/preferences/preferences.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"

namespace roadshow {

namespace {

constexpr float SlideSpeed = 6;
constexpr float ContinueBonus = 30;

const char* panelOf(FailDialog dialog) {
    switch (dialog) {
        case FailDialog::GameOver: return "GameOverDialog";
        case FailDialog::LevelOver: return "LevelOverDialog";
        default: return "TimeOverDialog";
    }
}

/// The slots of `things` that hold a level's loose cargo.
struct Cargo {
    int level, first, last;
};

// Both ends of a range are included: level 7 has slots 24, 25 and 26, the last of the 27 in
// `things`. A level without a row has no loose cargo to release.
constexpr Cargo Cargoes[] = {{2, 12, 17}, {5, 12, 17}, {6, 18, 23}, {7, 24, 26},
                             {8, 18, 23}, {9, 18, 23}, {10, 18, 23}};

/// Most levels have no cargo in these slots.
void releaseIfBody(Object object) {
    if (Body* body = object ? object.tryGet<Body>() : nullptr) body->release();
}

}  // namespace

// The clock sets `gameover` without opening a dialog, so the flag alone has to count as failed. A
// recorded win outweighs that flag, but not a dialog that is already up.
bool GameController::standsFailed() const {
    return failDialogUp_ || (game().gameover && !game().gamewin);
}

// `win` is set even when `b_IsGameOver` refuses the dialog, so while it stands a later call opens
// nothing, unlocks nothing and grants no reward. The sound is muted in either case, unless the
// scene is already being left.
void GameController::ShowLevelCompleteDialog() {
    if (leaving_) return;
    listener().volume = 0;
    if (!win && !game().b_IsGameOver) {
        if (const auto popup = RateUs::instance()) popup->RateUsCounter();
        hideControlsForDialog();
        // Whatever the mission left of them, they would show round the dialog's edges.
        hud::stopClockTicking();
        hud::showClockAndPause(false);
        if (game().pause) tween::move(find("PauseDialog"), {.y = ParkedY, .time = 0, .local = true});
        AdsLevelComplete();

        const int level = game().i_CurrentLevel;
        // Levels 1 to 5 have a camera each and 6 to 9 share camera 7. Level 10 and those above it
        // hide none here.
        if (level >= 1 && level <= 9) game().levelCamera(level <= 5 ? level : 7).hide();
        game().go_SprivCamera.show();

        // Levels 10 and 20 close their family: they get the other dialog, and neither a next level
        // nor a vehicle is unlocked.
        const bool lastOfFamily = level == 10 || level == 20;
        tween::move(find(lastOfFamily ? "GameCompleteDialog" : "LevelCompleteDialog"),
                    {.x = 0,
                     .speed = SlideSpeed,
                     .ease = Ease::InOutBounce,
                     .local = true,
                     .then = {self(), "EnableTimeScale"}});
        if (!lastOfFamily) {
            unlockLevel(level + 1);
            grantVehicleReward();
        }
    }
    win = true;
}

void GameController::grantVehicleReward() {
    for (const VehicleReward& reward : VehicleRewards) {
        if (reward.family != game().PlayerSelect || reward.level != game().i_CurrentLevel) continue;
        // The saved number must stand exactly one step before the reward. With `before` at 1 a win
        // stores 2, so winning the same level again finds 2 and grants nothing.
        if (prefs::integer(reward.key) != reward.before) continue;
        prefs::setInteger(reward.key, reward.before + 1);
        things[reward.family == Bikes ? BikeUnlocked : CarUnlocked].show();
    }
}

void GameController::showFailDialog(FailDialog dialog) {
    // One fail dialog at a time: another end while it is up would slide it in again and restart its sound.
    if (leaving_ || failDialogUp_) return;
    // Stays set until `resumeAfterFail` clears it, so a level that is continued can fail again
    // with a new dialog.
    failDialogUp_ = true;
    const bool gameOver = dialog == FailDialog::GameOver;
    if (gameOver) GameOverSFX->play();
    // The time-over panel leaves the wheel and the level's own buttons as they are.
    hideControlsForDialog(dialog != FailDialog::TimeOver);
    hud::stopClockTicking();
    hud::showClockAndPause(false);
    // The game-over advert is asked for before its panel moves, the others' once theirs has begun to.
    if (gameOver) AdsGameOver();
    tween::move(find(panelOf(dialog)), {.y = 0,
                                        .speed = SlideSpeed,
                                        .ease = Ease::OutBack,
                                        .local = true,
                                        .then = {self(), "EnableTimeScale"}});
    if (!gameOver) AdsGameOver();
}

void GameController::hideControlsForDialog(bool withWheel) {
    hud::scaleDrivingButtons(controls, 0);
    hud::scaleItems(controls, {Tools}, 0);
    if (withWheel) hud::scaleItems(controls, {Wheel, LevelButtons}, 0);
    hud::showItems(controls, {FuelGauge, Map, Readouts, Guidance, Coins, SteeringSwitch}, false);
}

void GameController::requestEndAdvert(adLocation moment) {
    // The exchange sets the flag and returns its old value, so the first request of an end goes
    // through and repeats are dropped. `resumeAfterFail` resets it for the next end.
    if (!std::exchange(adscheck, true)) requestAdvert(moment);
}

void GameController::FreeLevelUp() {
    game().i_GameMode = 2;
    scene::load(ModeScene);
}

void GameController::DialogTimer() {
    runRoutine(runDialogTimer());
}

Routine GameController::runDialogTimer() {
    GameManager& state = game();
    const int level = state.i_CurrentLevel;
    if (level < 1 || level > 10) co_return;
    // Levels 1 to 8 wait 4 seconds, levels 9 and 10 wait 6.5. The state tested below is read after
    // this wait, so what changes meanwhile counts.
    co_await seconds(level <= 8 ? 4 : 6.5f);
    if (level > 1) time::setScale(1);

    // Level 8 comes through here more than once. These two stages hand control back to the player
    // and restart the clock; the level is completed by the last branch, once `a` is 3.
    if (level == 8 && (state.i == 1 || state.a == 2)) {
        const bool firstStage = state.i == 1;
        state.levelCamera(firstStage ? 6 : 4).hide();
        state.go_MainCamera.show();
        if (firstStage) state.levelRoot(8).hide();
        state.i = firstStage ? 2 : 3;
        find("VelkCanvas").show();
        state.b_IsTimeEnable = true;
        find("Model_Truck").component("ArrowHandler").setEnabled(true);
        find("Model_Truck").get<Body>().release();
        state.go_SprivCamera.show();
    } else if (level >= 9) {
        state.levelCamera(level == 9 ? 6 : 5).hide();
        state.go_MainCamera.show();
        if (level == 9) {
            find("Model_Trucks_Flatbed").get<Body>().release();
            state.go_SprivCamera.show();
        }
        // Levels 9 and 10 get their main camera back in any case, but are completed only if
        // `check` is set by now.
        if (state.check) ShowLevelCompleteDialog();
    } else if (level < 8 || state.a == 3) {
        state.go_SprivCamera.show();
        ShowLevelCompleteDialog();
    }
}

// Sound and game time run again before anything else, even if no failure is found. With both flags
// set `gameover` decides which panel leaves. Play resumes when the tween ends: `afterover` or
// `aftertime` clears its own flag and both go on to `resumeAfterFail`.
void GameController::unlock1() {
    if (leaving_) return;
    DisableTimeScale();
    if (!game().gameover && !game().time) return;
    const bool lost = game().gameover;
    tween::move(find(panelOf(lost ? FailDialog::GameOver : FailDialog::TimeOver)),
                {.y = -ParkedY,
                 .time = 0.25f,
                 .ease = Ease::OutBack,
                 .local = true,
                 .then = {self(), lost ? "afterover" : "aftertime"}});
}

void GameController::afterover() {
    game().gameover = false;
    resumeAfterFail();
}

void GameController::aftertime() {
    game().time = false;
    resumeAfterFail();
}

void GameController::resumeAfterFail() {
    GameManager& state = game();
    // A new end of the level may now open its dialog and ask for its advert.
    adscheck = failDialogUp_ = false;

    setPlayControlsShown(true);
    controls[Tools].show();
    if (state.i_CurrentLevel > 10) controls[SteeringSwitch].show();
    for (const int slot : {hud::Forward, hud::Backward, hud::SteerLeft, hud::SteerRight})
        controls[slot].show().get<Button>().setEnabled(true);
    // Only this steering releases bodies here: the level's cargo, then the first slot of `things`
    // and of `cars`. Slots that are empty or carry no body are passed over.
    if (state.i == WheelControls) {
        for (const Cargo& cargo : Cargoes) {
            if (cargo.level != state.i_CurrentLevel) continue;
            for (int slot = cargo.first; slot <= cargo.last; ++slot) releaseIfBody(things[slot]);
        }
        releaseIfBody(things[0]);
        releaseIfBody(cars[0]);
    }
    // Whatever the steering: with the tank left empty the level would be lost again at once.
    hud::refuel(controls[FuelGauge]);

    clearFailure();
    state.b_IsTimeEnable = true;
    // A countdown that was lost at -0.02 goes on from 29.98, and the clock's next frame drops its
    // warning because the timer is no longer negative.
    state.timer += ContinueBonus;

    // Takes the waiting win and clears it in one step, so a later continue does not complete the
    // level again.
    if (std::exchange(winWaits_, false)) {
        state.gamewin = true;
        ShowLevelCompleteDialog();
    }
}

void GameController::timeing() {
    game().timer += 10;
}

void GameController::videoad() {
    if (game().i == WheelControls) game().fuelamount = 1;
}

void GameController::connection() {
    connect.hide();
}

}  // namespace roadshow
