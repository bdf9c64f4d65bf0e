/*
 * Decides which dialog ends a level, from the outcome flags in the shared game record and the
 * controller's standsFailed. End steps test for a time-over first, then for a held-back win, and
 * only then open the complete dialog. Fail steps open their dialog at once or leave it with the
 * controller, whose resume runs failStep again.
 */
#include "core/level/outcome.h"

namespace roadshow {

namespace {

bool interrupted() {
    return game().gameover || game().time || game().pause;
}

/// Marks an end step that came late; true if it is to end in the time-over dialog.
bool cameAfterTimeOut() {
    if (!interrupted()) return false;
    if (game().check1 == 1) return true;
    game().check1 = 2;
    return false;
}

}  // namespace

GameController& levelController() {
    return find("GamePlay").get<GameController>();
}

void markWonWithExtraTime() {
    game().gamewin = true;
    game().timer += 5;
}

void endStep(FailDialog timedOut) {
    GameController& controller = levelController();
    if (cameAfterTimeOut()) {
        controller.showFailDialog(timedOut);
    } else if (controller.standsFailed()) {
        controller.winOnContinue();
    } else {
        controller.ShowLevelCompleteDialog();
    }
}

void guardedEndStep() {
    if (!interrupted()) completingEndStep();
}

// cameAfterTimeOut runs again inside endStep and answers the same: `time` set here keeps the level
// interrupted, and a `check1` of 2 still counts as no time-over.
void completingEndStep() {
    if (cameAfterTimeOut()) {
        game().time = true;
    } else if (!levelController().standsFailed()) {
        game().gamewin = true;
    }
    endStep();
}

// `gameover` is left out on purpose of the test, since callers set it before they run failStep.
bool canFail() {
    return !game().gamewin && !game().pause && !game().time;
}

void failStep(FailDialog dialog) {
    if (canFail()) {
        levelController().showFailDialog(dialog);
    } else if (game().pause && game().gameover) {
        levelController().failOnResume(dialog);
    }
}

void latchingFailStep() {
    if (canFail()) game().gameover = true;
    if (game().gameover && !game().gamewin) game().popcheck = 1;
    failStep();
}

bool canFade() {
    return !game().gameover && !game().timeover && !game().pause;
}

}  // namespace roadshow
