/*
 * Owns the nodes and keeps their names, active state and poses up to date. A handle pairs a slot
 * with a serial, so a slot can serve again for a new node. Moving a node marks it and those below
 * as stale, and `posed` works out matrices when asked. Requested removals and destructions are
 * carried out in `sweep`, which runs `onDestroy` while the nodes still exist, then has the
 * scheduler forget the components, and deletes them last.
 */
#include "platform/runtime/tree.h"

#include <unordered_set>

#include "platform/runtime/world_state.h"

namespace platform {

Node& Tree::create(std::string name, Node* parent) {
    if (freeSlots_.empty()) {
        freeSlots_.push_back(static_cast<std::uint32_t>(nodes_.size()));
        nodes_.push_back(std::make_unique<Node>());
    }
    const std::uint32_t slot = freeSlots_.back();
    freeSlots_.pop_back();

    Node& node = *nodes_[slot];
    node.handle = Object{slot, ++lastSerial_};
    rename(node, std::move(name));
    if (parent) {
        // Taken over at creation; a later `reparent` leaves both as they are.
        node.layer = parent->layer;
        node.runsThroughHolds = parent->runsThroughHolds;
        reparent(node, parent);
    }
    return node;
}

void Tree::rename(Node& node, std::string name) {
    // Before the name changes, since the index is searched by the old one.
    if (!node.name.empty()) unindex({&node});
    node.name = std::move(name);
    if (!node.name.empty()) byName_[node.name].push_back(&node);
}

void Tree::reparent(Node& node, Node* parent) {
    if (node.parent) std::erase(node.parent->children, node.handle);
    node.parent = parent;
    if (parent) parent->children.push_back(node.handle);
    markMoved(node);
    updateActive(node);
}

void Tree::updateActive(Node& node) {
    const bool active = node.shown && (!node.parent || node.parent->active);
    // Nothing below can have changed either, since children depend on this state and their own
    // `shown`.
    if (active == node.active) return;
    node.active = active;
    // By index: the callbacks may add components and children.
    for (std::size_t index = 0; index < node.components.size(); ++index) {
        Component& component = *node.components[index];
        if (!active) component.stopRoutines();
        component.updateRunning();
    }
    for (std::size_t index = 0; index < node.children.size(); ++index)
        updateActive(*lookUp(node.children[index]));
}

void Tree::markMoved(Node& node) {
    // Below a stale node all are stale already. Watchers thus hear of the first move and no more
    // until the pose is read.
    if (node.stale) return;
    node.stale = true;
    for (Object child : node.children) markMoved(*lookUp(child));
    for (Component* watcher : node.moveWatchers) watcher->onMoved();
}

const Node& Tree::posed(Node& node) {
    if (!node.stale) return node;
    node.matrix = glm::mat4_cast(node.localRotation);
    for (int axis = 0; axis < 3; ++axis) node.matrix[axis] *= node.localScale[axis];
    node.matrix[3] = Vec4{node.localPosition, 1};
    node.rotation = node.localRotation;
    if (node.parent) {
        // Refreshes the ancestors first. With an unrotated parent at x = 10 scaled by 2, a child
        // at local x = 3 lands at 16.
        const Node& parent = posed(*node.parent);
        node.matrix = parent.matrix * node.matrix;
        node.rotation = parent.rotation * node.rotation;
    }
    node.stale = false;
    return node;
}

Object Tree::find(std::string_view name) {
    if (const auto named = byName_.find(name); named != byName_.end()) {
        // Of several active nodes with the name, the one indexed first is found.
        for (const Node* node : named->second)
            if (node->active) return node->handle;
    }
    lastMiss_ = name;
    return {};
}

void Tree::requestDestruction(Node& node, double time) {
    // Listed once, at the first request. Requests for 5, 3 and 8 leave `destroyAt` at 3.
    if (node.destroyAt == Node::Never) doomed_.push_back(node.handle);
    node.destroyAt = std::min(node.destroyAt, time);
}

void Tree::requestRemoval(Component& component) {
    removals_.emplace_back(component);
}

void Tree::sweep(double sceneNow, double freeNow) {
    // Removals that an `onDestroy` asks for here wait for the next sweep.
    for (const Ref<Component>& reference : std::exchange(removals_, {})) {
        Component* component = reference.get();
        if (!component) continue;
        retire(*component);
        worldState().scheduler.forgetRemoved();
        Node& node = *lookUp(component->self());
        std::erase(node.moveWatchers, component);
        const auto owner = std::ranges::find(node.components, component, &std::unique_ptr<Component>::get);
        // Held until the list is whole again; the destructor runs at the end of this round.
        const std::unique_ptr<Component> leaving = std::move(*owner);
        node.components.erase(owner);
    }

    Objects due;
    std::erase_if(doomed_, [&](Object object) {
        const Node* node = lookUp(object);
        if (node && node->destroyAt > (node->runsThroughHolds ? freeNow : sceneNow)) return false;
        if (node) due.push_back(object);
        return true;
    });
    if (!due.empty()) destroyNow(due);
}

// Each object must be alive and listed once, though one may lie within another.
void Tree::destroyNow(const Objects& objects) {
    for (Object object : objects) object.hide();
    // The nodes all still stand, so one `onDestroy` can reach the others.
    for (Object object : objects)
        for (Component* component : object.allBelow<Component>()) retire(*component);

    // Cutting each loose first keeps one that lies within another from being gathered twice.
    for (Object object : objects) reparent(*lookUp(object), nullptr);
    std::vector<Node*> leaving;
    for (Object object : objects) gather(*lookUp(object), leaving);
    worldState().scheduler.forgetRemoved();
    // Needs the names, which the loop below clears.
    unindex(leaving);

    // The components go last, so that their destructors find every handle already dead.
    std::vector<std::unique_ptr<Component>> components;
    for (Node* node : leaving) {
        std::ranges::move(node->components, std::back_inserter(components));
        freeSlots_.push_back(node->handle.slot_);
        *node = Node{};
    }
}

void Tree::retire(Component& component) {
    // A component reached through two listed objects gets its `onDestroy` once.
    if (std::exchange(component.removed_, true)) return;
    component.updateRunning();
    if (component.created_) worldState().scheduler.guard(component, [&] { component.onDestroy(); });
}

void Tree::gather(Node& node, std::vector<Node*>& subtree) {
    subtree.push_back(&node);
    // Marks those too that an `onDestroy` has added meanwhile.
    for (const auto& component : node.components) component->removed_ = true;
    for (Object child : node.children) gather(*lookUp(child), subtree);
}

void Tree::unindex(const std::vector<Node*>& nodes) {
    const std::unordered_set<Node*> leaving{nodes.begin(), nodes.end()};
    std::unordered_set<std::string_view> names;
    for (const Node* node : nodes) {
        // One pass for each name: 100 leaving nodes that share a name scan its list once.
        if (node->name.empty() || !names.insert(node->name).second) continue;
        const auto named = byName_.find(node->name);
        std::erase_if(named->second, [&](Node* entry) { return leaving.contains(entry); });
        if (named->second.empty()) byName_.erase(named);
    }
}

}  // namespace platform
