/*
 * Passes what game code asks of a body on to a shared actor, which holds the library's rigid body.
 * The actor exists from construction, so mass, drag and locks can be set before the body is
 * enabled; enabling enters it into the simulation and disabling takes it out. A new mass or centre
 * is stored and marks the actor to be worked out again before the next step, whereas gravity,
 * locks and velocities go to the rigid body at once. A joint holds its link between enabling and
 * disabling.
 */
#include "platform/physics/body.h"

#include "platform/physics/link.h"

namespace platform {

using physics::fromBullet;
using physics::toBullet;

Body::Body() : actor_(std::make_shared<physics::Actor>()) {}

Body::Body(float mass) : Body() {
    setMass(mass);
}

// Others may share the actor through `sharedActor` and keep it alive after this, so it has to
// leave the simulation here.
Body::~Body() {
    actor_->leave();
}

float Body::mass() const {
    return actor_->mass;
}

void Body::setMass(float mass) {
    // Zero and negative masses become 0.001 too, since the library takes a mass of zero for an
    // immovable body.
    constexpr float Lightest = 0.001f;
    actor_->mass = std::max(mass, Lightest);
    actor_->rearrange();
}

void Body::setCentreOfMass(Vec3 localPoint) {
    actor_->chosenCentre = localPoint;
    actor_->rearrange();
}

void Body::setDrag(float drag) {
    actor_->drag = drag;
    actor_->takeInDrag();
}

void Body::setAngularDrag(float drag) {
    actor_->angularDrag = drag;
    actor_->takeInDrag();
}

bool Body::hasGravity() const {
    return actor_->gravity;
}

void Body::setGravity(bool on) {
    actor_->gravity = on;
    actor_->rigid.setGravity(toBullet(on ? physics::Gravity : Vec3{0}));
    actor_->wake();
}

void Body::setLocks(int locks) {
    // Replaces all earlier locks. `MoveY | TurnX`, which is 10, gives linear factors of 1, 0, 1
    // and angular factors of 0, 1, 1.
    const auto freedom = [locks](Lock lock) { return locks & lock ? 0.0f : 1.0f; };
    actor_->rigid.setLinearFactor({freedom(MoveX), freedom(MoveY), freedom(MoveZ)});
    actor_->rigid.setAngularFactor({freedom(TurnX), freedom(TurnY), freedom(TurnZ)});
    actor_->wake();
}

void Body::setFast(bool fast) {
    actor_->fast = fast;
}

void Body::setFrozen(bool frozen) {
    actor_->setFrozen(frozen);
}

bool Body::frozen() const {
    return actor_->frozen();
}

Vec3 Body::velocity() const {
    return frozen() ? Vec3{0} : fromBullet(actor_->rigid.getLinearVelocity());
}

void Body::setVelocity(Vec3 velocity) {
    if (frozen()) return;
    actor_->rigid.setLinearVelocity(toBullet(velocity));
    actor_->wake();
}

Vec3 Body::angularVelocity() const {
    return frozen() ? Vec3{0} : fromBullet(actor_->rigid.getAngularVelocity());
}

void Body::setAngularVelocity(Vec3 velocity) {
    if (frozen()) return;
    actor_->rigid.setAngularVelocity(toBullet(velocity));
    actor_->wake();
}

void Body::addForce(Vec3 force) {
    actor_->push(force);
}

void Body::addForceAt(Vec3 force, Vec3 worldPoint) {
    actor_->push(force, worldPoint);
}

void Body::addTorque(Vec3 torque) {
    actor_->twist(torque);
}

void Body::onCreate() {
    watchMoves();
}

void Body::onEnable() {
    actor_->enter(self());
    // Comes after entering, because a fixture passes over bodies that are not present. Being
    // marked stale makes these colliders look again for the body they belong to.
    for (Collider* collider : self().allBelow<Collider>()) collider->reshape();
}

void Body::onDisable() {
    actor_->leave();
}

void Body::onMoved() {
    actor_->onObjectMoved();
}

Joint::Joint() = default;
Joint::~Joint() = default;

void Joint::onEnable() {
    link_ = std::make_unique<physics::Link>(*this);
}

void Joint::onDisable() {
    link_.reset();
}

}  // namespace platform
