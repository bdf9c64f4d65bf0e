// What scenes add, a line each, to take part in adverts, promotion, consent and rating.
#pragma once

#include "core/state/engine.h"

namespace roadshow {

// Screens keep their buttons out of the places where adverts appear unasked.
inline constexpr Vec2 BannerRoom{4.5f, 0.55f};    ///< At the top centre.
inline constexpr Vec2 InterstitialRoom{5, 0.7f};  ///< At the bottom centre.
inline constexpr Vec2 PromotionRoom{1.8f, 6};     ///< At the middle of the main menu's left edge.

/// Adds what lives through all scenes, unless it is there already: adverts, promotion, the back key's way to
/// the main menu, and the tune.
void addServices();

/// The first run's consent dialog and privacy panel, on layers 5 to 7 of the main menu's overlay. The object
/// returned answers "OnPressPrivacy", which opens the privacy panel again.
Object addConsentPanels(Object overlay);

/// The popup that asks for a rating, on layer 6 of the gameplay scene's overlay.
void addRatePopup(Object overlay);

}  // namespace roadshow
