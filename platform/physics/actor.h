#pragma once

#include <vector>

#include "platform/physics/fixture.h"

namespace platform::physics {

/// What the solver pushes about or pushes against: a `Body`, or the stand-in of a collider that has none.
class Actor {
public:
    Actor();
    /// A stand-in, which is in the simulation from the start.
    explicit Actor(Fixture& fixture);
    ~Actor();

    void enter(Object object);
    void leave();
    bool present() const { return simulation_ != nullptr; }
    Object object() const { return object_; }
    int depth() const { return depth_; }  ///< How many ancestors its object has.

    void attach(Fixture& fixture);
    void detach(Fixture& fixture);
    const std::vector<Fixture*>& fixtures() const { return fixtures_; }
    /// The solid fixture that a contact point's shape index stands for, or null.
    Fixture* part(int index) const;
    /// Has the shape and the mass worked out again before the next step.
    void rearrange() { rearranged_ = true; }

    bool frozen() const { return frozen_; }
    void setFrozen(bool frozen);
    bool awake() const { return !frozen_ && rigid.isActive(); }
    void wake();
    void push(Vec3 force, std::optional<Vec3> worldPoint = {});
    void twist(Vec3 torque);
    /// Has the library slow it by `drag` and `angularDrag`, once they have changed.
    void takeInDrag();

    /// Its object's pose as of the last step, and how far that step took it.
    const Pose& pose() const { return pose_; }
    Vec3 motion() const { return pose_.position - previous_.position; }
    Vec3 centre() const { return centre_; }  ///< Of its mass, from its object.

    void onObjectMoved();
    /// Follows its object, if something other than the simulation has moved that.
    void readObject();
    void writeObject(float share);
    /// Has the solver see a frozen actor travel to a pose, so that it pushes and carries what it touches.
    void glideTo(const Pose& pose);

    void rebuild();
    void beginStep();
    void endStep();
    /// Takes back all but so much of the last step's motion.
    void cutMotion(float share);

    btRigidBody rigid;
    float mass = 1;
    std::optional<Vec3> chosenCentre;  ///< In its object's space.
    float drag = 0;
    float angularDrag = 0.05f;
    bool gravity = true;
    bool fast = false;
    /// For vehicles: it slides along walls, which neither lift it nor tip it.
    bool glancing = false;
    Vec3 wall{0};  ///< For a vehicle: the normal of a fixed wall that it touched in the last step, or zero.
    bool scraping = false;  ///< For a vehicle: its body touched the ground in the last step.
    bool stale = false;
    bool needed = true;  ///< For a stand-in: a body has been near it lately.

private:
    struct Part {
        Fixture* fixture;
        std::shared_ptr<const Shape> shape;  ///< Kept for as long as the compound points to it.
    };
    struct Push {
        Vec3 force;
        std::optional<Vec3> point;
    };

    void setPose(const Pose& pose);
    void placeRigid(const Pose& pose);
    void moveFixtures();
    void stop();
    void buildCompound(const std::vector<Fixture*>& solids);
    void weigh();
    void join();
    void glide();
    Pose nextGlide() const;
    void applyForces();

    Simulation* simulation_ = nullptr;
    Object object_;
    int depth_ = 0;
    std::vector<Fixture*> fixtures_;
    std::vector<Part> parts_;
    std::unique_ptr<btCollisionShape> compound_;
    Vec3 centre_{0};
    bool frozen_ = false;
    bool rearranged_ = false;
    bool rebuildsWhole_ = false;

    Pose pose_;
    Pose previous_;
    Pose written_;            ///< The object's pose when it was last set or read here.
    bool unwritten_ = false;  ///< The object is not at `pose_`.
    Pose glided_;
    float glideLeft_ = 0;
    double glidedAt_ = 0;

    std::vector<Push> pushes_;
    Vec3 torque_{0};
};

}  // namespace platform::physics
