#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/message.h"
#include "platform/runtime/object.h"
#include "platform/runtime/routine.h"

namespace platform {

/// One side's view of two colliders that touch.
struct Contact {
    /// In a trigger contact, the other collider's object; in a collision, the object of its body if it has
    /// one.
    Object other;
    Vec3 point{0};    ///< Collisions only: the first contact point.
    Vec3 normal{0};   ///< Collisions only: points away from the other.
    float speed = 0;  ///< Collisions only: how fast the two were closing, in metres a second.
};

/// A behaviour or a property of an object. The engine calls the `on...` functions; a `Missing` thrown in one
/// ends that call only, and is counted as a dropped callback.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    Object self() const { return self_; }
    std::uint32_t id() const { return id_; }
    std::string className() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Created, enabled and on an active object.
    bool running() const { return running_; }
    /// Takes the component off its object at the end of the frame.
    void remove();

    /// Once, when whoever added the component has finished wiring it, whether it is running or not.
    virtual void onCreate() {}
    /// Each time it begins and ceases to run.
    virtual void onEnable() {}
    virtual void onDisable() {}
    /// Once, before the first frame in which it runs.
    virtual void onStart() {}
    virtual void onDestroy() {}

    // The rest reach running components only.
    virtual void onTrigger(const Contact&) {}
    virtual void onTriggerStay(const Contact&) {}
    virtual void onTriggerEnd(const Contact&) {}
    virtual void onCollision(const Contact&) {}
    virtual void onCollisionStay(const Contact&) {}
    virtual void onCollisionEnd(const Contact&) {}

    // A pointer on the object's `TouchArea`, in screen pixels. A drag is reported every frame that it is
    // held.
    virtual void onPress(Vec2) {}
    virtual void onDrag(Vec2) {}
    virtual void onRelease(Vec2) {}

    /// The operations that scenes may call by name.
    virtual const Operations& operations() const;
    /// The messages that a button is wired to send; loading a scene reports those that nothing answers.
    virtual std::vector<Message> wiredMessages() const { return {}; }

protected:
    /// Calls an own method after a delay of game time. It goes on while the object is inactive.
    template <class T>
    void after(float delay, void (T::*method)()) {
        after(delay, [this, method] { (static_cast<T*>(this)->*method)(); });
    }
    void after(float delay, std::function<void()> call);
    void cancelDelayedCalls();

    /// Runs a routine up to its first wait. It ends when the object is deactivated; on an inactive one it
    /// does not begin.
    void runRoutine(Routine routine);
    void stopRoutines();

    /// Asks for `onMoved`.
    void watchMoves();

private:
    friend class Object;
    friend class Scheduler;
    friend class Tree;

    enum Pass : std::uint8_t { PhysicsStep, Frame, AfterFrame, Overlay, PassCount };

    // A component that does not override one of these is taken off that pass at the first call.
    virtual void onPhysicsStep() { leave(PhysicsStep); }  ///< Before each physics step.
    virtual void onFrame() { leave(Frame); }
    virtual void onAfterFrame() { leave(AfterFrame); }  ///< After every `onFrame`, routine and tween.
    virtual void onOverlay() { leave(Overlay); }        ///< The time for immediate-mode drawing.

    /// The object's place in the world has changed since it was last read. Only take note here.
    virtual void onMoved() {}

    void leave(Pass pass) { passes_ &= ~(1 << pass); }
    void updateRunning();

    Object self_;
    std::uint32_t id_ = 0;
    std::uint8_t passes_ = (1 << PassCount) - 1;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
    bool awaitsStart_ = false;
    bool hasRoutines_ = false;
    bool removed_ = false;
};

[[noreturn]] void throwMissingReference(const std::type_info& type);

/// A checked handle to a component: false when empty or gone, and any other use then throws `Missing`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T& component) : owner_(component.self()), id_(component.id()) {}

    T* get() const {
        if (!owner_) return nullptr;
        for (const auto& component : owner_.components())
            if (component->id() == id_) return static_cast<T*>(component.get());
        return nullptr;
    }

    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref&) const = default;
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (T* component = get()) return *component;
        throwMissingReference(typeid(T));
    }

private:
    Object owner_;
    std::uint32_t id_ = 0;
};

/// Calls into a component from the engine: something `Missing` is logged and counted instead of passed on.
void guarded(Component& component, const std::function<void()>& call);

/// Gives an event to every running component of an object, each call guarded.
template <class Parameter, class Event>
void notify(Object object, void (Component::*callback)(Parameter), const Event& event) {
    for (std::size_t index = 0; object && index < object.components().size(); ++index) {
        Component& component = *object.components()[index];
        const auto call = [&] { (component.*callback)(event); };
        if (component.running()) guarded(component, std::cref(call));
    }
}

}  // namespace platform
