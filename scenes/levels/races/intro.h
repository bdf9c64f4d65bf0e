#pragma once

#include "scenes/gameplay/stage.h"

namespace roadshow::race {

/// In place of a briefing: shots of the grid and of both racers under the objective, and a countdown.
void addIntro(Stage& stage, const Spot& startLine, Object player, Object rival, const std::string& objective);

}  // namespace roadshow::race
