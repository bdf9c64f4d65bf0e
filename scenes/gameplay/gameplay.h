#pragma once

#include "core/state/game_manager.h"

namespace roadshow {

/// Builds the level that the game state names.
void buildGameplay();

/// The family that a level is played with, or none where the player may choose.
constexpr Family familyOf(int level) {
    return level <= 10 ? Bikes : level <= 24 ? Cars : NoFamily;
}

}  // namespace roadshow
