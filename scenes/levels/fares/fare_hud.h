// What the tuk-tuk's rounds add to the HUD.
#pragma once

#include <variant>

#include "scenes/gameplay/stage.h"
#include "scenes/kit/people.h"
#include "scenes/ui/ui_kit.h"

namespace roadshow::fares {

/// The bar that fills during a wait, hidden and empty.
ui::Bar addWaitBar(Stage& stage, ui::Icon icon);
/// What a card shows beside its words: an icon, or the face of one of the cast.
using CardPicture = std::variant<ui::Icon, Appearance>;

/// A card of a few words, at scale zero. It takes the hint line's place under the clock, and the hint waits
/// while it is out, so that the top of the screen holds two panels at most and the road ahead stays clear.
/// The object carries its `Sprite`.
Object addCard(Stage& stage, Object parent, std::string name, const CardPicture& picture,
               const std::string& text);
/// The hint for a player who stands at pumps that take coins.
std::string fuelOffer(int price);
/// A card that says that the coins do not cover a price.
Object addPriceNotice(Stage& stage, int price);
/// Shows a spoken line while a cut-scene camera is active.
void addCaption(Stage& stage, Object shot, const std::string& line);

/// Hides a sign that hangs over a stop while the player is there, where it would lie behind the wait bar.
void clearOnArrival(Object sign);

}  // namespace roadshow::fares
