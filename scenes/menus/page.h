// What the menus' pages have in common. Between the heading and the main button a page has the room from
// y = -2.9 to 3.3, and 13 across.
#pragma once

#include <functional>

#include "scenes/ui/ui_kit.h"

namespace roadshow::menus {

/// Readies a menu scene however it was reached: the first run's locks, the lasting services, and the sound
/// that a level has muted.
void begin();

void addHeading(Object page, std::string text);
/// "BtnBack", at the top left.
Object addBackButton(Object page, const ui::Action& action);
/// The coin balance, at the top right.
void addWallet(Object page);
/// At the bottom right. It pulses, and Enter presses it.
Object addMainButton(Object page, std::string name, std::string text, const ui::Action& action,
                     ui::Icon icon = ui::Icon::Play, Color color = ui::Green);
/// A few words on a plate at the bottom left. Returns the object of their `Text`.
Object addFootnote(Object page, std::string text);

/// A large button to put things on. It does not swell under the finger, which leaves its scale to the screen.
Object addCard(Object parent, std::string name, Vec2 at, Vec2 size, Color color, const ui::Action& action);
/// A white rim round a card. It is hidden.
Object addFrame(Object card);
/// Frames the card that is `chosen` (its place in `cards`), and ties the arrow keys to its neighbours.
void markChoice(Object owner, const Objects& cards, int columns, std::function<int()> chosen);

}  // namespace roadshow::menus
