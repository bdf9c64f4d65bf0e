#pragma once

#include <array>

#include "core/state/game_manager.h"

namespace roadshow {

/// One of the four kinds of car that hunt the player in an arena.
struct EnemyKind {
    const char* tag;
    const char* wreck;            ///< The stored template that takes its place.
    bool GameManager::*killFlag;  ///< While it is set, no other car of the kind can be killed.
    float crashedWreckLife;       ///< Seconds for which its wreck lies after a crash of its own.
};

inline constexpr std::array<EnemyKind, 4> EnemyKinds{{
    {"Enemy", "car1", &GameManager::enemy1, 10},
    {"Enemy1", "car2", &GameManager::enemy2, 10},
    {"Enemy2", "car3", &GameManager::enemy3, 5},
    {"Enemy3", "car4", &GameManager::enemy4, 5},
}};

/// Null for anything but an enemy car.
inline const EnemyKind* enemyKindOf(Object object) {
    for (const EnemyKind& kind : EnemyKinds)
        if (object.hasTag(kind.tag)) return &kind;
    return nullptr;
}

}  // namespace roadshow
