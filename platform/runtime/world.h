#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

/// One run of the simulation: its objects, clock, random numbers and services. It is the same with or without
/// a window. One world exists at a time, and the free functions of the platform act on it.
class World {
public:
    explicit World(std::uint64_t seed = 1);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// Runs a frame that stands for so much real time: a due scene load, input, physics steps, starts,
    /// per-frame calls, delayed calls, routines, tweens, after-frame calls, destruction and saving.
    void frame(float realSeconds);

    /// How many callbacks were ended by something missing, and what the first few lacked.
    int droppedCallbacks() const;
    const std::vector<std::string>& dropReports() const;
    std::size_t objectCount() const;

    struct State;

private:
    std::unique_ptr<State> state_;
};

}  // namespace platform
