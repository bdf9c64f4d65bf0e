#include "platform/physics/actor.h"

#include "platform/physics/simulation.h"
#include "platform/runtime/time.h"

namespace platform::physics {
namespace {

constexpr float LongestGlide = 0.1f;  ///< Seconds.
constexpr float FastestGlide =
    40;  ///< Metres a second. Beyond it, the move is a leap that drags nothing along.
constexpr float RestingSpeed = 0.08f;  ///< Slower than this for a while, a body sleeps.

Vec3 middleOf(const std::vector<Fixture*>& solids) {
    Vec3 moment{0};
    float total = 0;
    for (const Fixture* solid : solids) {
        btVector3 low, high;
        solid->shape->bullet().getAabb(solid->offset.transform(), low, high);
        moment += fromBullet(low + high) / 2.0f * solid->shape->volume();
        total += solid->shape->volume();
    }
    return total > 0 ? moment / total : Vec3{0};
}

}  // namespace

Actor::Actor() : rigid(1, nullptr, nullptr) {
    rigid.setUserPointer(this);
    // The library pulls each body by its own gravity, which the world leaves as it is when it takes the body
    // in again: one that floats stays floating.
    rigid.setFlags(BT_DISABLE_WORLD_GRAVITY);
    rigid.setGravity(toBullet(Gravity));
    rigid.setSleepingThresholds(RestingSpeed, 2 * RestingSpeed);
    takeInDrag();
}

Actor::Actor(Fixture& fixture) : Actor() {
    simulation_ = &service<Simulation>();
    frozen_ = true;
    parts_.push_back({&fixture, fixture.shape});
    rigid.setCollisionShape(&fixture.shape->bullet());
    pose_ = fixture.pose;
    placeRigid(pose_);
    weigh();
    join();
    simulation_->add(*this);
}

Actor::~Actor() {
    leave();
}

void Actor::enter(Object object) {
    simulation_ = &service<Simulation>();
    object_ = object;
    simulation_->add(*this);
    written_ = previous_ = pose_ = {object.position(), object.rotation()};
    placeRigid(pose_);
    rearranged_ = rebuildsWhole_ = true;
    onObjectMoved();
}

void Actor::leave() {
    if (!present()) return;
    while (!fixtures_.empty()) {
        fixtures_.back()->markStale();
        fixtures_.back()->withdraw();
    }
    simulation_->remove(*this);
    simulation_ = nullptr;
    stale = false;
    stop();
}

void Actor::attach(Fixture& fixture) {
    fixtures_.push_back(&fixture);
}

void Actor::detach(Fixture& fixture) {
    std::erase(fixtures_, &fixture);
    for (Part& part : parts_)
        if (part.fixture == &fixture) part.fixture = nullptr;
    rearrange();
}

Fixture* Actor::part(int index) const {
    if (parts_.size() == 1) return parts_.front().fixture;
    return index >= 0 && index < std::ssize(parts_) ? parts_[index].fixture : nullptr;
}

void Actor::setFrozen(bool frozen) {
    if (frozen == frozen_) return;
    frozen_ = frozen;
    stop();
    rearranged_ = rebuildsWhole_ = true;
    if (!present()) return;
    written_ = {object_.position(), object_.rotation()};
    previous_ = written_;
    setPose(written_);
    unwritten_ = false;
}

void Actor::stop() {
    rigid.setLinearVelocity({0, 0, 0});
    rigid.setAngularVelocity({0, 0, 0});
    pushes_.clear();
    torque_ = Vec3{0};
    glideLeft_ = 0;
}

// The library slows a body by the share of its speed that it would lose in a second, taken over each step as
// (1 - share) to the power of the step. This share divides the speed by (1 + drag * step) at each step.
void Actor::takeInDrag() {
    const auto share = [](float drag) { return 1 - std::pow(1 + drag * time::Step, -1 / time::Step); };
    rigid.setDamping(share(drag), share(angularDrag));
}

void Actor::wake() {
    if (!frozen_) rigid.activate(true);
}

void Actor::push(Vec3 force, std::optional<Vec3> worldPoint) {
    if (frozen_) return;
    pushes_.push_back({force, worldPoint});
    wake();
}

void Actor::twist(Vec3 torque) {
    if (frozen_) return;
    torque_ += torque;
    wake();
}

void Actor::onObjectMoved() {
    if (!present()) return;
    if (simulation_->writing() && !frozen_) {
        unwritten_ = true;  // A body above it has moved, which must not drag this one along.
    } else if (!std::exchange(stale, true)) {
        simulation_->refreshLater(*this);
    }
}

void Actor::readObject() {
    stale = false;
    int depth = 0;
    for (Object above = object_.parent(); above; above = above.parent()) ++depth;
    if (std::exchange(depth_, depth) != depth) {
        simulation_->reorder();
        rearranged_ = rebuildsWhole_ = true;  // Which bodies it passes through depends on those above it.
    }

    const Pose now{object_.position(), object_.rotation()};
    if (alike(now, written_)) return;
    if (frozen_) {
        glideTo(now);
        moveFixtures();
    } else {
        // The object stands between two steps, so what was not touched keeps the simulation's own value.
        Pose put = pose_;
        if (!alike(now.position, written_.position)) previous_.position = put.position = now.position;
        if (!alike(now.rotation, written_.rotation)) previous_.rotation = put.rotation = now.rotation;
        setPose(put);
        wake();
    }
    written_ = now;
}

void Actor::writeObject(float share) {
    if (frozen_ || !unwritten_) return;
    const Pose shown = share < 1 ? blend(previous_, pose_, share) : pose_;
    object_.setPosition(shown.position).setRotation(shown.rotation);
    written_ = {object_.position(), object_.rotation()};
    unwritten_ = previous_ != pose_;
}

void Actor::setPose(const Pose& pose) {
    pose_ = pose;
    placeRigid(pose);
    moveFixtures();
}

void Actor::placeRigid(const Pose& pose) {
    glided_ = pose;
    rigid.setCenterOfMassTransform((pose * Pose{centre_}).transform());
    if (rigid.isInWorld()) simulation_->solver().updateSingleAabb(&rigid);
}

void Actor::moveFixtures() {
    for (Fixture* fixture : fixtures_) fixture->moveTo(pose_ * fixture->offset);
}

// Tweens move things once a frame, which is now one step and now two. Trailing them by a little makes an even
// speed of that.
void Actor::glideTo(const Pose& pose) {
    previous_ = pose_ = pose;
    const auto elapsed = static_cast<float>(time::now() - std::exchange(glidedAt_, time::now()));
    glideLeft_ = glideLeft_ > 0 ? glideLeft_ + elapsed : time::frame() + time::Step;
    glideLeft_ = std::clamp(glideLeft_, time::Step, LongestGlide);
    if (glm::distance(glided_.position, pose.position) > FastestGlide * glideLeft_) placeRigid(pose);
}

Pose Actor::nextGlide() const {
    return blend(glided_, pose_, std::min(time::Step / glideLeft_, 1.0f));
}

void Actor::glide() {
    btVector3 velocity{0, 0, 0}, spin{0, 0, 0};
    if (glideLeft_ > 0) {
        const btTransform next = (nextGlide() * Pose{centre_}).transform();
        btTransformUtil::calculateVelocity(rigid.getWorldTransform(), next, time::Step, velocity, spin);
    }
    rigid.setLinearVelocity(velocity);
    rigid.setAngularVelocity(spin);
}

void Actor::rebuild() {
    if (!std::exchange(rearranged_, false)) return;
    std::vector<Fixture*> solids;
    std::ranges::copy_if(fixtures_, std::back_inserter(solids),
                         [](const Fixture* fixture) { return !fixture->trigger; });
    const bool sameParts = std::ranges::equal(solids, parts_, [](const Fixture* solid, const Part& part) {
        return solid == part.fixture && solid->shape == part.shape;
    });
    const Vec3 centre = chosenCentre ? *chosenCentre * object_.worldScale()
                        : sameParts  ? centre_
                                     : middleOf(solids);

    if (std::exchange(rebuildsWhole_, false) || !sameParts || !alike(centre, centre_)) {
        simulation_->takeFromSolver(*this);
        centre_ = centre;
        buildCompound(solids);
        placeRigid(pose_);
        weigh();
        join();
    } else {
        // A part has only shifted, as forks do: the contacts that hold its load are kept.
        for (int index = 0; index < std::ssize(solids); ++index)
            static_cast<btCompoundShape&>(*compound_)
                .updateChildTransform(index, (Pose{-centre_} * solids[index]->offset).transform());
        weigh();
        simulation_->solver().updateSingleAabb(&rigid);
    }
    wake();
}

void Actor::buildCompound(const std::vector<Fixture*>& solids) {
    auto compound = std::make_unique<btCompoundShape>(false);
    parts_.clear();
    for (Fixture* solid : solids) {
        compound->addChildShape((Pose{-centre_} * solid->offset).transform(), &solid->shape->bullet());
        parts_.push_back({solid, solid->shape});
    }
    compound_ = std::move(compound);
    if (solids.empty()) compound_ = std::make_unique<btEmptyShape>();
    rigid.setCollisionShape(compound_.get());
}

void Actor::weigh() {
    btVector3 inertia = toBullet(Vec3{frozen_ ? 0 : mass / 6});
    if (!frozen_ && !parts_.empty()) compound_->calculateLocalInertia(mass, inertia);
    rigid.setMassProps(frozen_ ? 0 : mass, inertia);
    rigid.updateInertiaTensor();
}

void Actor::join() {
    using Flags = btCollisionObject::CollisionFlags;
    rigid.setCollisionFlags(frozen_ ? Flags::CF_STATIC_OBJECT | Flags::CF_KINEMATIC_OBJECT : 0);
    rigid.forceActivationState(frozen_ ? ISLAND_SLEEPING : ACTIVE_TAG);
    simulation_->solver().addRigidBody(&rigid);
}

void Actor::beginStep() {
    if (frozen_) return glide();
    previous_ = pose_;
    wall = Vec3{0};
    scraping = false;
    if (awake()) applyForces();
}

void Actor::applyForces() {
    for (const Push& push : pushes_)
        rigid.applyForce(toBullet(push.force),
                         toBullet(push.point ? *push.point - pose_.toWorld(centre_) : Vec3{0}));
    rigid.applyTorque(toBullet(std::exchange(torque_, Vec3{0})));
    pushes_.clear();
    // The library holds the forces and the contacts to the body's locks, but not a speed that was set whole.
    rigid.setLinearVelocity(rigid.getLinearVelocity() * rigid.getLinearFactor());
    rigid.setAngularVelocity(rigid.getAngularVelocity() * rigid.getAngularFactor());
}

void Actor::endStep() {
    if (frozen_ && glideLeft_ > 0) {
        placeRigid(nextGlide());
        glideLeft_ = approach(glideLeft_, 0, time::Step);
    }
    if (!awake()) return;
    const btTransform& moved = rigid.getWorldTransform();
    pose_ =
        Pose{fromBullet(moved.getOrigin()), glm::normalize(fromBullet(moved.getRotation()))} * Pose{-centre_};
    unwritten_ = true;
    moveFixtures();
}

void Actor::cutMotion(float share) {
    setPose({previous_.position + motion() * share, pose_.rotation});
}

}  // namespace platform::physics
