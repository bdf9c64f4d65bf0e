// What the tuk-tuk's rounds add to the HUD.
#pragma once

#include "scenes/gameplay/stage.h"
#include "scenes/ui/ui_kit.h"

namespace roadshow::fares {

/// The bar that fills during a wait, hidden and empty.
ui::Bar addWaitBar(Stage& stage, ui::Icon icon);
/// A card of a few words, at scale zero. The object carries its `Sprite`.
Object addCard(Object parent, std::string name, ui::Icon icon, const std::string& text);
/// The hint for a player who stands at pumps that take coins.
std::string fuelOffer(int price);
/// A card that says that the coins do not cover a price.
Object addPriceNotice(Stage& stage, int price);
/// Shows a spoken line while a cut-scene camera is active.
void addCaption(Stage& stage, Object shot, const std::string& line);

/// Hides a sign that hangs over a stop while the player is there, where it would lie behind the wait bar.
void clearOnArrival(Object sign);

}  // namespace roadshow::fares
