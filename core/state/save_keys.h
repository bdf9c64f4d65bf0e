// What the preference store holds of the player's progress.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/state/game_manager.h"

namespace roadshow {

/// True is stored as 1; any other stored value reads as false.
bool storedFlag(std::string_view key, bool fallback = false);
void storeFlag(std::string_view key, bool value);

/// The keys of the level locks.
struct AppConstants {
    static constexpr std::string_view IS_FIRST_TIME = "first_time_lock_items";

    static std::string CHECK_LEVEL_LOCKED(int level);
};

bool levelLocked(int level);
void unlockLevel(int level);

/// A vehicle that completing a level earns: its key goes from `before` to `before` + 1.
struct VehicleReward {
    Family family;
    int level;
    int vehicle;
    std::string_view key;
    int before;
};

inline constexpr std::array<VehicleReward, 8> VehicleRewards{{
    {Bikes, 2, 1, "bikeno", 1},
    {Bikes, 4, 2, "bikeno1", 0},
    {Bikes, 6, 3, "bikeno2", 0},
    {Bikes, 7, 4, "bikeno3", 0},
    {Cars, 12, 1, "carno", 1},
    {Cars, 14, 2, "carno1", 0},
    {Cars, 16, 3, "carno2", 0},
    {Cars, 17, 4, "carno3", 0},
}};

/// Locks every level but the first, once for each installation.
class LockInApps final : public Component {
    void onStart() override;
};

/// The locks of five jet skis and a second world.
class prefs1 final : public Component {
public:
    static constexpr std::string_view WORLD2 = "WORLD22";

    void setFIRST();
    bool check_jetski_locked(int i) const;  ///< Jet skis count from 1.
    void unlock_jetski(int i);
    bool check_world2() const;
    void unlock_WORLD2();

    const Operations& operations() const override;

private:
    const List<std::string_view> JETS{"JETSKI1", "JETSKI2", "JETSKI3", "JETSKI4", "JETSKI5"};
};

}  // namespace roadshow
