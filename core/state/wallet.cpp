#include "core/state/wallet.h"

#include <algorithm>
#include <limits>

#include "platform/preferences/preferences.h"

namespace roadshow::wallet {

int balance() {
    return platform::prefs::integer(Key);
}

void earn(int coins) {
    platform::prefs::setInteger(Key, std::min(balance(), std::numeric_limits<int>::max() - coins) + coins);
}

bool spend(int price) {
    if (balance() < price) return false;
    platform::prefs::setInteger(Key, balance() - price);
    return true;
}

}  // namespace roadshow::wallet
