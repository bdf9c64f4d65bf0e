// Every scene of the game, and the ways to start in one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace roadshow {

/// Tells the current world how to build each scene. Call it once, before anything is started.
void defineScenes();

struct ScreenEntry {
    std::string_view name;
    std::string_view description;
};

struct LevelEntry {
    int mode;
    int level;
    std::string title;
};

std::vector<ScreenEntry> allScreens();
std::vector<LevelEntry> allLevels();

/// Each loads its scene at the next frame, or throws `std::invalid_argument` with a line fit for the player.
void startScreen(std::string_view name);
/// As if chosen in the menus. A negative `vehicle` takes the best that a player has earned by that level.
void startLevel(int mode, int level, int vehicle = -1);

}  // namespace roadshow
