#pragma once

#include "platform/physics/collider.h"
#include "platform/physics/shape.h"

namespace platform::physics {

class Actor;
class Simulation;

/// A running collider as the simulation holds it: a shape at a pose, filed in a search tree.
class Fixture {
public:
    explicit Fixture(Collider& collider);
    ~Fixture();

    /// Has it read its collider and its object again before they next matter.
    void markStale();
    void refresh();
    /// In place of a refresh, when its body's object has just been put where the body is and nothing else has
    /// changed: it has only been carried along, and stands within the body as it did.
    void followBody();
    void moveTo(const Pose& to);
    /// Takes it out of the simulation until it is refreshed.
    void withdraw();

    /// The object that stands for it in a collision: its body's, or else its own.
    Object owner() const;
    bool dynamic() const;
    /// Its bounds, drawn out over the motion that brought it here.
    btDbvtVolume sweptBounds(Vec3 motion) const;

    Collider& collider;
    const Object object;
    /// New whenever it enters the simulation, so that its old contacts are forgotten. 0 while it is out.
    std::uint32_t serial = 0;
    std::shared_ptr<const Shape> shape;
    Pose pose;
    Pose offset;  ///< From its body's object.
    btDbvtVolume bounds;
    btDbvtNode* leaf = nullptr;
    Actor* body = nullptr;
    /// Stands in for a solid collider without a body, for as long as a moving body is near it.
    std::unique_ptr<Actor> standIn;
    bool trigger = false;
    bool stale = false;
    bool movedThisStep = false;
    bool hasMoved = false;

private:
    Simulation& simulation_;
    std::uint64_t enteredAtStep_ = 0;
};

}  // namespace platform::physics
