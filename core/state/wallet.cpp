/*
 * Reads the purse from the preference store and writes it back on each change, so no second copy
 * of the balance is kept here.
 */
#include "core/state/wallet.h"

#include <algorithm>
#include <limits>

#include "platform/preferences/preferences.h"
#include "platform/runtime/log.h"

namespace roadshow::wallet {

int balance() {
    return platform::prefs::integer(Key);
}

void earn(int coins) {
    // The balance is capped before the addition, so that the sum cannot overflow: with a 32-bit
    // int, earning 100 caps it at 2147483547 and ends at 2147483647 at most.
    platform::prefs::setInteger(Key, std::min(balance(), std::numeric_limits<int>::max() - coins) + coins);
}

void mendSaved() {
    if (balance() >= 0) return;
    platform::logWarning("The saved purse holds {} coins, which no play leaves; it is emptied.", balance());
    platform::prefs::setInteger(Key, 0);
}

bool spend(int price) {
    if (balance() < price) return false;
    platform::prefs::setInteger(Key, balance() - price);
    return true;
}

}  // namespace roadshow::wallet
