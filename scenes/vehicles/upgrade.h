#pragma once

#include <optional>
#include <string_view>

#include "core/state/game_manager.h"

namespace roadshow {

/// The name of the vehicle at a place in a family's showroom.
std::string_view vehicleName(Family family, int place);
/// The name of the best vehicle that the player has earned, if it is not the one chosen. Next keeps the
/// vehicle while the rivals get faster, so the player has to be told of it.
std::optional<std::string_view> waitingUpgrade(Family family);

}  // namespace roadshow
