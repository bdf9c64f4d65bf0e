#pragma once

#include "core/state/engine.h"

namespace roadshow {

/// The moments of the game's flow at which adverts come or go.
enum class adLocation : std::int32_t {
    MainMenu,
    ModeSelection,
    LevelSelection,
    Store,
    Loading,
    Pause,
    Resume,
    GamePlay,
    LevelComplete,
    LevelFail,
    Restart,
    RewardedVideo,
};

/// Decides which adverts each moment of the game shows. One lives through all scenes.
class AdsManager final : public Component {
public:
    /// Empty when the run did not pass through a scene that holds one; callers then do without adverts.
    static Ref<AdsManager> instance();

    void showAd(adLocation moment);

    void MainMenuAds();
    void Mode_Ls_Ads();  ///< Mode and level selection.
    void LevelCompleteAds();
    void LevelFailAds();
    void PauseAds();
    void GamePlayAds();
    void ResumeAds();
    void LoadingAds();

    // Nothing in the game is paid for by a rewarded advert, so its outcomes change nothing.
    void ShowRewardedAd();
    void RewardSuccessfull() {}
    void RewardFailed() {}
    void Claim() {}

    const Operations& operations() const override;

private:
    void onCreate() override;
    void onStart() override;
    Routine WaitLoadingAds();

    bool IsOnce = false;  ///< This pause has had its adverts.
};

}  // namespace roadshow
