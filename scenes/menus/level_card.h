#pragma once

#include "scenes/ui/ui_kit.h"

namespace roadshow::menus {

/// How a mode is presented.
struct ModeLook {
    const char* name{};
    const char* theme{};
    const char* contents{};
    Color color;
    ui::Icon icon{};
};

const ModeLook& lookOf(int mode);

struct LevelCard {
    Object card;     ///< Named "LevelCard" and the number. Scale it for another size.
    Object padlock;  ///< Says how the level is opened, and takes the card's touches while it is shown.
};

inline constexpr Vec2 LevelCardSize{2.3f, 2.75f};

/// A button with a level's number, what it is in whichever mode is chosen, and the vehicle that it earns.
LevelCard addLevelCard(Object parent, int level, Vec2 at, const ui::Action& action);

}  // namespace roadshow::menus
