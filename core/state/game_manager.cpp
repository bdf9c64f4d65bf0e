/*
 * Resets the shared game record at three moments: as a level starts, after a continue, and on the
 * way out. Each function clears only its own share, so a flag left out of one keeps its value
 * through it. The record outlives the scenes, so what is not cleared carries over into the next
 * level.
 */
#include "core/state/game_manager.h"

#include "platform/audio/audio.h"

namespace roadshow {

void resetLevelState() {
    GameManager& state = game();
    state.nextlevel = state.backlevel = false;
    state.check1 = state.popcheck = 0;
    state.b_IsTimeEnable = state.b_IsGameOver = state.blink = false;

    state.i = ButtonControls;
    state.cars = state.Gera = 0;
    state.fuelamount = 1;
    state.fuelend = state.falling = state.up = state.down = false;

    // Both count from 1, so 0 would name no stage and no flame variant.
    state.count = state.indicate = 1;
    state.point = state.arrowcount = state.rings_collected = 0;
    state.parkingbar = state.fueling = 0;
    state.pointstop = false;
    state.firsttimetag = true;

    state.atmcardenter = state.pincodeaccept = state.amountcompare = state.checkcount = false;
    state.pincode = state.amountcount = state.cashcount = 0;

    state.totalenemy = 4;
    state.enemy = state.shoot = state.missile = 0;
    state.barfilling = state.playerhealth = 1;
    state.shootcheck = state.fireempty = state.missempty = false;
    state.enemy1 = state.enemy2 = state.enemy3 = state.enemy4 = false;
    state.playermissile = state.enemymissile = false;

    state.lives = 3;
    state.firsttimead = true;
    state.totalcash = state.cashamount = state.i_AcceleratorValue = 0;
    state.b_IsDialogOpened = state.b_GearBoxFlag1 = state.b_GearBoxFlag2 = state.b_HeadLightStatus = false;
}

// A `check1` left at 1 could send the next end step to the time-over dialog, and a `popcheck` left
// at 1 would make the collision triggers ignore new hits. `gameover` is not touched here.
void clearFailure() {
    GameManager& state = game();
    state.check1 = state.popcheck = state.point = 0;
    state.fuelend = false;
}

// It can run more than once: GameController calls it when leaving begins and again just before the
// scene loads, to drop any outcome set in between.
void leaveLevel() {
    GameManager& state = game();
    state.i = ButtonControls;
    state.a = 1;
    state.gameover = state.gamewin = state.pause = state.time = false;
    state.FadeProcess = state.b_IsTimeEnable = state.b_IsDialogOpened = false;
    listener().paused = false;
    time::setHeld(false);
    time::setScale(PlaySpeed);
}

}  // namespace roadshow
