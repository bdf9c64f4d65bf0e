#pragma once

#include "core/state/engine.h"

namespace roadshow {

/// What lies over the world during play. Mission components hide parts of it in two ways: `forward` to
/// `wheel`, `tools` and `levelButtons` are the ones to scale to zero, and the rest the ones to deactivate,
/// since that is how the level controller brings each back.
///
/// Taken: the top left corner down to y 0.5, the top edge, the top right corner down to y 2.5, and under the
/// thumbs 5.3 by 3 on the left and 4.6 by 3.4 on the right.
/// In the overlay's units, how far in from the left edge the minimap reaches, and from the right edge the
/// row of tools under the pause button: a panel at the top at their height must keep between them.
inline constexpr float MinimapReach = 3.0f, ToolRowReach = 4.8f;

struct Hud {
    Object root;

    /// Holds the five driving controls and the steering switch. Hide it while a level has other controls out,
    /// and neither a resume nor a continue will bring them back.
    Object driving;
    Object forward, backward, left, right, wheel;
    Object steeringSwitch;

    Object tools;  ///< Holds the three below.
    Object cameraButton, hornButton, resetButton;
    Object levelButtons;  ///< For a level's own buttons; pausing and the dialogs hide them.

    Object map;        ///< Carries the `Minimap`.
    Object fuelGauge;  ///< Carries the fill; its parent is hidden unless the level uses fuel.
    Object readouts;   ///< For a level's own bars and counters.
    Object guidance;   ///< The hint line.
    Object coins;
    Object clockText;
    Object fade;  ///< For a mission's `fadeImg`.
};

/// Builds the HUD as it is before the level starts: all of it out of sight.
Hud buildHud(Object overlay, Object gamePlay);

}  // namespace roadshow
