#pragma once

#include "ads/persistent.h"

namespace roadshow {

/// Keeps the tune on its object playing from one scene to the next.
class BgSoundController final : public Component {
    void onCreate() override { persistAlone(*this); }
};

}  // namespace roadshow
