#pragma once

#include "core/state/engine.h"

namespace roadshow {

/// On the player's vehicle: every trigger tagged "point" that it enters pays into the wallet.
class addpoint final : public Component {
    void onTrigger(const Contact& contact) override;
};

/// A coin on the road. It vanishes with a chime when a vehicle that collects coins takes it.
class Coin final : public Component {
    void onTrigger(const Contact& contact) override;
};

}  // namespace roadshow
