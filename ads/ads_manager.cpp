/*
 * Turns the moments of the game's flow into calls on the advert network: showAd picks a method by
 * moment, and the methods show or hide the banner and ask for an interstitial. The same methods
 * can be reached by name through the operations table. The state kept between calls is IsOnce,
 * which PauseAds sets and which play, resuming or loading clears, so a pause that is announced
 * twice brings its adverts once.
 */
#include "ads/ads_manager.h"

#include "ads/advert_network.h"
#include "ads/persistent.h"
#include "platform/preferences/preferences.h"

namespace roadshow {
namespace {

// Either half can come to nothing: the network ignores the banner call until a banner has been
// created, and the interstitial call until one has loaded.
void showBannerAndInterstitial() {
    MobAdsNetwork::instance()->showBanner();
    MobAdsNetwork::instance()->ShowInterstitial();
}

}  // namespace

Ref<AdsManager> AdsManager::instance() {
    return service<Ref<AdsManager>>();
}

const Operations& AdsManager::operations() const {
    static const Operations table{{"MainMenuAds", &AdsManager::MainMenuAds},
                                  {"Mode_Ls_Ads", &AdsManager::Mode_Ls_Ads},
                                  {"LevelCompleteAds", &AdsManager::LevelCompleteAds},
                                  {"LevelFailAds", &AdsManager::LevelFailAds},
                                  {"PauseAds", &AdsManager::PauseAds},
                                  {"GamePlayAds", &AdsManager::GamePlayAds},
                                  {"ResumeAds", &AdsManager::ResumeAds},
                                  {"LoadingAds", &AdsManager::LoadingAds},
                                  {"ShowRewardedAd", &AdsManager::ShowRewardedAd},
                                  {"Claim", &AdsManager::Claim}};
    return table;
}

void AdsManager::onCreate() {
    persistAlone(*this);
}

// The presence of the key counts here, not its value. A declined answer is stored as 0 and still
// starts the network, whose requests then ask for non-personalised adverts.
void AdsManager::onStart() {
    // Until the player has answered, it is for the consent dialog to begin the adverts.
    if (prefs::has(ConsentKey)) MobAdsNetwork::instance()->InitializeAds();
}

void AdsManager::showAd(adLocation moment) {
    switch (moment) {
        case adLocation::MainMenu: return MainMenuAds();
        case adLocation::ModeSelection:
        case adLocation::LevelSelection: return Mode_Ls_Ads();
        case adLocation::Loading:
        case adLocation::Restart: return LoadingAds();
        case adLocation::Pause: return PauseAds();
        case adLocation::Resume: return ResumeAds();
        case adLocation::GamePlay: return GamePlayAds();
        case adLocation::LevelComplete: return LevelCompleteAds();
        case adLocation::LevelFail: return LevelFailAds();
        // These moments ask for nothing and leave a banner that is already up as it is.
        case adLocation::Store:
        case adLocation::RewardedVideo: return;
    }
}

void AdsManager::MainMenuAds() {
    showBannerAndInterstitial();
}

void AdsManager::Mode_Ls_Ads() {
    showBannerAndInterstitial();
}

void AdsManager::LevelCompleteAds() {
    showBannerAndInterstitial();
}

void AdsManager::LevelFailAds() {
    showBannerAndInterstitial();
}

void AdsManager::PauseAds() {
    // A second pause before any play, resume or loading ends here, without even the banner call.
    if (IsOnce) return;
    showBannerAndInterstitial();
    IsOnce = true;
}

void AdsManager::GamePlayAds() {
    IsOnce = false;
    MobAdsNetwork::instance()->HideBanner();
}

void AdsManager::ResumeAds() {
    GamePlayAds();
}

void AdsManager::LoadingAds() {
    runRoutine(WaitLoadingAds());
}

Routine AdsManager::WaitLoadingAds() {
    // Loading also serves Restart, which can follow a pause directly, so the flag is cleared here
    // to let the next pause have its adverts.
    IsOnce = false;
    showBannerAndInterstitial();
    co_await seconds(0.2f);
}

void AdsManager::ShowRewardedAd() {
    // The network keeps both callbacks after this method has returned, so they carry a Ref of
    // their own.
    const Ref<AdsManager> manager = *this;
    MobAdsNetwork::instance()->ShowRewardedAd([manager] { manager->RewardSuccessfull(); },
                                              [manager] { manager->RewardFailed(); });
}

}  // namespace roadshow
