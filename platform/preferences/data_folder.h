#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace platform {

/// What reading one of the player's files found: its content, or why there is none.
struct FileRead {
    enum class Status {
        Read,
        Missing,
        Unreadable,  ///< It is there but cannot be opened or read, as when it belongs to another user.
        NotAFile,    ///< A folder, a pipe, a device: nothing that this game wrote.
        TooLarge,    ///< Larger than any file of this game can be.
    };

    Status status = Status::Missing;
    std::string content;
    std::error_code error;  ///< Why it is unreadable.

    bool read() const { return status == Status::Read; }
};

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
    DataFolder(DataFolder&&) = delete;
    DataFolder& operator=(DataFolder&&) = delete;

    std::string pathOf(std::string_view name) const { return path_ / name; }
    bool holds(std::string_view name) const;
    /// Reads at most `limit` bytes, without waiting on anything that is not a plain file.
    FileRead read(std::string_view name, std::size_t limit) const;
    /// Replaces a file in one step: whatever happens, it is the old one or the new one. It writes nothing
    /// once the folder is no longer the one reserved, as when it has been removed and made again while the
    /// game ran: another copy may have it now.
    std::error_code write(std::string_view name, std::string_view content, Sync sync = Sync::No) const;
    /// Moves a file to a name that is not in use, and returns that name; nothing if it cannot be moved.
    std::optional<std::string> setAside(std::string_view name) const;

private:
    bool stillReserved() const;

    std::filesystem::path path_;
    std::filesystem::path lock_;  ///< What is locked: the folder, or a file in it.
    int descriptor_ = -1;
};

}  // namespace platform
