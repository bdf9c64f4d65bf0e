#include "ads/ads_manager.h"

namespace roadshow {

Ref<AdsManager> AdsManager::instance() {
    return service<Ref<AdsManager>>();
}

void AdsManager::showAd(adLocation) {}

}  // namespace roadshow
