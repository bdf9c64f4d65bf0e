#pragma once

#include <filesystem>
#include <string>

namespace platform {

/// The folder in which the system lets this user's copy of a game keep its files; it is made if need be.
/// Throws `std::runtime_error`, with a line fit for the player, if there is none.
std::filesystem::path userDataFolder(const std::string& game);

}  // namespace platform
