#include "scenes/catalogue.h"

#include <stdexcept>

#include "core/state/game_manager.h"
#include "scenes/screens.h"

namespace roadshow {

namespace {

constexpr int NoMenuLeadsHere = -1;

struct ScreenRow {
    ScreenEntry entry;
    void (*build)();
    int index = NoMenuLeadsHere;
};

constexpr ScreenRow Screens[] = {
    {{"menu", "The main menu"}, buildMainMenu, MainMenuScene},
    {{"ranking", "The board of the eight best racers"}, buildRanking},
    {{"lights", "A lamp, falling blocks and their shadows"}, buildLights},
    {{"adverts", "The advert test panel"}, buildAdvertsScreen},
};

/// The screens that no menu leads to follow the gameplay scene, in the order of the table.
int sceneIndexOf(const ScreenRow& screen) {
    return screen.index != NoMenuLeadsHere ? screen.index
                                           : GameplayScene + 1 + static_cast<int>(&screen - Screens);
}

}  // namespace

void defineScenes() {
    for (const ScreenRow& screen : Screens) scene::define(sceneIndexOf(screen), {screen.build});
}

std::vector<ScreenEntry> allScreens() {
    std::vector<ScreenEntry> entries;
    for (const ScreenRow& screen : Screens) entries.push_back(screen.entry);
    return entries;
}

std::vector<LevelEntry> allLevels() {
    return {};
}

void startScreen(std::string_view name) {
    for (const ScreenRow& screen : Screens)
        if (screen.entry.name == name) return scene::load(sceneIndexOf(screen));
    throw std::invalid_argument(formatted("There is no screen \"{}\"; --list shows them all.", name));
}

void startLevel(int mode, int level, int) {
    throw std::invalid_argument(formatted("Mode {} has no level {}; --list shows them all.", mode, level));
}

}  // namespace roadshow
