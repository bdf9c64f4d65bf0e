#pragma once

#include "ads/retry_wait.h"
#include "core/state/engine.h"
#include "platform/adverts/adverts.h"

namespace roadshow {

/// The player's answer to the consent dialog: 1 accepted, 0 declined, missing while not asked.
inline constexpr std::string_view ConsentKey = "ConsentSet";

/// The game's one bridge to the advertising network. It keeps a banner, an interstitial and a rewarded advert
/// loaded, and lives through all scenes.
class MobAdsNetwork final : public Component {
public:
    static Ref<MobAdsNetwork> instance();

    std::string BannerID;
    std::string RewardedVideoId;
    List<std::string> InterstitialIds;  ///< Used in turn.
    std::string PackageName;            ///< The game's name in the store.
    bool bannerUsed = true;
    bool intersitialUsed = true;
    bool rewardedAdUsed = true;

    void InitializeAds();
    void showBanner();
    void HideBanner();
    void ShowInterstitial();  ///< Only if one is loaded.
    /// Calls one of the two, or neither if the player closes the advert before it has earned the reward.
    void ShowRewardedAd(std::function<void()> success, std::function<void()> fail);
    void RateUs();

    const Operations& operations() const override;

private:
    using Handler = void (MobAdsNetwork::*)(platform::adverts::Event);

    void onCreate() override;
    void onStart() override;
    void onInitialised();

    static platform::adverts::Request CreateAdRequest();
    platform::adverts::AdvertRef loadAdvert(platform::adverts::Format format, const std::string& unit,
                                            Handler handler);
    void loadBanner();
    void LoadInterstitial(int index);
    void LoadInterstitial();  ///< The next in turn.
    void CreateAndLoadRewardedAd();
    void RemoveRewardedEvents();
    void OnSuccess();

    void onBannerEvent(platform::adverts::Event event);
    void onInterstitialEvent(platform::adverts::Event event);
    void onRewardedEvent(platform::adverts::Event event);
    Routine retry(RetryWait* wait, std::function<void()> load);

    bool initialized = false;
    int interstitialCounter = -1;
    std::function<void()> successAction;
    std::function<void()> failAction;
    platform::adverts::AdvertRef banner_, interstitial_, rewarded_;
    RetryWait bannerWait_, interstitialWait_, rewardedWait_;
};

}  // namespace roadshow
