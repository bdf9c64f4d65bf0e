// What the carousel, the strip, the pages and the map have in common.
#pragma once

#include "core/state/save_keys.h"

namespace roadshow {

/// Level 1 has no padlock, so a list of padlocks begins with level 2.
inline constexpr int FirstLockedLevel = 2;

/// Takes the padlocks off the open levels, up to the last one given.
inline void hideOpenPadlocks(const Objects& padlocks, int lastLevel) {
    for (int level = FirstLockedLevel; level <= lastLevel; ++level)
        if (!levelLocked(level)) padlocks[level - FirstLockedLevel].hide();
}

/// Hands a level to the mode screen, which loads in the background.
inline void goOnWithLevel(int level) {
    game().i_CurrentLevel = level;
    scene::loadInBackground(ModeScene);
}

}  // namespace roadshow
