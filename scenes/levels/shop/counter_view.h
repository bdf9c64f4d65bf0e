#pragma once

#include "scenes/gameplay/stage.h"

namespace roadshow {

/// The counter, close up and hidden: the cashier, the bill and the notes to pay it with.
Object addCounterView(Stage& stage);

}  // namespace roadshow
