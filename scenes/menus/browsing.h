// The furniture of a page on which the player steps through vehicles or levels.
#pragma once

#include <functional>
#include <optional>

#include "scenes/ui/ui_kit.h"

namespace roadshow::menus {

/// "BtnPrevious" at the left edge (`side` -1) or "BtnNext" at the right, tied to the arrow keys. Given a
/// place for the right one, they stand there instead, mirrored about the middle: beside what is in the
/// middle, where the edge of a wide screen would put them over what comes next.
Object addArrow(Object page, float side, const ui::Action& action, std::optional<Vec2> rightPlace = {});
/// A row of dots about `at`, one for each place from 0: gold where the player is, and dark where locked.
void addPips(Object page, Vec2 at, int count, std::function<int()> current, std::function<bool(int)> open);
/// A line of words under the heading. It is hidden.
Object addNotice(Object page, std::string text, ui::Icon icon);
/// Stands in the main button's place while there is no way on. It is hidden.
Object addLockPlate(Object page, std::string text = "LOCKED");

}  // namespace roadshow::menus
