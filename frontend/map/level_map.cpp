/*
 * Opens level buttons on a map along which a boat travels. Where the current level has a stop, the
 * buttons wait until reach halts the boat there; otherwise onStart enables those of the unlocked
 * levels straight away. The names in the operations table tie stops to levels, and stopOf gives a
 * level's name.
 */
#include "frontend/map/level_map.h"

#include "core/controls/sprite_button.h"
#include "frontend/modes/level_screens.h"
#include "platform/navigation/path_mover.h"
#include "platform/tween/tween.h"

namespace roadshow {

std::string boatmove::stopOf(int level) {
    // The table is static, so it outlives the temporary boatmove, and the name is copied into the
    // result.
    return std::string{boatmove{}.operations().at(slotOf(level)).name};
}

/// In the order of the levels. The later names do not count true.
const Operations& boatmove::operations() const {
    // stopOf looks names up by position, so entries must stay in level order. Level 7 answers to
    // "eight" and level 12 to "fiveteen"; correcting a name would break whatever calls it.
    static const Operations table{{"second", &boatmove::stopAt<2>},   {"third", &boatmove::stopAt<3>},
                                  {"four", &boatmove::stopAt<4>},     {"five", &boatmove::stopAt<5>},
                                  {"six", &boatmove::stopAt<6>},      {"eight", &boatmove::stopAt<7>},
                                  {"nine", &boatmove::stopAt<8>},     {"ten", &boatmove::stopAt<9>},
                                  {"elaven", &boatmove::stopAt<10>},  {"thirteen", &boatmove::stopAt<11>},
                                  {"fiveteen", &boatmove::stopAt<12>}};
    return table;
}

/// A player whose level has no stop would wait for ever, so the open levels respond at once.
void boatmove::onStart() {
    if (game().i_CurrentLevel >= FirstLockedLevel && game().i_CurrentLevel <= LevelCount) return;
    hideOpenPadlocks(locked, LevelCount);
    for (int level = 1; level <= LevelCount; ++level)
        if (!levelLocked(level)) enableButton(level);
}

void boatmove::reach(int level) {
    // Stops of other levels are passed by, so the boat halts only at the player's current one.
    if (game().i_CurrentLevel != level) return;
    platform::logDebug("The boat halts at level {}", level);
    boat.get<PathMover>().pause();
    hideOpenPadlocks(locked, level);
    // Of the buttons dealt with here, only the level just reached gets the swelling effect.
    levels[slotOf(level)].get<ScaleBtnEffect>().setEnabled(true);
    // Counts down to 1, so halting at level 4 enables 4, 3, 2 and 1 for replay.
    for (int passed = level; passed >= 1; --passed) enableButton(passed);
}

void boatmove::enableButton(int level) {
    levels[slotOf(level)].get<SpriteButton>().setEnabled(true);
}

void ScaleBtnEffect::onStart() {
    constexpr float Swollen = 1.05f;
    // Loops between the starting size and 1.05, taking 1.5 seconds each way.
    tween::scale(self(), {.x = Swollen,
                          .y = Swollen,
                          .z = Swollen,
                          .time = 1.5f,
                          .ease = Ease::InOutCubic,
                          .loop = Loop::BackAndForth});
}

}  // namespace roadshow
