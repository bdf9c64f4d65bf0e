#pragma once

#include "missions/cash_machine.h"
#include "scenes/gameplay/stage.h"

namespace roadshow {

struct CashMachineView {
    Object view;       ///< Hidden until the player steps up.
    atmcard& machine;  ///< Wired, but for its `controls`.
};

/// The front of the cash machine, close up: screen, keys and slots.
CashMachineView addCashMachineView(Stage& stage);

}  // namespace roadshow
