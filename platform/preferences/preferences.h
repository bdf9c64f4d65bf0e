#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {
class DataFolder;
}

/// The persistent store of integers and strings. A frame's writes are committed together at its end.
/// Until `open` is called it lives in memory only.
namespace platform::prefs {

/// Loads the store from a data folder and keeps it there. Throws `std::runtime_error`, with a line fit for
/// the player, if another copy of the game is using the folder.
void open(const std::filesystem::path& folder);
/// The folder that was opened, for the game's other files; null while the store lives in memory.
const DataFolder* folder();

bool has(std::string_view key);
int integer(std::string_view key, int fallback = 0);
void setInteger(std::string_view key, int value);
std::string text(std::string_view key, std::string_view fallback = {});
void setText(std::string_view key, std::string value);

}  // namespace platform::prefs
