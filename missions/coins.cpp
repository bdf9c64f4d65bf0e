#include "missions/coins.h"

#include "core/state/wallet.h"
#include "platform/audio/audio.h"

namespace roadshow {

namespace {
constexpr int CoinValue = 10;
}

void addpoint::onTrigger(const Contact& contact) {
    if (contact.other.hasTag("point")) wallet::earn(CoinValue);
}

void Coin::onTrigger(const Contact& contact) {
    if (!contact.other.has<addpoint>()) return;
    auto& chime = self().get<AudioSource>();
    chime.playOnce(chime.sound);
    // Hidden only after this step's contacts, so that the vehicle hears of the coin too.
    after(0, [this] { self().hide(); });
}

}  // namespace roadshow
