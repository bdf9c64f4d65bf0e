/*
 * Keeps locks in the preference store as 0 and 1, where 1 means locked for levels, jet skis and
 * the second world alike. Nothing is cached here: each check reads the store again. First-run
 * setup has to come before the checks, because a key never written reads as unlocked.
 */
#include "core/state/save_keys.h"

#include "platform/preferences/preferences.h"

namespace roadshow {

bool storedFlag(std::string_view key, bool fallback) {
    return prefs::integer(key, fallback ? 1 : 0) == 1;
}
void storeFlag(std::string_view key, bool value) {
    prefs::setInteger(key, value ? 1 : 0);
}

std::string AppConstants::CHECK_LEVEL_LOCKED(int level) {
    return formatted("LEVEL_{}_LOCKED", level);
}

bool levelLocked(int level) {
    return storedFlag(AppConstants::CHECK_LEVEL_LOCKED(level));
}
void unlockLevel(int level) {
    storeFlag(AppConstants::CHECK_LEVEL_LOCKED(level), false);
}

void LockInApps::onStart() {
    if (storedFlag(AppConstants::IS_FIRST_TIME)) return;
    // Without this mark, each start would lock again the levels already won. The loop then writes
    // false for level 1 and true from level 2 up.
    storeFlag(AppConstants::IS_FIRST_TIME, true);
    for (int level = 1; level <= LevelCount; ++level)
        storeFlag(AppConstants::CHECK_LEVEL_LOCKED(level), level > 1);
}

void prefs1::setFIRST() {
    // Leaves only JETSKI1 open. No mark guards this, so a later call locks again whatever was
    // unlocked.
    for (const std::string_view key : JETS) storeFlag(key, key != JETS.front());
    storeFlag(WORLD2, true);
}

bool prefs1::check_jetski_locked(int i) const {
    return storedFlag(JETS[i - 1]);
}
void prefs1::unlock_jetski(int i) {
    storeFlag(JETS[i - 1], false);
}
bool prefs1::check_world2() const {
    return storedFlag(WORLD2);
}
void prefs1::unlock_WORLD2() {
    storeFlag(WORLD2, false);
}

const Operations& prefs1::operations() const {
    static const Operations table{
        {"setFIRST", &prefs1::setFIRST},
        {"unlock_jetski", &prefs1::unlock_jetski},
        {"unlock_WORLD2", &prefs1::unlock_WORLD2},
    };
    return table;
}

}  // namespace roadshow
