#include "app/settings_file.h"

#include <nlohmann/json.hpp>

#include "core/state/settings.h"
#include "platform/preferences/data_folder.h"
#include "platform/preferences/preferences.h"

namespace roadshow {
namespace {

using Json = nlohmann::json;

constexpr std::string_view FileName = "settings.json";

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
        require(value.is_array() && std::all_of(value.begin(), value.end(), std::mem_fn(&Json::is_string)),
                "\"{}\" must be a list of strings", name);
        value.get_to(settings().interstitialUnits);
        return;
    }
    const auto* setting =
        std::ranges::find_if(TextSettings, [&](const auto& row) { return row.first == name; });
    require(setting != std::end(TextSettings), "there is no setting \"{}\"", name);
    require(value.is_string(), "\"{}\" must be a string", name);
    value.get_to(settings().*setting->second);
}

void applyFile(const std::optional<std::string>& content) {
    require(content.has_value(), "it cannot be read");
    try {
        const Json file = Json::parse(*content);
        require(file.is_object(), "it must hold one JSON object");
        for (const auto& [name, value] : file.items()) applySetting(name, value);
    } catch (const Json::parse_error& error) {
        throw std::runtime_error(formatted("it is not valid JSON, at byte {}", error.byte));
    }
}

}  // namespace

void loadSettings() {
    const DataFolder* folder = prefs::folder();
    if (!folder || !folder->holds(FileName)) return;
    try {
        applyFile(folder->read(FileName));
    } catch (const std::exception& error) {
        throw std::runtime_error(formatted("{} is bad: {}.", folder->pathOf(FileName), error.what()));
    }
}

}  // namespace roadshow
