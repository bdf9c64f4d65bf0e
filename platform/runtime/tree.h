// Internal to the runtime: the storage behind object handles.
#pragma once

#include <algorithm>
#include <limits>
#include <optional>
#include <unordered_map>

#include "platform/runtime/component.h"
#include "platform/runtime/scene.h"

namespace platform {

struct Node {
    static constexpr double Never = std::numeric_limits<double>::infinity();

    Object handle;  ///< Empty while the slot is free.
    std::string name;
    std::string tag;
    Node* parent = nullptr;
    Objects children;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<Component*> moveWatchers;
    std::shared_ptr<const Template> origin;

    Vec3 localPosition{0};
    Quat localRotation = NoRotation;
    Vec3 localScale{1};
    std::optional<Vec3> localEuler;  ///< The angles that the rotation was set from, if it was.

    // The pose in the world, worked out on demand. The descendants of a stale node are stale too.
    Mat4 matrix{1};
    Quat rotation = NoRotation;
    bool stale = true;

    Layer layer = Layer::World;
    bool runsThroughHolds = false;
    bool shown = true;
    bool active = true;
    bool keptAcrossScenes = false;
    double destroyAt = Never;  ///< On the node's own clock.
};

/// Owns a world's objects.
class Tree {
public:
    Node* lookUp(Object handle) const {
        if (handle.serial_ == 0 || handle.slot_ >= nodes_.size()) return nullptr;
        Node* node = nodes_[handle.slot_].get();
        return node->handle == handle ? node : nullptr;
    }

    Node& create(std::string name, Node* parent);
    void rename(Node& node, std::string name);
    void reparent(Node& node, Node* parent);
    void updateActive(Node& node);
    void markMoved(Node& node);
    const Node& posed(Node& node);

    Object find(std::string_view name);
    /// The objects whose nodes are wanted, oldest first. The test is passed in whole, so that it can be
    /// worked into the walk over every node.
    template <class Wanted>
    Objects select(const Wanted& wanted) const {
        Objects selected;
        for (const auto& node : nodes_)
            if (node->handle.id() != 0 && wanted(*node)) selected.push_back(node->handle);
        std::ranges::sort(selected, {}, &Object::id);
        return selected;
    }
    std::size_t size() const { return nodes_.size() - freeSlots_.size(); }
    /// The name last looked up in vain: the likeliest source of an empty handle.
    const std::string& lastMiss() const { return lastMiss_; }

    void requestDestruction(Node& node, double time);
    void requestRemoval(Component& component);
    /// Carries out the requests that are due, by the scene's clock or by that of what runs through holds.
    void sweep(double sceneNow, double freeNow);
    void destroyNow(const Objects& objects);

private:
    struct NameHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    void retire(Component& component);
    void gather(Node& node, std::vector<Node*>& subtree);
    void unindex(const std::vector<Node*>& nodes);

    std::vector<std::unique_ptr<Node>> nodes_;
    std::vector<std::uint32_t> freeSlots_;
    std::uint32_t lastSerial_ = 0;
    std::unordered_map<std::string, std::vector<Node*>, NameHash, std::equal_to<>> byName_;
    std::string lastMiss_;
    Objects doomed_;
    std::vector<Ref<Component>> removals_;
};

}  // namespace platform
