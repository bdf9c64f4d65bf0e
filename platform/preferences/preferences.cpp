/*
 * Keeps integers and texts in memory and saves them as JSON in a reserved folder. The free
 * functions at the end go through one shared `Store`. Setting a value only marks the store as
 * changed, and the end of a frame, or the store's destruction, turns that mark into a write. A
 * successful save is followed by a second copy, which opening falls back on when the main file
 * gives nothing. A damaged file is moved out of the way; where it cannot be moved, or a file
 * cannot be read, saving stays off for the life of the store.
 */
#include "platform/preferences/preferences.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "platform/preferences/data_folder.h"
#include "platform/runtime/log.h"
#include "platform/runtime/service.h"
#include "platform/runtime/time.h"

namespace platform::prefs {
namespace {

using Json = nlohmann::json;
using Value = std::variant<int, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

constexpr std::string_view SaveFile = "preferences.json";
constexpr std::string_view SpareFile = "preferences.spare.json";
constexpr float RetrySeconds = 2;
/// Far more than the progress of any player, and little enough to read at once.
constexpr std::size_t LongestSave = 4 << 20;

// The file keeps the two types apart, so that a number that has turned into text is seen as damage.
constexpr const char* Integers = "integers";
constexpr const char* Texts = "texts";

std::string encode(const Values& values) {
    Json file{{Integers, Json::object()}, {Texts, Json::object()}};
    for (const auto& [key, value] : values) {
        if (const int* number = std::get_if<int>(&value)) {
            file[Integers][key] = *number;
        } else {
            file[Texts][key] = std::get<std::string>(value);
        }
    }
    // By default `dump` throws on text that is not valid UTF-8. Replacing the bad bytes costs a
    // few characters, where a throw would cost the whole save.
    return file.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

// Refuses what `get<int>` would narrow without a word: 2147483648 is out of range, and 3.0 is not
// an integer to the parser. A double holds every `int` exactly, so the limits compare correctly.
bool fitsInteger(const Json& value) {
    return value.is_number_integer() && value.get<double>() >= std::numeric_limits<int>::min() &&
           value.get<double>() <= std::numeric_limits<int>::max();
}

std::optional<Values> decode(const std::string& content) {
    Json file = Json::parse(content, nullptr, false);
    // A failed parse gives a discarded value, which is not an object. Indexing adds a null for a
    // missing section, so a file that lacks one of the two is refused as well.
    if (!file.is_object() || !file[Integers].is_object() || !file[Texts].is_object()) return std::nullopt;
    Values values;
    for (const auto& [key, value] : file[Integers].items()) {
        if (!fitsInteger(value)) return std::nullopt;
        values[key] = value.get<int>();
    }
    for (const auto& [key, value] : file[Texts].items()) {
        if (!value.is_string()) return std::nullopt;
        values[key] = value.get<std::string>();
    }
    return values;
}

class Store final : public System {
public:
    /// What is left unsaved at the end is saved then. A destructor may not throw, so a failure is only
    /// logged.
    ~Store() override {
        try {
            commit();
        } catch (const std::exception& failure) {
            logError("Progress cannot be saved: {}.", failure.what());
        }
    }

    void open(const std::filesystem::path& path) {
        folder_.emplace(path);
        std::optional<Values> saved = load(SaveFile);
        if (!saved && (saved = load(SpareFile))) {
            logWarning("Progress is restored from its last good copy, {}.", folder_->pathOf(SpareFile));
            // Marks the restored values as unsaved, so that the next commit makes the main file
            // anew. Where the main file was unreadable, `mayWrite_` holds that commit back.
            changed_ = true;
        }
        // A save replaces whatever was set before opening. Without one, those values stay and are
        // still due to be written.
        if (saved) values_ = std::move(*saved);
    }

    const DataFolder* folder() const { return folder_ ? &*folder_ : nullptr; }

    const Value* find(std::string_view key) const {
        const auto found = values_.find(key);
        return found == values_.end() ? nullptr : &found->second;
    }

    void set(std::string_view key, Value value) {
        // An equal value causes no write, so setting the same thing every frame costs no disk
        // access. The type counts too: 5 and the text "5" differ.
        if (const Value* old = find(key); old && *old == value) return;
        values_.insert_or_assign(std::string{key}, std::move(value));
        changed_ = true;
    }

private:
    void onFrameEnd() override {
        untilRetry_ -= time::realFrame();
        // The wait is above zero only after a failure, so a change is normally written at the end
        // of the frame that made it.
        if (untilRetry_ <= 0) commit();
    }

    std::optional<Values> load(std::string_view name) {
        using enum FileRead::Status;
        const FileRead file = folder_->read(name, LongestSave);
        if (file.status == Missing) return std::nullopt;
        if (file.status == Unreadable) {
            // It may well hold the player's progress: it is kept as it is, and nothing is written over it.
            logError("{} cannot be read: {}. It is left as it is, and progress will not be saved.",
                     folder_->pathOf(name), file.error.message());
            mayWrite_ = false;
            return std::nullopt;
        }
        if (file.read())
            if (std::optional<Values> values = decode(file.content)) return values;
        const char* damage = file.status == NotAFile   ? "is not a file"
                             : file.status == TooLarge ? "is too large"
                                                       : "is damaged";
        if (const auto aside = folder_->setAside(name)) {
            logWarning("{} {}. It has been set aside as {}.", folder_->pathOf(name), damage, *aside);
        } else {
            logError("{} {} and cannot be set aside. Progress will not be saved.", folder_->pathOf(name),
                     damage);
            mayWrite_ = false;
        }
        return std::nullopt;
    }

    // On failure `changed_` stays set, so the values are tried again two seconds later. The
    // destructor calls this directly and does not wait.
    void commit() {
        if (!changed_ || !folder_ || !mayWrite_) return;
        const std::string content = encode(values_);
        // The main file is synced to disk before the spare is touched, so a crash in either write
        // leaves a whole copy.
        const std::error_code error = folder_->write(SaveFile, content, DataFolder::Sync::Yes);
        if (error) {
            // `failing_` still tells how the previous attempt went, so a run of failures is logged
            // once.
            if (!failing_)
                logError("Progress cannot be saved in {}: {}.", folder_->pathOf(SaveFile), error.message());
            untilRetry_ = RetrySeconds;
        } else {
            folder_->write(SpareFile, content);  // If this fails, the older spare is still a good copy.
            changed_ = false;
        }
        failing_ = static_cast<bool>(error);
    }

    Values values_;
    std::optional<DataFolder> folder_;
    bool changed_ = false;
    bool mayWrite_ = true;
    bool failing_ = false;
    float untilRetry_ = 0;
};

// Null for a missing key and also for one that holds the other type, since `std::get_if` accepts a
// null pointer. `integer` and `text` then give their fallback, though `has` is true in the second
// case.
template <class T>
const T* stored(std::string_view key) {
    return std::get_if<T>(service<Store>().find(key));
}

}  // namespace

void open(const std::filesystem::path& folder) {
    service<Store>().open(folder);
}

const DataFolder* folder() {
    return service<Store>().folder();
}

bool has(std::string_view key) {
    return service<Store>().find(key) != nullptr;
}

int integer(std::string_view key, int fallback) {
    const int* value = stored<int>(key);
    return value ? *value : fallback;
}

void setInteger(std::string_view key, int value) {
    service<Store>().set(key, value);
}

std::string text(std::string_view key, std::string_view fallback) {
    const std::string* value = stored<std::string>(key);
    return value ? *value : std::string{fallback};
}

void setText(std::string_view key, std::string value) {
    service<Store>().set(key, std::move(value));
}

}  // namespace platform::prefs
