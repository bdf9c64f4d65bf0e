/*
 * Pins two bodies together at a pivot with a Bullet six-degree constraint. The pivot is measured
 * from each object at construction, and again when the joint names another partner; the pose at
 * that moment counts as zero swing. `tie` may be called repeatedly: it keeps an existing
 * constraint while the partner is unchanged, and otherwise tries to make one.
 */
#include "platform/physics/link.h"

#include "platform/physics/simulation.h"

namespace platform::physics {
namespace {

constexpr float WidestYaw = 85;  ///< The middle one of three Euler angles must stay short of a right angle.
constexpr int Iterations = 25;

Actor* actorAt(Object object) {
    const Body* body = object ? object.findAbove<Body>() : nullptr;
    return body && body->actor().present() ? &body->actor() : nullptr;
}

}  // namespace

Link::Link(const Joint& joint) : simulation_(service<Simulation>()), joint_(joint) {
    simulation_.add(*this);
    measure();
}

Link::~Link() {
    untie();
    simulation_.remove(*this);
}

void Link::measure() {
    other_ = joint_.other;
    if (!other_) return;
    const Pose pivot{joint_.self().toWorld(joint_.anchor), joint_.self().rotation()};
    // Measured from the object that carries the body, matching the actor that `actorAt` finds
    // later.
    const auto seenFrom = [&](Object object) {
        if (const Body* body = object.findAbove<Body>()) object = body->self();
        return Pose{object.position(), object.rotation()}.inverse() * pivot;
    };
    ownFrame_ = seenFrom(joint_.self());
    otherFrame_ = seenFrom(other_);
}

void Link::tie() {
    if (other_ != joint_.other) {
        untie();
        measure();
    }
    if (constraint_) return;
    Actor *own = actorAt(joint_.self()), *other = actorAt(other_);
    if (!own || !other || own == other || (own->frozen() && other->frozen())) return;

    // Bullet takes frames from the centre of mass: a pivot at x = 2 with the centre at 0.5 becomes
    // 1.5. The linear limits keep their default of zero, so the pivots cannot part.
    constraint_ = std::make_unique<btGeneric6DofSpring2Constraint>(
        own->rigid, other->rigid, (Pose{-own->centre()} * ownFrame_).transform(),
        (Pose{-other->centre()} * otherFrame_).transform());
    // A swing of (30, 120, 200) degrees becomes ±(30, 85, 179).
    const btVector3 swing = toBullet(glm::radians(glm::min(joint_.swing, Vec3{179, WidestYaw, 179})));
    constraint_->setAngularLowerLimit(-swing);
    constraint_->setAngularUpperLimit(swing);
    constraint_->setOverrideNumSolverIterations(Iterations);
    // `true` stops the two linked bodies from colliding with each other.
    simulation_.solver().addConstraint(constraint_.get(), true);
    own->wake();
    other->wake();
}

void Link::untie(const Actor& actor) {
    if (constraint_ &&
        (&constraint_->getRigidBodyA() == &actor.rigid || &constraint_->getRigidBodyB() == &actor.rigid))
        untie();
}

void Link::untie() {
    if (!constraint_) return;
    constraint_->getRigidBodyA().activate();
    constraint_->getRigidBodyB().activate();
    // The solver holds a bare pointer, so removal must come before the reset.
    simulation_.solver().removeConstraint(constraint_.get());
    constraint_.reset();
}

}  // namespace platform::physics
