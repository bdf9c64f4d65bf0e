/*
 * Reads settings.json and lays its values over the settings in memory. `loadSettings` finds the
 * file, `applyFile` parses it and `applySetting` stores one value; their complaints are short
 * clauses that `loadSettings` completes with the path. With no open folder or no file the settings
 * stay as they are. Values are stored one at a time, so those ahead of a bad one stay applied.
 */
#include "app/settings_file.h"

#include <nlohmann/json.hpp>

#include "core/state/settings.h"
#include "platform/preferences/data_folder.h"
#include "platform/preferences/preferences.h"

namespace roadshow {

using platform::FileRead;

namespace {

using Json = nlohmann::json;

constexpr std::string_view FileName = "settings.json";
constexpr std::size_t LongestFile = 1 << 20;

constexpr std::pair<std::string_view, std::string Settings::*> TextSettings[] = {
    {"applicationId", &Settings::applicationId},
    {"ratedApplicationId", &Settings::ratedApplicationId},
    {"storeHost", &Settings::storeHost},
    {"storeScheme", &Settings::storeScheme},
    {"policyAddress", &Settings::policyAddress},
    {"probeAddress", &Settings::probeAddress},
    {"promotionAddress", &Settings::promotionAddress},
    {"promotionPictureAddress", &Settings::promotionPictureAddress},
    {"bannerUnit", &Settings::bannerUnit},
    {"rewardedUnit", &Settings::rewardedUnit},
};

void require(bool condition, std::string_view complaint, const auto&... values) {
    if (!condition) throw std::runtime_error(formatted(complaint, values...));
}

void applySetting(const std::string& name, const Json& value) {
    if (name == "interstitialUnits") {
        // An empty list passes, as `all_of` is true of it, and replaces the units with none.
        require(value.is_array() && std::all_of(value.begin(), value.end(), std::mem_fn(&Json::is_string)),
                "\"{}\" must be a list of strings", name);
        value.get_to(settings().interstitialUnits);
        return;
    }
    const auto* setting =
        std::ranges::find_if(TextSettings, [&](const auto& row) { return row.first == name; });
    // Must come before `setting` is followed, as a name not found leaves it at the table's end.
    require(setting != std::end(TextSettings), "there is no setting \"{}\"", name);
    require(value.is_string(), "\"{}\" must be a string", name);
    value.get_to(settings().*setting->second);
}

void applyFile(const FileRead& content) {
    using enum FileRead::Status;
    require(content.status != Unreadable, "it cannot be read ({})", content.error.message());
    require(content.status != NotAFile, "it is not a file");
    require(content.status != TooLarge, "it is larger than any settings can be");
    try {
        const Json file = Json::parse(content.content);
        require(file.is_object(), "it must hold one JSON object");
        for (const auto& [name, value] : file.items()) applySetting(name, value);
    } catch (const Json::parse_error& error) {
        throw std::runtime_error(formatted("it is not valid JSON, at byte {}", error.byte));
    } catch (const Json::out_of_range&) {
        // A number such as 1e999 is well-formed JSON but overflows a `double`, which the library
        // reports apart from syntax errors.
        throw std::runtime_error("it holds a number too large to read");
    }
}

}  // namespace

void loadSettings() {
    const platform::DataFolder* folder = prefs::folder();
    if (!folder) return;
    const FileRead file = folder->read(FileName, LongestFile);
    if (file.status == FileRead::Status::Missing) return;
    try {
        applyFile(file);
    } catch (const std::exception& error) {
        throw std::runtime_error(formatted("{} is bad: {}.", folder->pathOf(FileName), error.what()));
    }
}

}  // namespace roadshow
