#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <variant>
#include <vector>

#include "platform/math/math.h"
#include "platform/runtime/list.h"

namespace platform {

class Component;
struct Node;

/// Cameras and ray casts choose objects by layer. A new child takes its parent's.
enum class Layer : std::uint8_t { World, Overlay, Vehicle, Ground, Projectile, Inset };
using Layers = std::uint32_t;
constexpr Layers maskOf(auto... layers) {
    return ((Layers{1} << static_cast<int>(layers)) | ...);
}
inline constexpr Layers AllLayers = ~Layers{0};
/// What a camera in the world sees: neither the overlay nor a close-up with a camera of its own.
inline constexpr Layers WorldLayers = ~maskOf(Layer::Overlay, Layer::Inset);

/// What a named message may carry.
using Argument = std::variant<std::monostate, int, std::string>;

/// A checked handle to a node of the scene tree. It is cheap to copy, false when empty or when the object is
/// gone, and any other use of it then throws `Missing`. Setters return the handle so that they chain.
class Object {
public:
    Object() = default;

    /// A new object at the top of the tree.
    static Object create(std::string name = {});
    Object addChild(std::string name = {}, Vec3 localPosition = Vec3{0}) const;

    explicit operator bool() const;
    bool operator==(const Object&) const = default;
    /// Tells this object from every other that the world has held.
    std::uint32_t id() const { return serial_; }

    const std::string& name() const;
    Object setName(std::string name) const;
    const std::string& tag() const;
    bool hasTag(std::string_view tag) const;
    Object setTag(std::string tag) const;
    Layer layer() const;
    Object setLayer(Layer layer) const;  ///< For the whole subtree.

    // An object is active when it and all its ancestors are shown.
    Object show() const { return setShown(true); }
    Object hide() const { return setShown(false); }
    Object setShown(bool shown) const;
    bool shown() const;
    bool active() const;

    /// Lets the subtree go on while the scene is held (see `time::setHeld`), as the dialog of a pause must. A
    /// new child takes its parent's.
    Object runThroughHolds() const;
    bool runsThroughHolds() const;

    Object parent() const;  ///< Empty at the top of the tree.
    Object root() const;
    const List<Object>& children() const;
    Object findChild(std::string_view name) const;       ///< A direct child, shown or not; empty if none.
    Object findDescendant(std::string_view name) const;  ///< At any depth, shown or not; empty if none.
    bool isWithin(Object ancestor) const;                ///< Also true for the object itself.
    /// Makes this the last child of `parent` (empty: the top of the tree) and keeps its local pose.
    Object setParent(Object parent) const;
    /// The same, but it stays where it is in the world.
    Object setParentInPlace(Object parent) const;

    Vec3 localPosition() const;
    Quat localRotation() const;
    Vec3 localEuler() const;  ///< Each in 0 to 360. Angles that were set as such read back unmixed.
    Vec3 localScale() const;
    Object setLocalPosition(Vec3 position) const;
    Object setLocalRotation(Quat rotation) const;
    Object setLocalEuler(Vec3 degrees) const;
    Object setLocalScale(Vec3 scale) const;
    Object setLocalScale(float scale) const { return setLocalScale(Vec3{scale}); }

    Vec3 position() const;
    Quat rotation() const;
    Vec3 euler() const { return toEuler(rotation()); }
    float yaw() const { return euler().y; }
    Vec3 worldScale() const;
    const Mat4& matrix() const;  ///< Local to world.
    Vec3 right() const { return rotation() * AxisX; }
    Vec3 up() const { return rotation() * AxisY; }
    Vec3 forward() const { return rotation() * AxisZ; }
    Object setPosition(Vec3 position) const;
    Object setRotation(Quat rotation) const;
    Object setEuler(Vec3 degrees) const { return setRotation(fromEuler(degrees)); }
    Object place(const Spot& spot) const { return setPosition(spot.position).setEuler({0, spot.yaw, 0}); }

