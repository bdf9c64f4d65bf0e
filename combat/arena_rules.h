// How an arena is kept full of enemies, and how it is won and lost.
#pragma once

#include <array>
#include <optional>

#include "combat/enemy_kinds.h"

namespace roadshow {

inline constexpr int LastArenaLevel = 24;

/// Arena levels grow harder in rounds of eight: a level's place in its round, from 1.
constexpr int arenaRank(int level) {
    return (level - 1) % 8 + 1;
}

/// The kills that win a level.
constexpr std::optional<int> killTarget(int level) {
    if (level < 1 || level > LastArenaLevel) return std::nullopt;
    return arenaRank(level) + 1;
}

/// On "GamePlay": sends in a new enemy car a while after each is lost.
class addenemy final : public Component {
public:
    static constexpr int FullCount = 4;
    /// Slots of `position`.
    enum Gate { FirstKindGate, OtherKindsGate };

    Objects position;
    List<Template> projet;         ///< One for each of `EnemyKinds`.
    Object pro, pro1, pro2, pro3;  ///< The latest car of each kind.

    void addobj();  ///< Sends in a car of any kind.

private:
    void onFrame() override;

    int no = 0;  ///< The kind drawn last.
};

/// On the player's car in an arena: wins the level at its kill target, and loses it with the last of the
/// health.
class playerwin final : public Component {
public:
    /// Slots of `controls`, after the four driving buttons.
    enum Control { Wheel = 4, Weapons, Tools, Pickups, Score };
    /// The stored wrecks of the player's car, by `carsno`.
    static constexpr std::array Wrecks{"Player1", "Player2", "Player3", "Player4"};

    Objects controls;

    void controlsoff();   ///< The level is won.
    void controlsover();  ///< The level is lost.
    void wait();
    void wait1();

    // Each lets cars of one kind be killed again.
    void wait5() { clearKillFlag(0); }
    void wait2() { clearKillFlag(1); }
    void wait3() { clearKillFlag(2); }
    void wait4() { clearKillFlag(3); }

private:
    void onFrame() override;
    void rearmOneKillFlag();
    void clearKillFlag(std::size_t kind);
    void becomeWreck();
    void endPlay();

    bool check = false;                               ///< The level is decided.
    std::array<bool, EnemyKinds.size()> rearming_{};  ///< The kill flag is about to be cleared.
};

/// On "GamePlay": the level controller can switch it on, but it has no behaviour.
class resetenemy final : public Component {
public:
    bool reset = false;

private:
    void onStart() override { reset = false; }
};

}  // namespace roadshow
