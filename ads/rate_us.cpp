#include "ads/rate_us.h"

namespace roadshow {

Ref<RateUs> RateUs::instance() {
    return service<Ref<RateUs>>();
}

void RateUs::RateUsCounter() {}

}  // namespace roadshow
