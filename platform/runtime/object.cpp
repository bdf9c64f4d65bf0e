/*
 * Carries out the operations of an object handle on the node that the world's tree finds for it,
 * throwing Missing when there is none. World poses are read through the tree, so the setters of a
 * local pose mark the node as moved, and the setters of a world pose convert to the parent's space
 * and go through the local ones. Named messages are matched against the operations that components
 * list, and run under the scheduler's guard. A callback may change the tree or the very handle in
 * use, so code that runs one copies what it needs afterwards.
 */
#include "platform/runtime/world_state.h"

namespace platform {

namespace {

Tree& tree() {
    return worldState().tree;
}

const Operation* operationNamed(const Component& component, std::string_view name) {
    const Operations& operations = component.operations();
    const auto found = std::ranges::find(operations, name, &Operation::name);
    return found == operations.end() ? nullptr : &*found;
}

/// Division that gives zero for an axis of scale zero.
Vec3 divided(Vec3 value, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) value[axis] = scale[axis] == 0 ? 0 : value[axis] / scale[axis];
    return value;
}

/// A world point in a node's space, taken down through those above it one by one.
Vec3 localOf(const Node& node, Vec3 worldPoint) {
    // Going down node by node works even where a scale is zero, when a matrix would have no
    // inverse. Each step undoes the position, then the rotation, then the scale: for an unrotated
    // node at x = 10 with scale 2, a point at x = 16 becomes (16 - 10) / 2 = 3.
    const Vec3 inParent = node.parent ? localOf(*node.parent, worldPoint) : worldPoint;
    return divided(glm::conjugate(node.localRotation) * (inParent - node.localPosition), node.localScale);
}

}  // namespace

Object Object::create(std::string name) {
    return tree().create(std::move(name), nullptr).handle;
}

Object Object::addChild(std::string name, Vec3 localPosition) const {
    return tree().create(std::move(name), &node()).handle.setLocalPosition(localPosition);
}

Object::operator bool() const {
    // The world is checked first, so a handle can be tested when there is none and reads false.
    return currentWorld && currentWorld->tree.lookUp(*this);
}

Node& Object::node() const {
    if (Node* node = tree().lookUp(*this)) return *node;
    throwMissingNode();
}

void Object::throwMissingNode() const {
    // A default handle has serial 0, so any other value means that the handle once named a node.
    if (serial_ != 0) throw Missing("an object that has been destroyed");
    throw Missing(formatted("an empty object handle (last name not found: \"{}\")", tree().lastMiss()));
}

const std::string& Object::name() const {
    return node().name;
}
const std::string& Object::tag() const {
    return node().tag;
}
bool Object::hasTag(std::string_view tag) const {
    return node().tag == tag;
}
Layer Object::layer() const {
    return node().layer;
}
bool Object::shown() const {
    return node().shown;
}
bool Object::active() const {
    return node().active;
}

Object Object::setName(std::string name) const {
    tree().rename(node(), std::move(name));
    return *this;
}

Object Object::setTag(std::string tag) const {
    node().tag = std::move(tag);
    return *this;
}

Object Object::setLayer(Layer layer) const {
    node().layer = layer;
    // This overwrites any layer that a descendant was given on its own.
    for (Object child : children()) child.setLayer(layer);
    return *this;
}

Object Object::runThroughHolds() const {
    node().runsThroughHolds = true;
    for (Object child : children()) child.runThroughHolds();
    return *this;
}

bool Object::runsThroughHolds() const {
    return node().runsThroughHolds;
}

Object Object::setShown(bool shown) const {
    // A callback may overwrite or move the handle that this was called on.
    const Object self = *this;
    node().shown = shown;
    tree().updateActive(node());
    return self;
}

Object Object::parent() const {
    return node().parent ? node().parent->handle : Object{};
}
Object Object::root() const {
    return parent() ? parent().root() : *this;
}
const Objects& Object::children() const {
    return node().children;
}

