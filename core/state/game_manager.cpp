#include "core/state/game_manager.h"

#include "platform/audio/audio.h"

namespace roadshow {

void leaveLevel() {
    GameManager& state = game();
    state.i = ButtonControls;
    state.a = 1;
    state.gameover = state.gamewin = state.pause = state.time = false;
    state.FadeProcess = state.b_IsTimeEnable = state.b_IsDialogOpened = false;
    listener().paused = false;
    time::setScale(PlaySpeed);
}

}  // namespace roadshow
