#include "platform/preferences/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/runtime/log.h"

namespace platform {
namespace {

std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code writeFile(const std::string& path, std::string_view content, DataFolder::Sync sync) {
    std::FILE* file = std::fopen(path.c_str(), "wbe");
    if (!file) return lastError();
    const bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size() &&
                         std::fflush(file) == 0 && (sync == DataFolder::Sync::No || fsync(fileno(file)) == 0);
    std::error_code error = written ? std::error_code{} : lastError();
    if (std::fclose(file) != 0 && !error) error = lastError();
    return error;
}

}  // namespace

DataFolder::DataFolder(std::filesystem::path path) : path_(std::move(path)) {
    // A folder that cannot be made is reported by the first write that fails.
    std::error_code ignored;
    std::filesystem::create_directories(path_, ignored);

    // Locking the folder itself works where it is read-only, and leaves nothing behind after a crash.
    descriptor_ = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ >= 0 && flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor_);
        throw std::runtime_error(
            formatted("Another copy of the game is using {}. Close that one first.", path_.string()));
    }
}

DataFolder::~DataFolder() {
    if (descriptor_ >= 0) close(descriptor_);
}

bool DataFolder::holds(std::string_view name) const {
    std::error_code ignored;
    return std::filesystem::exists(path_ / name, ignored);
}

std::optional<std::string> DataFolder::read(std::string_view name) const {
    std::ifstream file(path_ / name, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

std::error_code DataFolder::write(std::string_view name, std::string_view content, Sync sync) const {
    const std::string temporary = pathOf(name) + ".new";
    std::error_code error = writeFile(temporary, content, sync);
    if (!error) std::filesystem::rename(temporary, path_ / name, error);
    if (error) {
        unlink(temporary.c_str());
    } else if (sync == Sync::Yes && descriptor_ >= 0) {
        fsync(descriptor_);  // The rename is a change to the folder.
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