Object Object::findChild(std::string_view name) const {
    const auto found = std::ranges::find(children(), name, &Object::name);
    return found == children().end() ? Object{} : *found;
}

Object Object::findDescendant(std::string_view name) const {
    // The search goes deep before wide: a match anywhere below the first child wins over a second
    // child that has the name itself.
    for (Object child : children()) {
        if (child.name() == name) return child;
        if (const Object found = child.findDescendant(name)) return found;
    }
    return {};
}

bool Object::isWithin(Object ancestor) const {
    for (const Node* step = &node(); step; step = step->parent)
        if (step->handle == ancestor) return true;
    return false;
}

Object Object::setParent(Object parent) const {
    const Object self = *this;
    // Compared with an empty handle, not tested as a bool, so that a dead parent is not mistaken
    // for the top of the tree. It goes on to isWithin, which throws Missing for it. That call also
    // refuses the object itself and its descendants, which would close the tree into a loop.
    if (parent == Object{}) {
        tree().reparent(node(), nullptr);
    } else if (parent.isWithin(self)) {
        throw Missing(formatted("a parent for \"{}\" that is not within it", name()));
    } else {
        tree().reparent(node(), &parent.node());
    }
    return self;
}

Object Object::setParentInPlace(Object parent) const {
    // The world pose has to be read before setParent, which keeps the local values and so changes
    // it. The scale is divided by the new parent's: a world scale of 6 under a parent of scale 2
    // becomes a local scale of 3.
    const Vec3 place = position();
    const Quat turn = rotation();
    const Vec3 size = parent ? divided(worldScale(), parent.worldScale()) : worldScale();
    return setParent(parent).setPosition(place).setRotation(turn).setLocalScale(size);
}

Vec3 Object::localPosition() const {
    return node().localPosition;
}
Quat Object::localRotation() const {
    return node().localRotation;
}
Vec3 Object::localScale() const {
    return node().localScale;
}

Vec3 Object::localEuler() const {
    const std::optional<Vec3>& set = node().localEuler;
    return set ? Vec3{positiveAngle(set->x), positiveAngle(set->y), positiveAngle(set->z)}
               : toEuler(localRotation());
}

Object Object::setLocalPosition(Vec3 position) const {
    Node& own = node();
    // Setting the value it already has does not mark the node as moved.
    if (std::exchange(own.localPosition, position) != position) tree().markMoved(own);
    return *this;
}

Object Object::setLocalRotation(Quat rotation) const {
    Node& own = node();
    // Cleared even when the rotation turns out equal, because the stored angles count only if they
    // were the last thing set.
    own.localEuler.reset();
    if (own.localRotation == rotation) return *this;
    // Kept at unit length, since localOf and setRotation use the conjugate as the inverse.
    own.localRotation = glm::normalize(rotation);
    tree().markMoved(own);
    return *this;
}

Object Object::setLocalEuler(Vec3 degrees) const {
    if (node().localEuler == degrees) return *this;
    setLocalRotation(fromEuler(degrees));
    // Stored after setLocalRotation, which clears the angles.
    node().localEuler = degrees;
    return *this;
}

Object Object::setLocalScale(Vec3 scale) const {
    Node& own = node();
    if (std::exchange(own.localScale, scale) != scale) tree().markMoved(own);
    return *this;
}

const Mat4& Object::matrix() const {
    return tree().posed(node()).matrix;
}
Vec3 Object::position() const {
    // The fourth column of the matrix holds the translation.
    return matrix()[3];
}
Quat Object::rotation() const {
    return tree().posed(node()).rotation;
}

Vec3 Object::worldScale() const {
    const Mat4& axes = matrix();
    // A length has no sign, so an axis scaled by -2 reads 2.
    return {glm::length(Vec3{axes[0]}), glm::length(Vec3{axes[1]}), glm::length(Vec3{axes[2]})};
}

Object Object::setPosition(Vec3 position) const {
    return setLocalPosition(parent() ? parent().toLocal(position) : position);
}

