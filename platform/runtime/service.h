#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>

namespace platform {

/// Base of a service that takes part in the frame. The hooks are listed in the order in which they run.
class System {
public:
    virtual ~System() = default;

    virtual void onSceneUnloaded() {}
    virtual void onInput() {}
    virtual void onBeforeSteps() {}
    /// One physics step, after the components' `onPhysicsStep`.
    virtual void onStep() {}
    /// `blend` (0 to 1) is how far the frame's time lies beyond the last step.
    virtual void onAfterSteps(float /*blend*/) {}
    /// After the delayed calls and routines.
    virtual void onAnimate() {}
    /// After destruction: the scene is as it will be drawn.
    virtual void onFrameEnd() {}
};

namespace detail {
std::size_t newServiceSlot();
void* findService(std::size_t slot);
void addService(std::size_t slot, std::shared_ptr<void> service, System* system);
}  // namespace detail

/// The current world's one `T`, made at first use and destroyed with the world, after all its objects.
/// This stands in for statics, so that nothing carries over from one world to the next.
template <class T>
T& service() {
    static const std::size_t slot = detail::newServiceSlot();
    if (void* existing = detail::findService(slot)) return *static_cast<T*>(existing);
    auto made = std::make_shared<T>();
    System* system = nullptr;
    if constexpr (std::is_base_of_v<System, T>) system = made.get();
    detail::addService(slot, made, system);
    return *made;
}

/// What `make` returns, made once a world for each key and each place in the code that asks. For meshes,
/// textures, sounds and other things that are shared and never changed.
template <class Make>
auto cached(const std::string& key, Make make) {
    struct Store : std::unordered_map<std::string, decltype(make())> {};
    if (const auto found = service<Store>().find(key); found != service<Store>().end()) return found->second;
    auto made = make();
    service<Store>().emplace(key, made);
    return made;
}

template <class Make>
auto cached(Make make) {
    return cached({}, make);
}

}  // namespace platform
