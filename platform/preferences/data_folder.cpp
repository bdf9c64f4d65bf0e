#include "platform/preferences/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/runtime/log.h"

namespace platform {
namespace {

constexpr const char* LockFile = ".lock";

std::error_code lastError() {
    return {errno, std::generic_category()};
}

enum FolderError { Unreserved = 1, Replaced };

/// The reason for refusing to write into a folder that is no longer ours.
const std::error_category& folderCategory() {
    class Category final : public std::error_category {
    public:
        const char* name() const noexcept override { return "data folder"; }
        std::string message(int code) const override {
            return code == Unreserved ? "this copy of the game cannot reserve the folder"
                                      : "the folder is no longer the one that this copy of the game reserved";
        }
    };
    static const Category category;
    return category;
}

std::error_code writeAll(int file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(file, content.data(), content.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return written < 0 ? lastError() : std::make_error_code(std::errc::io_error);
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

/// Writes a new file. Whatever stands at the path is removed first, and the file is made afresh, so that a
/// link left there cannot lead the write to some other file.
std::error_code writeFile(const std::string& path, std::string_view content, DataFolder::Sync sync) {
    if (unlink(path.c_str()) != 0 && errno != ENOENT) return lastError();
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (file < 0) return lastError();
    std::error_code error = writeAll(file, content);
    if (!error && sync == DataFolder::Sync::Yes && fsync(file) != 0) error = lastError();
    if (close(file) != 0 && !error) error = lastError();
    return error;
}

/// Takes the lock on an open descriptor; throws if another copy holds it.
bool lock(int descriptor, const std::filesystem::path& folder) {
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno == EWOULDBLOCK)
        throw std::runtime_error(
            formatted("Another copy of the game is using {}. Close that one first.", folder.string()));
    return false;
}

}  // namespace

DataFolder::DataFolder(std::filesystem::path path) : path_(std::move(path)) {
    // A folder that cannot be made is reported by the first write that fails.
    std::error_code ignored;
    std::filesystem::create_directories(path_, ignored);

    // Locking the folder itself works where it is read-only, and leaves nothing behind after a crash. A
    // folder that may be written but not read is locked by a file in it.
    for (const auto& [what, flags] :
         {std::pair{path_, O_RDONLY | O_DIRECTORY | O_CLOEXEC},
          std::pair{path_ / LockFile, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC}}) {
        const int descriptor = ::open(what.c_str(), flags, 0666);
        if (descriptor < 0) continue;
        try {
            if (lock(descriptor, path_)) {
                descriptor_ = descriptor;
                lock_ = what;
                return;
            }
        } catch (...) {
            close(descriptor);
            throw;
        }
        close(descriptor);
    }
}

DataFolder::~DataFolder() {
    if (descriptor_ >= 0) close(descriptor_);
}

bool DataFolder::stillReserved() const {
    struct stat locked {
    }, now{};
    return descriptor_ >= 0 && fstat(descriptor_, &locked) == 0 && stat(lock_.c_str(), &now) == 0 &&
           locked.st_dev == now.st_dev && locked.st_ino == now.st_ino;
}

bool DataFolder::holds(std::string_view name) const {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(path_ / name, ignored));
}

FileRead DataFolder::read(std::string_view name, std::size_t limit) const {
    using enum FileRead::Status;
    // Opening a pipe to read waits for a writer, unless it is told not to.
    const int file = ::open(pathOf(name).c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0) return {errno == ENOENT || errno == ENOTDIR ? Missing : Unreadable, {}, lastError()};
    FileRead result{Read, {}, {}};
    struct stat status {};
    if (fstat(file, &status) != 0) {
        result = {Unreadable, {}, lastError()};
    } else if (!S_ISREG(status.st_mode)) {
        result.status = NotAFile;
    } else if (static_cast<std::uintmax_t>(status.st_size) > limit) {
        result.status = TooLarge;
    } else {
        // The size can change under it, so the limit holds for what is read as well.
        result.content.resize(limit + 1);
        std::size_t length = 0;
        while (length < result.content.size()) {
            const ssize_t got = ::read(file, result.content.data() + length, result.content.size() - length);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) result = {Unreadable, {}, lastError()};
            if (got <= 0) break;
            length += static_cast<std::size_t>(got);
        }
        if (length > limit) result.status = TooLarge;
        result.content.resize(result.read() ? length : 0);
    }
    close(file);
    return result;
}

std::error_code DataFolder::write(std::string_view name, std::string_view content, Sync sync) const {
    if (!stillReserved()) return {descriptor_ < 0 ? Unreserved : Replaced, folderCategory()};
    const std::string temporary = pathOf(name) + ".new";
    std::error_code error = writeFile(temporary, content, sync);
    if (!error) std::filesystem::rename(temporary, path_ / name, error);
    if (error) {
        unlink(temporary.c_str());
    } else if (sync == Sync::Yes && lock_ == path_ && fsync(descriptor_) != 0) {
        error = lastError();  // The rename is a change to the folder, which has not reached the disk.
    }
    return error;
}

std::optional<std::string> DataFolder::setAside(std::string_view name) const {
    std::string aside;
    for (int number = 1; aside.empty() || holds(aside); ++number)
        aside = formatted("{}.damaged-{}", name, number);
    std::error_code error;
    std::filesystem::rename(path_ / name, path_ / aside, error);
    if (error) return std::nullopt;
    return aside;
}

}  // namespace platform
