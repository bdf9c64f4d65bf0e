/*
 * Keeps lists of components, delayed calls and routines, and calls into them through `guard`. A
 * component passes from `added` through `createAdded` to `runStarts`, which enters it in the
 * passes. Callbacks can add or cancel work while a list is being walked, so delayed calls and
 * routines are reached by index, marked when finished and erased after the loop. `forgetRemoved`
 * erases at once: it must not run inside such a walk, and must run before components are deleted.
 */
#include "platform/runtime/scheduler.h"

#include <exception>

#include "platform/runtime/log.h"
#include "platform/runtime/time.h"
#include "platform/runtime/world_state.h"

namespace platform {

namespace {
/// Frame times do not add up exactly; without this, a wait of a whole number of frames could take one more.
constexpr double Slack = 1e-5;
constexpr std::size_t MostReports = 20;
}  // namespace

void Scheduler::build(const std::function<void()>& builder) {
    // A template may be spawned inside another builder. If 3 components wait and the spawn adds 2,
    // entries 3 and 4 are created now and the first 3 stay for the outer one.
    const std::size_t first = uncreated_.size();
    // Keeps a `guard` inside the builder from creating the outer components too early.
    ++depth_;
    try {
        builder();
    } catch (...) {
        --depth_;
        throw;
    }
    --depth_;
    createAdded(first);
}

void Scheduler::added(Component& component) {
    component.id_ = ++lastId_;
    uncreated_.push_back(&component);
}

void Scheduler::createAdded(std::size_t first) {
    ++depth_;
    // By index up to the current size, since an `onCreate` may add components; they are created in
    // this same loop.
    for (std::size_t index = first; index < uncreated_.size(); ++index) {
        Component& component = *uncreated_[index];
        guard(component, [&] { component.onCreate(); });
        component.created_ = true;
        component.updateRunning();
    }
    uncreated_.resize(first);
    --depth_;
}

void Scheduler::runStarts() {
    // An `onStart` may queue others, which start in the next round, before this returns.
    while (!unstarted_.empty()) {
        std::vector<Component*> batch = std::exchange(unstarted_, {});
        std::ranges::sort(batch, {}, &Component::id);
        for (Component* component : batch) {
            component->awaitsStart_ = false;
            if (!component->running()) continue;
            component->started_ = true;
            for (auto& pass : passes_) pass.push_back(component);
            guard(*component, [&] { component->onStart(); });
        }
    }
}

void Scheduler::runPhysicsStep() {
    runPass(Component::PhysicsStep, &Component::onPhysicsStep);
}

void Scheduler::runFrame() {
    runPass(Component::Frame, &Component::onFrame);
}

void Scheduler::runAfterFrame() {
    runPass(Component::AfterFrame, &Component::onAfterFrame);
    runPass(Component::Overlay, &Component::onOverlay);
}

bool Scheduler::runsThroughHolds(const Component& component) {
    const Node* node = worldState().tree.lookUp(component.self_);
    return node && node->runsThroughHolds;
}

bool Scheduler::readFreeClock(bool free) {
    return std::exchange(worldState().clock.readingFree, free);
}

bool Scheduler::stopped(bool free) {
    return worldState().clock.held && !free;
}

double Scheduler::now(bool free) {
    return worldState().clock.lane(free).now;
}

void Scheduler::runPass(Component::Pass pass, void (Component::*callback)()) {
    std::vector<Component*>& members = passes_[pass];
    // Drawing goes on in a hold.
    const bool held = worldState().clock.held && pass != Component::Overlay;
    std::size_t kept = 0;
    for (Component* component : members) {
        const bool runs = component->running() && !(held && !runsThroughHolds(*component));
        if (runs) guard(*component, [&] { (component->*callback)(); });
        // Compacts in place, as `kept` never overtakes the reading position. A component that is
        // not running stays listed, since it may run again.
        if (component->passes_ & (1 << pass)) members[kept++] = component;
    }
    members.resize(kept);
}

void Scheduler::delay(Component& owner, float delay, std::function<void()> call) {
    const bool free = runsThroughHolds(owner);
    delayed_.push_back({&owner, free, now(free) + delay, std::move(call)});
}

void Scheduler::cancelDelayed(const Component& owner) {
    for (Delayed& delayed : delayed_)
        if (delayed.owner == &owner) delayed.owner = nullptr;
}

void Scheduler::runDelayed() {
    // How late each is, since the two clocks differ by the time that the scene has been held.
    const auto lateness = [&](std::size_t index) { return now(delayed_[index].free) - delayed_[index].due; };
    // Calls that these calls add wait for the next run, even with a delay of 0.
    std::vector<std::size_t> due;
    for (std::size_t index = 0; index < delayed_.size(); ++index)
        if (!stopped(delayed_[index].free) && lateness(index) >= -Slack) due.push_back(index);
    // Most overdue first. With the scene clock at 10 and the free one at 14, calls due at 9.9 and
    // 13.7 are 0.1 and 0.3 late, so the second runs first.
    std::ranges::stable_sort(due, std::greater{}, lateness);

    for (const std::size_t index : due) {
        // Moved out, since a call that adds another may reallocate `delayed_` while it runs.
        const std::function<void()> call = std::move(delayed_[index].call);
        if (Component* owner = std::exchange(delayed_[index].owner, nullptr)) guard(*owner, call);
    }
    std::erase_if(delayed_, [](const Delayed& delayed) { return !delayed.owner; });
}

void Scheduler::begin(Component& owner, Routine routine) {
    // On the heap, so that the promise's pointer to `position` holds when `routines_` grows.
    Running& running =
        *routines_.emplace_back(new Running{&owner, runsThroughHolds(owner), std::move(routine)});
    running.position.innermost = running.routine.handle_;
    running.routine.handle_.promise().position = &running.position;
    resume(running);
}

void Scheduler::endRoutines(const Component& owner) {
    // Marked, not erased: the routine may be the one that is running, and its frame must outlive
    // the call.
    for (const auto& running : routines_)
        if (running->owner == &owner) running->ended = true;
}

void Scheduler::resumeRoutines() {
    for (std::size_t index = 0; index < routines_.size(); ++index) {
        Running& running = *routines_[index];
        const bool realTime = running.position.wait.realTime;
        if (stopped(running.free)) {
            // Real time does not count toward a wait either while it is held.
            if (realTime) running.due += time::realFrame();
            continue;
        }
        const double now = realTime ? time::realNow() : Scheduler::now(running.free);
        // `lastFrame` holds back a routine begun or resumed this frame, as `nextFrame()` leaves
        // `due` at the present.
        if (!running.ended && running.lastFrame != time::frameCount() && running.due <= now + Slack)
            resume(running);
    }
    std::erase_if(routines_, [](const auto& running) { return running->ended; });
}

void Scheduler::resume(Running& running) {
    guard(*running.owner, [&] {
        // Returns when a routine of the chain waits or the outermost ends; an inner one that ends
        // goes straight on in its caller.
        running.position.innermost.resume();
        const auto outermost = running.routine.handle_;
        if (outermost.done()) running.ended = true;
        // The promise has kept the exception; rethrown here, it reaches `guard`.
        if (outermost.promise().failure) std::rethrow_exception(outermost.promise().failure);
    });
    const Wait& wait = running.position.wait;
    // Counted from now, not from the old `due`: a 2 second wait begun at 5.01 ends at 7.01.
    running.due = (wait.realTime ? time::realNow() : now(running.free)) + wait.duration;
    running.lastFrame = time::frameCount();
}

void Scheduler::forgetRemoved() {
    const auto removed = [](const Component* component) { return !component || component->removed_; };
    std::erase_if(uncreated_, removed);
    std::erase_if(unstarted_, removed);
    for (auto& pass : passes_) std::erase_if(pass, removed);
    std::erase_if(delayed_, [&](const Delayed& delayed) { return removed(delayed.owner); });
    std::erase_if(routines_, [&](const auto& running) { return removed(running->owner); });
}

// Call this only while an exception is being handled, since the bare `throw` needs one. A `Fault`
// passes unchanged, so the innermost component stays named; what does not derive from
// `std::exception` passes unwrapped.
void Scheduler::fail(const Component& component) {
    try {
        throw;
    } catch (const Fault&) {
        throw;
    } catch (const std::exception& failure) {
        std::throw_with_nested(Fault(
            formatted("{} on \"{}\": {}", component.className(), component.self().name(), failure.what())));
    }
}

void Scheduler::drop(const Component& component, std::string_view reason) {
    drop(formatted("{} on \"{}\": {}", component.className(), component.self().name(), reason));
}

void Scheduler::drop(std::string report) {
    ++dropped_;
    // A per-frame callback fails the same way every frame; once in the log is enough.
    if (reports_.size() == MostReports || std::ranges::count(reports_, report) > 0) return;
    logError("dropped callback: {}", report);
    reports_.push_back(std::move(report));
}

}  // namespace platform
