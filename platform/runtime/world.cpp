/*
 * Runs a world frame by frame and answers the free functions that ask for its services and its
 * time. A frame first advances the clocks, then hands control in a fixed order to the scene
 * loader, the scheduler, the systems and the object tree, which all share one `State`. The
 * constructor publishes that state through `currentWorld`, and the time and service functions
 * reach it there, so they throw when no world exists.
 */
#include "platform/runtime/time.h"
#include "platform/runtime/world_state.h"

namespace platform {

World::State* currentWorld = nullptr;

namespace {

void runPhysics(World::State& state) {
    Clock& clock = state.clock;
    clock.unstepped += clock.scene.frame;
    state.tellSystems(&System::onBeforeSteps);
    // While this is set, `time::frame()` answers with the fixed step instead of the frame's
    // length.
    clock.stepping = true;
    // The tolerance counts a remainder that rounding left just short of a step as a whole one. If
    // a step were 0.02 and 0.05 were waiting, two steps would run and `onAfterSteps` would get
    // 0.01 / 0.02 = 0.5.
    for (; clock.unstepped >= time::Step - 1e-6; clock.unstepped -= time::Step) {
        state.scheduler.runPhysicsStep();
        state.tellSystems(&System::onStep);
    }
    clock.stepping = false;
    state.tellSystems(&System::onAfterSteps, clamp01(static_cast<float>(clock.unstepped / time::Step)));
}

}  // namespace

World::World(std::uint64_t seed) : state_(std::make_unique<State>()) {
    // Throwing before the assignment below leaves the existing world's pointer untouched.
    if (currentWorld) throw std::logic_error("a world exists already");
    state_->dice = Dice{seed};
    currentWorld = state_.get();
}

World::~World() {
    // Objects go first, while the systems and services that their teardown may call still exist.
    state_->tree.destroyNow(topObjects());
    state_->scenes = {};
    state_->systems.clear();
    // Last made, first destroyed. The slot is cleared only after the reset, so a service can still
    // be found during its own destructor, and one made meanwhile is taken by the next pass.
    while (!state_->services.empty()) {
        State::Service last = std::move(state_->services.back());
        state_->services.pop_back();
        last.owner.reset();
        state_->serviceBySlot[last.slot] = nullptr;
    }
    currentWorld = nullptr;
}

void World::frame(float realSeconds) {
    State& state = *state_;
    Clock& clock = state.clock;
    clock.realFrame = std::clamp(realSeconds, 0.0f, time::LongestFrame);
    clock.realNow += clock.realFrame;
    ++clock.frameCount;
    // Latched once a frame, so that a `setHeld` halfway through cannot split the frame.
    clock.held = clock.holding;
    clock.free.frame = clock.realFrame * clock.scale;
    clock.free.now += clock.free.frame;
    clock.scene.frame = clock.held ? 0 : clock.free.frame;
    clock.scene.now += clock.scene.frame;

    const bool newScene = state.scenes.update();
    state.scheduler.createAdded();
    state.tellSystems(&System::onInput);
    // Nothing in a new scene moves or touches before its components have started.
    if (!newScene && !clock.held) runPhysics(state);
    state.scheduler.runStarts();
    if (newScene) state.scenes.checkWiring();
    state.scheduler.runFrame();
    state.scheduler.runDelayed();
    state.scheduler.resumeRoutines();
    state.tellSystems(&System::onAnimate);
    state.scheduler.runAfterFrame();
    state.tree.sweep(clock.scene.now, clock.free.now);
    state.tellSystems(&System::onFrameEnd);
}

int World::droppedCallbacks() const {
    return state_->scheduler.dropped();
}
const std::vector<std::string>& World::dropReports() const {
    return state_->scheduler.reports();
}
std::size_t World::objectCount() const {
    return state_->tree.size();
}

std::size_t detail::newServiceSlot() {
    // The count outlives any world, so a slot number stays valid in the next one, whose table
    // starts empty.
    static std::size_t slots = 0;
    return slots++;
}

void* detail::findService(std::size_t slot) {
    const auto& bySlot = worldState().serviceBySlot;
    return slot < bySlot.size() ? bySlot[slot] : nullptr;
}

void detail::addService(std::size_t slot, std::shared_ptr<void> service, System* system) {
    World::State& state = worldState();
    if (slot >= state.serviceBySlot.size()) state.serviceBySlot.resize(slot + 1);
    // Read before the move below, which empties `service`.
    state.serviceBySlot[slot] = service.get();
    state.services.push_back({slot, std::move(service)});
    if (system) state.systems.push_back(system);
}

float time::frame() {
    const Clock& clock = worldState().clock;
    if (clock.stepping) return Step;
    return clock.readingFree ? clock.free.frame : clock.scene.frame;
}
float time::realFrame() {
    return worldState().clock.realFrame;
}
double time::now() {
    const Clock& clock = worldState().clock;
    return clock.readingFree ? clock.free.now : clock.scene.now;
}
double time::nowThroughHolds() {
    return worldState().clock.free.now;
}
double time::realNow() {
    return worldState().clock.realNow;
}
std::uint64_t time::frameCount() {
    return worldState().clock.frameCount;
}
float time::scale() {
    return worldState().clock.scale;
}
void time::setScale(float scale) {
    worldState().clock.scale = std::max(scale, 0.0f);
}
bool time::held() {
    return worldState().clock.held;
}
void time::setHeld(bool held) {
    worldState().clock.holding = held;
}
bool time::holds(Object object) {
    return held() && !object.runsThroughHolds();
}
float time::frameOf(Object object) {
    return holds(object) ? 0 : worldState().clock.lane(object.runsThroughHolds()).frame;
}

}  // namespace platform
