#pragma once

#include "core/state/engine.h"
#include "platform/ui/text.h"

namespace roadshow {

/// A panel for trying each kind of advert by hand, with a tally of how the rewarded ones ended.
class AdsCallingScript final : public Component {
public:
    Ref<Text> successCount;
    Ref<Text> failCOunt;

    void InitializeAds();
    void ShowIntersitial();
    void ShowBanner();
    void HideBanner();
    void ShowRewardedAd();
    void RewardSuccessfull();
    void RewardFailed();

    const Operations& operations() const override;

private:
    int success = 0;
    int fails = 0;
};

}  // namespace roadshow
