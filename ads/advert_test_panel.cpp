/*
 * Passes the panel's operations on to the advert network and shows two tallies for the rewarded
 * adverts. ShowRewardedAd gives the network two callbacks, which lead back to RewardSuccessfull
 * and RewardFailed, and each of these raises its count and writes it to its text.
 */
#include "ads/advert_test_panel.h"

#include "ads/advert_network.h"

namespace roadshow {

const Operations& AdsCallingScript::operations() const {
    static const Operations table{{"InitializeAds", &AdsCallingScript::InitializeAds},
                                  {"ShowIntersitial", &AdsCallingScript::ShowIntersitial},
                                  {"ShowBanner", &AdsCallingScript::ShowBanner},
                                  {"HideBanner", &AdsCallingScript::HideBanner},
                                  {"ShowRewardedAd", &AdsCallingScript::ShowRewardedAd}};
    return table;
}

void AdsCallingScript::InitializeAds() {
    MobAdsNetwork::instance()->InitializeAds();
    successCount->text = "0";
    failCOunt->text = "0";
}

void AdsCallingScript::ShowIntersitial() {
    MobAdsNetwork::instance()->ShowInterstitial();
}

void AdsCallingScript::ShowBanner() {
    MobAdsNetwork::instance()->showBanner();
}

void AdsCallingScript::HideBanner() {
    MobAdsNetwork::instance()->HideBanner();
}

void AdsCallingScript::ShowRewardedAd() {
    // The advert outlives this panel if the player leaves the screen while it shows.
    const auto whileAlive = [panel = Ref{*this}](void (AdsCallingScript::*outcome)()) {
        // The panel is tested when the callback runs, not when it is made, so an outcome that
        // arrives after the panel has gone is dropped.
        return [panel, outcome] {
            if (panel) (*panel.*outcome)();
        };
    };
    MobAdsNetwork::instance()->ShowRewardedAd(whileAlive(&AdsCallingScript::RewardSuccessfull),
                                              whileAlive(&AdsCallingScript::RewardFailed));
}

void AdsCallingScript::RewardSuccessfull() {
    successCount->text = std::to_string(++success);
}

// An advert that is not ready counts here at once, while one closed before its reward changes
// neither tally.
void AdsCallingScript::RewardFailed() {
    failCOunt->text = std::to_string(++fails);
}

}  // namespace roadshow
