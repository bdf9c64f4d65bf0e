// Internal to the runtime: all that a world holds.
#pragma once

#include <map>

#include "platform/runtime/log.h"
#include "platform/runtime/random.h"
#include "platform/runtime/scheduler.h"
#include "platform/runtime/service.h"
#include "platform/runtime/tree.h"
#include "platform/runtime/world.h"

namespace platform {

/// Game time on the scene's clock, which a hold stops, and on the clock of what runs through holds.
struct Clock {
    struct Lane {
        float frame = 0;
        double now = 0;
    };

    float scale = 1;
    float realFrame = 0;
    double realNow = 0;
    std::uint64_t frameCount = 0;
    double unstepped = 0;  ///< Game time that physics has yet to catch up on.
    bool stepping = false;
    bool held = false;     ///< In this frame.
    bool holding = false;  ///< From the next frame on.
    Lane scene;
    Lane free;
    bool readingFree = false;  ///< The callback that runs is of something that runs through holds.

    Lane& lane(bool free) { return free ? this->free : scene; }
};

struct SceneLoader {
    std::map<int, scene::Recipe> recipes;
    std::map<std::string, Template, std::less<>> templates;
    int current = -1;
    int loadCount = 0;
    std::optional<int> requested;
    // A background load counts its preparations, and one last frame in which the progress shows as full.
    std::size_t stepsDone = 0;
    std::size_t stepCount = 0;

    /// Advances a requested load; true if the scene was replaced.
    bool update();
    /// Reports the buttons whose messages nothing answers.
    void checkWiring();
};

struct World::State {
    Clock clock;
    Dice dice;
    Tree tree;
    Scheduler scheduler;
    SceneLoader scenes;
    std::function<void(Severity, const std::string&)> logSink;

    struct Service {
        std::size_t slot;
        std::shared_ptr<void> owner;
    };
    std::vector<Service> services;  ///< In order of creation.
    std::vector<void*> serviceBySlot;
    std::vector<System*> systems;

    /// Calls a hook of every system, those made meanwhile included.
    template <class... Parameters>
    void tellSystems(void (System::*hook)(Parameters...), Parameters... values) {
        for (std::size_t index = 0; index < systems.size(); ++index) {
            try {
                (systems[index]->*hook)(values...);
            } catch (const Missing& failure) {
                scheduler.drop(failure.what());
            }
        }
    }
};

/// Null while there is no world.
extern World::State* currentWorld;

inline World::State& worldState() {
    if (!currentWorld) throw std::logic_error("there is no world");
    return *currentWorld;
}

}  // namespace platform
