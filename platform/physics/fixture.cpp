/*
 * Works out what a collider amounts to in the simulation: its form, the body it belongs to and its
 * place, filed in the space for searches. Changes mark a fixture stale, and a later refresh does
 * the work for all of them together. A serial other than zero means that the fixture is enrolled.
 * One that loses its form withdraws but stays alive, and a later refresh can enrol it again.
 */
#include "platform/physics/fixture.h"

#include "platform/physics/simulation.h"

namespace platform::physics {
namespace {

constexpr float SmallestScale = 1e-4f;
constexpr float ThinnestHalf = 0.005f;

/// An object's space as seen from its body's object, or from the world.
struct Placement {
    Mat4 matrix{1};
    Quat rotation = NoRotation;

    // A column's length gives the size and its direction against the turned axis the sign, so a
    // mirrored x scale of -2 comes out as -2. Values within 0.00001 of 1 snap to 1, which hides
    // rounding.
    Vec3 scale() const {
        Vec3 scale;
        for (int axis = 0; axis < 3; ++axis) {
            Vec3 direction{0};
            direction[axis] = 1;
            const Vec3 column{matrix[axis]};
            scale[axis] = std::copysign(glm::length(column), glm::dot(column, rotation * direction));
            if (std::abs(scale[axis] - 1) < 1e-5f) scale[axis] = 1;
        }
        return scale;
    }
};

// Built from local poses, which do not pick up rounding errors as the body travels.
Placement placementWithin(Object object, Object body) {
    // The body's own position and rotation are left out, as its pose supplies them; its scale is
    // kept. The recursion ends here, so `object` must be the body's object or a descendant of it.
    if (object == body) return {glm::scale(Mat4{1}, body.worldScale())};
    const Placement outer = placementWithin(object.parent(), body);
    const Mat4 moved =
        glm::translate(outer.matrix, object.localPosition()) * glm::mat4_cast(object.localRotation());
    return {glm::scale(moved, object.localScale()), outer.rotation * object.localRotation()};
}

bool hasTriangles(const MeshRef& mesh) {
    return mesh && std::ranges::any_of(mesh->slots, [](const auto& indices) { return indices.size() >= 3; });
}

struct Outline {
    Form form;
    Vec3 centre{0};
};

// Gives nothing for a scale that is nearly zero on some axis or a mesh without triangles. A box of
// size (2, 0, 4) at scale (1, 1, 0.5) has half sizes of (1, 0.005, 1). A sphere stays round by
// taking the largest scale: radius 0.5 at (1, 3, 2) becomes 1.5. Centres are returned unscaled,
// because the placement's matrix scales them.
std::optional<Outline> outlineOf(const Collider& collider, Vec3 scale, bool inBody) {
    const Vec3 stretch = glm::abs(scale);
    if (std::min({stretch.x, stretch.y, stretch.z}) < SmallestScale) return {};
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider))
        return Outline{{Form::Kind::Box, glm::max(glm::abs(box->size) * stretch / 2.0f, ThinnestHalf)},
                       box->centre};
    if (const auto* ball = dynamic_cast<const SphereCollider*>(&collider)) {
        const float radius = ball->radius * std::max({stretch.x, stretch.y, stretch.z});
        return Outline{{Form::Kind::Sphere, Vec3{std::max(radius, ThinnestHalf)}}, ball->centre};
    }
    const auto* model = dynamic_cast<const MeshCollider*>(&collider);
    if (!model || !hasTriangles(model->mesh)) return {};
    const bool filled = inBody || collider.isTrigger();
    return Outline{{filled ? Form::Kind::Hull : Form::Kind::Triangles, scale, model->mesh}};
}

Actor* bodyAbove(Object object) {
    for (; object; object = object.parent())
        if (const Body* body = object.tryGet<Body>(); body && body->actor().present()) return &body->actor();
    return nullptr;
}

}  // namespace

Fixture::Fixture(Collider& collider)
    : collider(collider), object(collider.self()), simulation_(service<Simulation>()) {
    markStale();
}

Fixture::~Fixture() {
    withdraw();
    // A stale fixture is still waiting for its refresh, which must not reach it once it is
    // destroyed.
    if (stale) simulation_.forget(*this);
}

void Fixture::markStale() {
    // However many changes come before the refresh, the fixture is queued once.
    if (!std::exchange(stale, true)) simulation_.refreshLater(*this);
}

void Fixture::refresh() {
    stale = false;
    const Mat4& world = object.matrix();  // Reading it is what makes the next move known.
    Actor* const above = bodyAbove(object);
    const Placement placement =
        above ? placementWithin(object, above->object()) : Placement{world, object.rotation()};
    const auto outline = outlineOf(collider, placement.scale(), above != nullptr);
    if (!outline) return withdraw();

    if (above != body || trigger != collider.isTrigger()) {
        // Leaves the space and the old body while `trigger` and `body` still have their old
        // values, as triggers and solids are searched in separate trees.
        if (serial) simulation_.space().remove(*this);
        if (body) body->detach(*this);
        standIn.reset();
        trigger = collider.isTrigger();
        body = above;
        if (body) body->attach(*this);
    }
    const bool reshaped = !shape || !shape->form().matches(outline->form);
    if (reshaped) {
        standIn.reset();
        shape = std::make_shared<Shape>(outline->form);
    }
    if (!serial) {
        serial = simulation_.enrol(*this);
        enteredAtStep_ = simulation_.stepCount();
    }

    const Pose placed{Vec3{placement.matrix * Vec4{outline->centre, 1}}, placement.rotation};
    // The offset is relative to the body, so it stays the same while the two travel together, and
    // nothing needs filing again.
    if (!reshaped && leaf && alike(placed, offset)) return;
    offset = placed;
    // Triggers are left out, since they add nothing to the body's solid shape.
    if (body && !trigger) body->rearrange();
    moveTo(body ? body->pose() * offset : offset);
    if (standIn) standIn->glideTo(pose);
}

void Fixture::followBody() {
    stale = false;
    object.matrix();  // As in a refresh, so that the next move is known.
}

void Fixture::moveTo(const Pose& to) {
    // Being placed in the step in which it was enrolled does not count as moving. Overlaps between
    // two fixtures without bodies are tested only if one has moved, so scenery that stays put is
    // spared that.
    if (enteredAtStep_ != simulation_.stepCount()) hasMoved = true;
    pose = to;
    btVector3 low, high;
    shape->bullet().getAabb(pose.transform(), low, high);
    bounds = btDbvtVolume::FromMM(low, high);
    simulation_.space().file(*this);
}

void Fixture::withdraw() {
    // Makes a second call harmless, as when a fixture without a form is destroyed.
    if (!serial) return;
    simulation_.space().remove(*this);
    simulation_.strikeOff(*this);
    if (body) body->detach(*this);
    body = nullptr;
    standIn.reset();
    serial = 0;
}

Object Fixture::owner() const {
    return body ? body->object() : object;
}

bool Fixture::dynamic() const {
    return body && !body->frozen();
}

btDbvtVolume Fixture::sweptBounds(Vec3 motion) const {
    btDbvtVolume swept = bounds;
    // The bounds are those after the motion, so they grow backwards: from 10 to 11 on x with a
    // motion of 3, they become 7 to 11.
    swept.SignedExpand(toBullet(-motion));
    return swept;
}

}  // namespace platform::physics