Object Object::setRotation(Quat rotation) const {
    // The world rotation is the parent's times the local one, so the parent's inverse goes on the
    // left.
    return setLocalRotation(parent() ? glm::conjugate(parent().rotation()) * rotation : rotation);
}

Object Object::advance(Vec3 offset) const {
    // The offset is rotated but not scaled: {0, 0, 2} moves an object of scale 5 by 2 metres, not
    // 10.
    return setPosition(position() + rotation() * offset);
}
Object Object::turn(Vec3 degrees) const {
    // Multiplying on the right turns about the object's own axes; on the left it would turn about
    // the parent's.
    return setLocalRotation(localRotation() * fromEuler(degrees));
}

Object Object::face(Vec3 point) const {
    const Vec3 way = unit(point - position());
    // A direction of zero gives nothing to face, so the rotation stays as it was.
    return way == Vec3{0} ? *this : setRotation(facing(way));
}

Vec3 Object::toWorld(Vec3 localPoint) const {
    return matrix() * Vec4{localPoint, 1};
}

Vec3 Object::toLocal(Vec3 worldPoint) const {
    return localOf(node(), worldPoint);
}

Component& Object::attach(std::unique_ptr<Component> component) const {
    component->self_ = *this;
    // The reference is to the component itself, not to its place in the list, so it holds when the
    // list grows.
    Component& attached = *node().components.emplace_back(std::move(component));
    worldState().scheduler.added(attached);
    return attached;
}

std::span<const std::unique_ptr<Component>> Object::components() const {
    return node().components;
}

// The visitor must not add or remove components or children, because the loops hold iterators into
// those lists.
void Object::visitBelow(void (*visit)(Component*, void*), void* context) const {
    const Tree& nodes = tree();
    const auto walk = [&](const auto& self, const Node& node) -> void {
        for (const auto& component : node.components) visit(component.get(), context);
        for (const Object child : node.children) {
            const Node* below = nodes.lookUp(child);
            // If the tree does not find a child, node() throws Missing instead of a null pointer
            // being followed.
            self(self, below ? *below : child.node());
        }
    };
    walk(walk, node());
}

Component& Object::component(std::string_view className) const {
    for (const auto& component : components())
        if (component->className() == className) return *component;
    throw Missing(formatted("no {} on \"{}\"", className, name()));
}

bool Object::send(std::string_view message, const Argument& argument) const {
    const auto& receivers = node().components;
    // The receivers may rewire the sender, which owns the name and the argument.
    const std::string name{message};
    const Argument value = argument;  // NOLINT(performance-unnecessary-copy-initialization): a copy, as said
    bool answered = false;
    // An operation may add components to this object, which can move the list's storage. An index
    // and a fresh size each round allow for that, and components added on the way are asked too.
    for (std::size_t index = 0; index < receivers.size(); ++index) {
        Component& receiver = *receivers[index];
        if (const Operation* operation = operationNamed(receiver, name)) {
            worldState().scheduler.guard(receiver, [&] { operation->call(receiver, value); });
            // True once an operation of that name is found, even if the guard cuts its call short.
            answered = true;
        }
    }
    return answered;
}

bool Object::answers(std::string_view message) const {
    return std::ranges::any_of(components(),
                               [&](const auto& each) { return operationNamed(*each, message); });
}

void Object::destroy(float delay) const {
    // The delay becomes a fixed moment on the clock lane that suits the object: with that lane at
    // 12, a delay of 3 gives 15.
    tree().requestDestruction(node(), worldState().clock.lane(runsThroughHolds()).now + delay);
}

void Object::keepAcrossScenes() const {
    // The whole subtree is set to run through holds, but only its top node is marked as kept.
    setParentInPlace({}).runThroughHolds().node().keptAcrossScenes = true;
}

Object find(std::string_view name) {
    return tree().find(name);
}

Objects findTagged(std::string_view tag) {
    return tree().select([tag](const Node& node) { return node.active && node.tag == tag; });
}

Objects topObjects() {
    return tree().select([](const Node& node) { return !node.parent; });
}

}  // namespace platform
