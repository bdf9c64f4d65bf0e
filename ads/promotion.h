#pragma once

#include "ads/promotion_record.h"
#include "ads/retry_wait.h"

namespace roadshow {

/// Fetches the list of other games to promote, once a run, and owns the panel that shows them. As it lives
/// through all scenes, it is also what takes the back key to the main menu.
class ServerIconAD final : public Component {
public:
    static Ref<ServerIconAD> serverAdInstance();

    std::string fetchURL;  ///< Empty for no promotion.
    Object AdsPanel;
    Objects iconsPlacements;  ///< The icon buttons, in order.
    Object moreGamesButton;

    List<IconAd> fetchedAds;  ///< Those whose icons have arrived, one for each place at most.
    bool adsFetched = false;  ///< No more icons will arrive.
    RetryWait waitTime;       ///< The icon buttons also look for their pictures at this interval.

    void MoreGamesClicked();
    void CancelMoreGames();
    void ShowAdsPanel();
    void HideAdsPanel();
    void SwitchScene();

    /// Shows a record's icon on an object with a plain `Sprite`, and fits its touch area to the picture.
    void ShowAdIcon(int index, Object target);
    /// Fetches a record's icon and keeps a copy of it in the data folder.
    Routine GetTexture(int index);
    /// Fetches the server's one fixed picture, only to report if that fails.
    Routine SaveTexture();

    const Operations& operations() const override;

private:
    void onCreate() override;
    void onFrame() override;

    Routine GetRequest(std::string address);
    Routine GetTextureForAds(int index);
    Routine FetchIcons(List<IconAd> candidates);
    Routine LoadTexture();
    void takeList(const std::string& body);

    double lastEscape = 0;  ///< Real time of the last back key that counted.
};

}  // namespace roadshow
