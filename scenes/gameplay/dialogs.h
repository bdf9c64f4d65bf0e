#pragma once

#include "core/state/engine.h"
#include "platform/ui/text.h"

namespace roadshow {

/// The pieces of the briefing, the pause dialog and the five end panels that a level has a say in.
struct Dialogs {
    Object briefing;
    Ref<Text> objective;  ///< On the briefing.
    Ref<Text> keys;       ///< On the briefing.
    Ref<Text> reminder;   ///< On the pause dialog.
    Ref<Text> failReason;
    Object withContinue;  ///< The game-over panel's buttons: one of these two rows is shown.
    Object withoutContinue;
    Object carUnlocked, bikeUnlocked;
    Object noConnection;
};

/// The size of every dialog, in the overlay's units, without the ribbon over its top edge.
inline constexpr Vec2 DialogSize{8.6f, 5.6f};
/// How far an end panel in the middle of the screen reaches out to either side with its shadow, and down.
inline constexpr float EndDialogHalfWidth = DialogSize.x / 2 + 0.15f,
                       EndDialogFoot = -DialogSize.y / 2 - 0.15f;

/// The overlay's level just above the end panels and their dimming, for a line that is to be read over them.
inline constexpr float AboveEndDialogs = 4.5f;

/// Each dialog that slides in has one child, "Content", which is hidden while it waits off the screen.
Dialogs buildDialogs(Object overlay, Object gamePlay, const std::string& levelTitle);

}  // namespace roadshow
