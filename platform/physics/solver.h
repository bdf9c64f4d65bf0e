#pragma once

#include "platform/physics/contacts.h"

namespace platform::physics {

/// The pieces that the library's world is made of; a base class, so that they are there before it.
struct SolverParts {
    /// Keeps shots from hitting each other, and a carried body from pushing its carrier.
    struct Filter final : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;
    };

    SolverParts();

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    Filter filter;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver impulses;
};

/// Finds and resolves the contacts between actors, and tells `Contacts` of them.
class Solver final : private SolverParts, public btDiscreteDynamicsWorld {
public:
    explicit Solver(Contacts& contacts);

    /// Marks every actor that another one is near as needed.
    void markNeeded();

private:
    void performDiscreteCollisionDetection() override;
    void review(btPersistentManifold& manifold);

    Contacts& contacts_;
};

/// Whether two actors are kept from passing through each other.
bool collide(const Actor& first, const Actor& second);

}  // namespace platform::physics
