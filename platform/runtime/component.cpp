/*
 * Turns a component's flags into the callbacks it gets, and passes delays, routines and removal on
 * to the current world's scheduler and tree. Whether it is created, enabled, not removed and on an
 * active object folds into one running state, and a change of that state is what calls onEnable or
 * onDisable. The throw helpers build the messages for failed look-ups elsewhere.
 */
#include <cxxabi.h>

#include "platform/runtime/world_state.h"

namespace platform {

namespace {

/// A class's name without its namespaces.
std::string plainName(const std::type_info& type) {
    // The demangler allocates with malloc, hence std::free as the deleter. It gives null on
    // failure, and then the raw type name is used.
    const std::unique_ptr<char, void (*)(void*)> full{
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free};
    const std::string_view name = full ? full.get() : type.name();
    // Without a colon, rfind gives npos, and npos + 1 wraps to 0, so the whole name stays. In
    // "game::Door" the last colon is at 5, so the name starts at 6: "Door".
    return std::string{name.substr(name.rfind(':') + 1)};
}

}  // namespace

void throwMissingItem(long index, std::size_t size) {
    throw Missing(formatted("no item {} in a list of {}", index, size));
}

void throwMissingReference(const std::type_info& type) {
    throw Missing(formatted("an empty or dead reference to a {}", plainName(type)));
}

void Object::throwMissingComponent(const std::type_info& type) const {
    throw Missing(formatted("no {} on \"{}\"", plainName(type), name()));
}

void Message::send() const {
    if (name.empty() || !target) return;
    if (!target.send(name, argument)) logDebug("nothing on \"{}\" answers \"{}\"", target.name(), name);
}

void guarded(Component& component, const std::function<void()>& call) {
    worldState().scheduler.guard(component, call);
}

std::string Component::className() const {
    return plainName(typeid(*this));
}

void Component::setEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) != enabled) updateRunning();
}

void Component::updateRunning() {
    const bool running = created_ && enabled_ && !removed_ && self_.active();
    // The new state is stored before the callback runs, so a callback that calls setEnabled
    // compares against it and no change is reported twice.
    if (std::exchange(running_, running) == running) return;
    Scheduler& scheduler = worldState().scheduler;
    // A component switched off and on again while still waiting for its start is not queued a
    // second time.
    if (running && !started_ && !std::exchange(awaitsStart_, true)) scheduler.awaitStart(*this);
    scheduler.guard(*this, [&] { running ? onEnable() : onDisable(); });
}

void Component::remove() {
    worldState().tree.requestRemoval(*this);
}

const Operations& Component::operations() const {
    static const Operations none;
    return none;
}

void Component::after(float delay, std::function<void()> call) {
    worldState().scheduler.delay(*this, delay, std::move(call));
}

void Component::cancelDelayedCalls() {
    worldState().scheduler.cancelDelayed(*this);
}

void Component::runRoutine(Routine routine) {
    if (!self_.active()) return;
    // Set before begin, which runs the routine up to its first wait, so that a stopRoutines called
    // in that stretch still reaches the scheduler.
    hasRoutines_ = true;
    worldState().scheduler.begin(*this, std::move(routine));
}

void Component::stopRoutines() {
    if (std::exchange(hasRoutines_, false)) worldState().scheduler.endRoutines(*this);
}

void Component::watchMoves() {
    auto& watchers = worldState().tree.lookUp(self_)->moveWatchers;
    if (std::ranges::count(watchers, this) == 0) watchers.push_back(this);
}

}  // namespace platform
