// What the close-ups of the cash machine and of the counter have in common.
#pragma once

#include "missions/drags.h"
#include "scenes/gameplay/stage.h"
#include "scenes/ui/ui_kit.h"

namespace roadshow {

/// A hidden, flat view that covers the world while it is shown. It is measured as the overlay is, about this
/// point of the world; what is dragged moves in front of everything in it.
Object addCloseUp(Stage& stage, std::string name, Vec2 centre, Color backdrop);
/// A group that lies so far in front of its parent.
Object inFront(Object parent, float distance, Vec2 at = Vec2{0});

/// Lets fingers take hold of an object, and colliders feel it.
void makeHandheld(Object object, std::string tag, Vec2 size);
/// Lets Space stand in for the drag that takes it to a catch.
void slideByKey(Draggable& handheld, Object to);
/// What a handheld object can be brought against.
Object addCatch(Object parent, std::string name, Vec2 at, Vec2 size);
/// Sparkles and the ring of a till, which wait to be played.
Object addChime(Object parent, Vec2 at);
Object addBanknote(Object parent, int value, Vec2 size);

/// An arrow on the overlay, pointing down or to the left, that nudges while a condition holds.
void addDragHint(Stage& stage, ui::Icon direction, Vec2 at, std::function<bool()> condition);

}  // namespace roadshow
