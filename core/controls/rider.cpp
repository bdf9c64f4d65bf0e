/*
 * Each frame either throws the rider off or, once the rest timer has run out, puts him back and
 * poses him. A throw starts the timer, and until it reaches zero the frame ends early, which
 * leaves the ragdoll to the physics. Remounting, righting the bike and posing then follow in one
 * frame. The thrown state and the bike's `crashed` flag are kept apart, so each is undone by its
 * own step.
 */
#include "core/controls/rider.h"

#include "core/state/game_manager.h"
#include "platform/physics/collider.h"

namespace roadshow {

using platform::Animator;
using platform::approach;
using platform::Collider;
using platform::Joint;

namespace {

constexpr float CrashSpeed = 200;
constexpr float LeaningSpeed = 20;
constexpr float RightingForce = 10000;
constexpr float ThrowLift = 3;  ///< Metres a second, so that the rider clears the handlebar.

}  // namespace

void BikeAnimation::onCreate() {
    bike_ = myBike.get<BikeController>();
    animator = self().get<Animator>();
    // The root is recorded first and skipped in the loop, so that it has one entry even if it
    // carries a body itself.
    restPoses_.push_back({player, player.localPosition(), player.localRotation()});
    for (const Body* body : player.allBelow<Body>())
        if (const Object part = body->self(); part != player)
            restPoses_.push_back({part, part.localPosition(), part.localRotation()});
    setRagdoll(false);
}

void BikeAnimation::onFrame() {
    timer = approach(timer, 0, time::frame());
    // While the danger lasts, every frame renews the timer, so the rest is counted from the last
    // such frame and not from the first.
    if (game().falling || aboutToCrash()) throwOff();
    if (timer > 0) return;
    if (thrown_) remount();
    if (bike_->crashed) rightTheBike();
    animate();
    holdOn();
}

bool BikeAnimation::aboutToCrash() const {
    if (bike_->speed() <= CrashSpeed) return false;
    // On the ground the ray runs straight ahead; in the air it dips by about 14 degrees, to meet
    // the ground the bike is coming down on.
    const Vec3 way = eventPoint.rotation() * (bike_->onGround() ? AxisZ : unit({0, -0.25f, 1}));
    return castRay({eventPoint.position(), way}, 1, {.ignoring = myBike}).has_value();
}

void BikeAnimation::throwOff() {
    bike_->crashed = true;
    timer = RestTime;
    // Later calls during the same fall stop here; otherwise the bodies would get the launch
    // velocity again every frame.
    if (std::exchange(thrown_, true)) return;
    player.setParentInPlace({});
    animator->setEnabled(false);
    setRagdoll(true);
    const Vec3 velocity = myBike.get<Body>().velocity() + AxisY * ThrowLift;
    for (Body* body : player.allBelow<Body>()) body->setVelocity(velocity);
}

void BikeAnimation::remount() {
    thrown_ = false;
    animator->setEnabled(true);
    setRagdoll(false);
    // The parent comes before the poses, because the root's recorded pose is local to it.
    player.setParent(bike_->chassis);
    for (const RestPose& rest : restPoses_)
        rest.part.setLocalPosition(rest.position).setLocalRotation(rest.rotation);
}

void BikeAnimation::rightTheBike() {
    myBike.get<Body>().addForce(AxisY * RightingForce);
    // Keeps the heading and clears pitch and roll.
    myBike.setEuler({0, myBike.yaw(), 0});
    bike_->crashed = false;
}

void BikeAnimation::animate() {
    const BikeController& bike = *bike_;
    const float fade = 10 * time::frame();
    // `grounded` still holds the previous frame's answer here. The value read is eased by one step
    // at once: full steering of 1 in a frame of 0.02 s is shown as 0.8.
    if (bike.speed() > LeaningSpeed && grounded) steer = bike.steering();
    steer = approach(steer, 0, fade);
    // The count drops by 10 a second from 2, so the rider counts as airborne after 0.2 s off the
    // ground.
    groundedTime = bike.onGround() ? 2 : approach(groundedTime, 0, fade);
    grounded = groundedTime > 0;
    speed = bike.gear() <= 0 && bike.movingBackward() ? -bike.speed() : bike.speed();

    animator->set("speed", speed);
    animator->set("right", steer);
    animator->setFlag("grounded", grounded);
}

void BikeAnimation::holdOn() {
    auto& limbs = animator->limbs;
    if (!ikActive) {
        limbs[Animator::RightHand].positionWeight = limbs[Animator::RightHand].rotationWeight = 0;
        return;
    }
    for (int slot = 0; slot < Animator::LimbCount; ++slot) {
        limbs[slot].positionWeight = limbs[slot].rotationWeight = 1;
        // Backing up, the rider steers with the left hand alone and paddles with the feet.
        limbs[slot].goal = slot == Animator::LeftHand || speed > -1 ? IKPoints[slot] : Object{};
    }
}

/// While the rider sits, the ragdoll is out of the simulation altogether and costs nothing.
void BikeAnimation::setRagdoll(bool on) {
    for (Body* body : player.allBelow<Body>()) {
        body->setFrozen(!on);
        body->setEnabled(on);
    }
    for (Collider* collider : player.allBelow<Collider>()) collider->setEnabled(on);
    for (Joint* joint : player.allBelow<Joint>()) joint->setEnabled(on);
}

}  // namespace roadshow
