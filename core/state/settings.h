#pragma once

#include <string>
#include <vector>

#include "core/state/engine.h"

namespace roadshow {

/// Every address and identifier that the game uses. settings.json in the data folder overrides them by name.
struct Settings {
    std::string applicationId = "com.example.roadshow";
    std::string ratedApplicationId = "com.example.sideshow";  ///< Whose page the rate popup opens.
    std::string storeHost = "https://store.example.com";
    std::string storeScheme = "store";  ///< Of links that the store's own application opens.
    std::string policyAddress = "https://www.example.com/roadshow/privacy";

    // Empty means that nothing is requested.
    std::string probeAddress;  ///< Fetched to see whether the web can be reached; with none, it cannot.
    std::string promotionAddress;
    std::string promotionPictureAddress;

    std::string bannerUnit = "house/banner";
    std::string rewardedUnit = "house/rewarded";
    std::vector<std::string> interstitialUnits{"house/interstitial-1", "house/interstitial-2"};
};

inline Settings& settings() {
    return service<Settings>();
}

/// Opens the store's web page of an application.
void openStorePage(std::string_view applicationId);

}  // namespace roadshow
