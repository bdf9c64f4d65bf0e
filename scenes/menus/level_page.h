// What the screens on which a level is chosen have in common.
#pragma once

#include <functional>

#include "scenes/ui/ui_kit.h"

namespace roadshow::menus {

struct LevelPage {
    Object page;     ///< With its heading and the wallet.
    Object loading;  ///< Hidden.
};

/// Begins the scene. The mode screen that follows opens on the family that plays the level chosen.
LevelPage beginLevelPage(std::string name, std::string heading);
/// The fair, dimmed, behind a page.
void addFairBehind(Object page);
/// "BtnPlay", which gives way to a padlock while the level that it stands for is locked.
Object addPlayButton(Object page, const ui::Action& action, std::function<int()> level);
/// An empty bar on the loading overlay. Returns its fill.
Object addLoadingBar(Object loading, float width);
/// A dot for each level.
void addLevelPips(Object page, Vec2 at, int count, std::function<int()> level);

}  // namespace roadshow::menus
