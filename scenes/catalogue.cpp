/*
 * Keeps one table of the screens and derives from it their scene indices, the listing and the
 * lookup by name. defineScenes() has to run first, because the start functions only ask for a
 * scene by index. Levels are not in the table: they share the gameplay scene, which reads its
 * mode, level and vehicle from the game state, so startLevel() fills that in before it loads.
 */
#include "scenes/catalogue.h"

#include <stdexcept>

#include "core/state/save_keys.h"
#include "scenes/levels/levels.h"
#include "scenes/screens.h"

namespace roadshow {

namespace {

constexpr int NoMenuLeadsHere = -1;

struct ScreenRow {
    ScreenEntry entry;
    void (*build)(){};
    int index = NoMenuLeadsHere;
};

// The order of the rows matters: a row without a menu index gets its scene index from its place
// here.
constexpr ScreenRow Screens[] = {
    {{"menu", "The main menu"}, buildMainMenu, MainMenuScene},
    {{"vehicles", "Bike or car, and the showroom"}, buildVehicleScreen, VehicleScene},
    {{"modes", "Mode, environment and level"}, buildModeScreen, ModeScene},
    {{"garage", "Five cars, which adverts unlock"}, buildGarage},
    {{"name", "The player's name"}, buildNameScreen},
    {{"carousel", "Twelve levels, one card at a time"}, buildCarousel},
    {{"strip", "Eight levels on a rolling parade"}, buildStrip},
    {{"pages", "Twelve levels, three to a page"}, buildPages},
    {{"map", "Twelve levels as islands, and a boat"}, buildMap},
    {{"ranking", "The board of the eight best racers"}, buildRanking},
    {{"lights", "A lamp, falling blocks and their shadows"}, buildLights},
    {{"adverts", "The advert test panel"}, buildAdvertsScreen},
    {{"yard", "A seafront, and a fair where the props and effects are on show"}, buildYard},
};

/// The screens that no menu leads to follow the gameplay scene, in the order of the table.
int sceneIndexOf(const ScreenRow& screen) {
    // Subtracting addresses gives the row number, so the argument must be a row of the table
    // itself, never a copy. "garage" is row 3 and becomes GameplayScene + 4. The rows with fixed
    // indices are counted too, which leaves gaps but no clashes.
    return screen.index != NoMenuLeadsHere ? screen.index
                                           : GameplayScene + 1 + static_cast<int>(&screen - Screens);
}

/// The best vehicle of a family that a player has earned on reaching a level.
int bestVehicle(Family family, int level) {
    // Vehicle 0 needs no reward. A reward for level 5 would count from level 6 on, as its own
    // level must be finished first. Later rows overwrite earlier ones, so the rewards of a family
    // must be listed from worst to best.
    int best = 0;
    for (const VehicleReward& reward : VehicleRewards)
        if (reward.family == family && reward.level < level) best = reward.vehicle;
    return best;
}

}  // namespace

void defineScenes() {
    scene::define(GameplayScene, {buildGameplay});
    for (const ScreenRow& screen : Screens) scene::define(sceneIndexOf(screen), {screen.build});
}

std::vector<ScreenEntry> allScreens() {
    std::vector<ScreenEntry> entries;
    for (const ScreenRow& screen : Screens) entries.push_back(screen.entry);
    return entries;
}

std::vector<LevelEntry> allLevels() {
    std::vector<LevelEntry> entries;
    for (const LevelKind& kind : levelKinds())
        for (const int level : kind.levels) entries.push_back({kind.mode, level, std::string{kind.title}});
    // The kinds may list their levels in any order; the result goes by mode, then by level.
    std::ranges::sort(entries, {}, [](const LevelEntry& entry) {
        return std::pair{entry.mode, entry.level};
    });
    return entries;
}

void startScreen(std::string_view name) {
    for (const ScreenRow& screen : Screens)
        if (screen.entry.name == name) return scene::load(sceneIndexOf(screen));
    throw std::invalid_argument(formatted("There is no screen \"{}\"; --list shows them all.", name));
}

void startLevel(int mode, int level, int vehicle) {
    // Both checks come before the game state is touched, so a refused request leaves it as it was.
    if (!levelKind(mode, level))
        throw std::invalid_argument(
            formatted("Mode {} has no level {}; --list shows them all.", mode, level));
    if (vehicle >= VehiclesPerFamily)
        throw std::invalid_argument(formatted("The vehicles are numbered 0 to {}.", VehiclesPerFamily - 1));

    // Levels 11 to 24 give cars. Those up to 10 give bikes, and so do those from 25 on, where
    // familyOf() names no family.
    const Family family = familyOf(level) == Cars ? Cars : Bikes;
    game().mode = mode;
    game().i_CurrentLevel = level;
    // The vehicle number goes to this family's field only; the other family keeps its choice.
    game().PlayerSelect = family;
    (family == Cars ? game().carsno : game().bikeno) = vehicle >= 0 ? vehicle : bestVehicle(family, level);
    scene::load(GameplayScene);
}

}  // namespace roadshow
