// What lies over the screen at sea.
#pragma once

#include "combat/naval_guns.h"
#include "scenes/gameplay/hud.h"
#include "scenes/ui/ui_kit.h"

namespace roadshow {

/// The steering buttons and the throttle, by `ShipControl`, in place of the pedals.
Objects addHelmControls(const Hud& hud);
/// The buttons that aim and fire. `aim` carries the `toopcontrol`.
Object addCannonControls(const Hud& hud, Object aim, DeckGun& gun);
/// A button that sends the player to the other post.
Object addPostButton(const Hud& hud, std::string name, const std::string& caption, ui::Icon icon,
                     const ui::Action& action);

/// A row of the list under the minimap. Returns the plate.
Object addStatusRow(Object parent, int row, const std::string& caption);
/// The same with a health bar; `holder` is the plate.
ui::Bar addHealthRow(Object parent, int row, const std::string& caption, Color color);

}  // namespace roadshow