    Object advance(Vec3 offset) const;  ///< Moves along its own axes, in metres.
    Object turn(Vec3 degrees) const;    ///< Turns about its own axes.
    Object face(Vec3 point) const;      ///< Points its forward axis at a point of the world, upright.
    float distanceTo(Object other) const { return glm::distance(position(), other.position()); }
    Vec3 toWorld(Vec3 localPoint) const;
    Vec3 toLocal(Vec3 worldPoint) const;  ///< An axis of scale zero reads zero.

    /// Adds a component. Its `onCreate` waits until the running callback or builder has wired it.
    template <class T, class... Args>
    T& add(Args&&... args) const {
        return static_cast<T&>(attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// The first component of a type, or null. Do not keep the pointer past the callback: keep a `Ref`.
    template <class T>
    T* tryGet() const {
        for (const auto& component : components())
            if (T* match = as<T>(component.get())) return match;
        return nullptr;
    }

    template <class T>
    T& get() const {
        if (T* match = tryGet<T>()) return *match;
        throwMissingComponent(typeid(T));
    }

    template <class T>
    bool has() const {
        return tryGet<T>() != nullptr;
    }

    /// The component of a type on this object or its nearest ancestor that has one, or null.
    template <class T>
    T* findAbove() const {
        for (Object object = *this; object; object = object.parent())
            if (T* match = object.tryGet<T>()) return match;
        return nullptr;
    }

    /// Every component of a type in this subtree, shown or not, parents first.
    template <class T>
    std::vector<T*> allBelow() const {
        std::vector<T*> found;
        collect(found);
        return found;
    }

    /// A component by its class name, for a layer that may not include the class.
    Component& component(std::string_view className) const;
    std::span<const std::unique_ptr<Component>> components() const;

    /// Calls the operation of this name on each component that lists it. Returns whether one did.
    bool send(std::string_view message, const Argument& argument = {}) const;
    bool answers(std::string_view message) const;

    /// Destroys the subtree at the end of the frame in which `delay` of game time has run out. Of several
    /// requests the earliest holds.
    void destroy(float delay = 0) const;
    /// Moves it to the top of the tree, where scene loads leave it alone. Being of no scene, it runs through
    /// holds.
    void keepAcrossScenes() const;

private:
    friend class Tree;

    Object(std::uint32_t slot, std::uint32_t serial) : slot_(slot), serial_(serial) {}

    Node& node() const;
    Component& attach(std::unique_ptr<Component> component) const;
    [[noreturn]] void throwMissingComponent(const std::type_info& type) const;
    /// Apart from `node`, which is called all the time, so that its own path stays short.
    [[noreturn, gnu::noinline]] void throwMissingNode() const;

    template <class T, class Base>
    static T* as(Base* component) {
        if constexpr (std::is_final_v<T>) {
            return &typeid(*component) == &typeid(T) ? static_cast<T*>(component) : nullptr;
        } else {
            return dynamic_cast<T*>(component);
        }
    }

    template <class T>
    void collect(std::vector<T*>& found) const {
        visitBelow(
            [](Component* component, void* into) {
                if (T* match = as<T>(component)) static_cast<std::vector<T*>*>(into)->push_back(match);
            },
            &found);
    }
    /// Each component of the subtree, its own before its children's, walked without a look-up per handle.
    void visitBelow(void (*visit)(Component*, void*), void* context) const;

    std::uint32_t slot_ = 0;
    std::uint32_t serial_ = 0;
};

using Objects = List<Object>;

/// The oldest active object of this name, or an empty handle.
Object find(std::string_view name);
/// Every active object with this tag.
Objects findTagged(std::string_view tag);
/// The objects at the top of the tree.
Objects topObjects();

/// Every component of a type in the world, shown or not. This walks the whole tree: not for every frame.
template <class T>
std::vector<T*> findAll() {
    std::vector<T*> found;
    for (Object top : topObjects())
        for (T* match : top.allBelow<T>()) found.push_back(match);
    return found;
}

}  // namespace platform
