#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace platform {

/// The folder that holds the player's files, reserved for this copy of the game while the object lives.
class DataFolder {
public:
    /// Whether a write waits until the disk has it, and so survives a power cut as well as a crash.
    enum class Sync { No, Yes };

    /// Makes the folder if need be. Throws `std::runtime_error` if another copy of the game holds it.
    explicit DataFolder(std::filesystem::path path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    std::string pathOf(std::string_view name) const { return path_ / name; }
    bool holds(std::string_view name) const;
    /// Nothing if the file is missing or cannot be read.
    std::optional<std::string> read(std::string_view name) const;
    /// Replaces a file in one step: whatever happens, it is the old one or the new one.
    std::error_code write(std::string_view name, std::string_view content, Sync sync = Sync::No) const;
    /// Moves a file to a name that is not in use, and returns that name; nothing if it cannot be moved.
    std::optional<std::string> setAside(std::string_view name) const;

private:
    std::filesystem::path path_;
    int descriptor_ = -1;
};

}  // namespace platform
