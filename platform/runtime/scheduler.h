// Internal to the runtime: who is called when.
#pragma once

#include <array>

#include "platform/runtime/component.h"

namespace platform {

/// Runs the components' life cycle, per-frame passes, delayed calls and routines. A callback that meets
/// something `Missing` is dropped; any other failure is a `Fault` that is passed on and ends the run.
class Scheduler {
public:
    /// Runs a component's callback, on its clock. When the outermost one returns, the components that it
    /// added are created.
    void guard(Component& component, const auto& call) {
        const bool outerReadsFree = readFreeClock(runsThroughHolds(component));
        ++depth_;
        try {
            call();
        } catch (const Missing& failure) {
            drop(component, failure.what());
        } catch (...) {
            --depth_;
            fail(component);
        }
        readFreeClock(outerReadsFree);
        if (--depth_ == 0 && !uncreated_.empty()) createAdded();
    }

    /// Passes on the failure being handled as a `Fault` that names the component, unless an inner callback
    /// did.
    [[noreturn]] static void fail(const Component& component);

    /// Runs a scene or template builder, and then creates the components that it added.
    void build(const std::function<void()>& builder);

    void added(Component& component);
    void createAdded(std::size_t first = 0);
    void awaitStart(Component& component) { unstarted_.push_back(&component); }
    void runStarts();

    void runPhysicsStep();
    void runFrame();
    void runAfterFrame();

    void delay(Component& owner, float delay, std::function<void()> call);
    void cancelDelayed(const Component& owner);
    void runDelayed();

    void begin(Component& owner, Routine routine);
    void endRoutines(const Component& owner);
    void resumeRoutines();

    /// Lets go of every component that is marked as removed; they are about to be deleted.
    void forgetRemoved();

    void drop(const Component& component, std::string_view reason);
    void drop(std::string report);
    int dropped() const { return dropped_; }
    const std::vector<std::string>& reports() const { return reports_; }

private:
    struct Delayed {
        Component* owner;  ///< Null once run or cancelled.
        bool free;         ///< It runs through holds, and `due` is on that clock.
        double due;
        std::function<void()> call;
    };

    struct Running {
        Component* owner;
        bool free;
        Routine routine;
        Routine::Position position;
        double due = 0;
        std::uint64_t lastFrame = 0;
        bool ended = false;  ///< It is only deleted later, since it may be ending itself.
    };

    static bool runsThroughHolds(const Component& component);
    /// Makes time read the one clock or the other; returns which it read.
    static bool readFreeClock(bool free);
    /// Whether a hold stops what does or does not run through holds.
    static bool stopped(bool free);
    static double now(bool free);

    void runPass(Component::Pass pass, void (Component::*callback)());
    void resume(Running& running);

    int depth_ = 0;
    std::uint32_t lastId_ = 0;
    std::vector<Component*> uncreated_;
    std::vector<Component*> unstarted_;
    std::array<std::vector<Component*>, Component::PassCount> passes_;
    std::vector<Delayed> delayed_;
    std::vector<std::unique_ptr<Running>> routines_;
    int dropped_ = 0;
    std::vector<std::string> reports_;
};

}  // namespace platform
