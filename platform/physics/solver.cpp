#include "platform/physics/solver.h"

#include "platform/physics/actor.h"

namespace platform::physics {
namespace {

constexpr float WallSlope = 0.5f;  ///< A surface whose normal rises less than this is a wall.
constexpr float GlancingFriction = 0.04f;
// The shares of its true leverage with which a blow turns a vehicle. In full it would send it spinning.
constexpr float WallLeverage = 0.1f;
constexpr float BodyLeverage = 0.5f;

Actor& actorOf(const void* object) {
    return *static_cast<Actor*>(static_cast<const btCollisionObject*>(object)->getUserPointer());
}

btDefaultCollisionConstructionInfo smallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
}

bool carries(const Actor& carrier, const Actor& load) {
    return load.frozen() && load.object() && carrier.object() && load.object().isWithin(carrier.object());
}

bool isShot(const Actor& actor) {
    return actor.object() && actor.object().layer() == Layer::Projectile;
}

// A body that slides over a mesh also meets the edges between its triangles, and would trip on them: such a
// contact is given its triangle's normal. `normal` points away from the mesh.
// The library's own mending of the contacts at inner edges was tried in place of this, and all levels
// headless ran 2% slower (10.70 s against 10.48 s and 10.80 s against 10.58 s, the best of three each) and
// loaded 8% slower (its edge tables are built for each mesh); every level was still won, but the driver's
// game times changed in 10 levels and the person-like driver's in 29.
Vec3 smoothed(Vec3 normal, const Fixture& mesh, int slot, int triangle) {
    if (mesh.shape->form().kind != Form::Kind::Triangles) return normal;
    const Vec3 face = mesh.pose.rotation * mesh.shape->faceNormal(slot, triangle);
    const float agreement = glm::dot(face, normal);
    if (face == Vec3{0}) return normal;
    if (agreement < -0.7f) return -face;
    const bool overTopOfWall = std::abs(face.y) < WallSlope && normal.y > WallSlope;
    return overTopOfWall ? normal : face;
}

/// Lets a vehicle slide, and has a wall push it level and at the height of its centre of mass. `normal`
/// points towards the vehicle; the one to use is returned.
Vec3 glance(Actor& vehicle, const Actor& other, Vec3 normal, btVector3& where, btManifoldPoint& point) {
    if (normal.y < -WallSlope) return normal;
    point.m_combinedFriction = GlancingFriction;
    if (normal.y > WallSlope) {
        vehicle.scraping = true;
        return normal;
    }
    const Vec3 level = unit(flat(normal));
    const Vec3 centre = fromBullet(vehicle.rigid.getCenterOfMassPosition());
    where =
        toBullet(centre + flat(fromBullet(where) - centre) * (other.frozen() ? WallLeverage : BodyLeverage));
    if (other.frozen()) vehicle.wall = level;
    return level;
}

float closingSpeed(const btRigidBody& first, const btRigidBody& second, const btManifoldPoint& point) {
    const auto velocity = [&](const btRigidBody& body) {
        return body.getVelocityInLocalPoint(point.m_positionWorldOnB - body.getCenterOfMassPosition());
    };
    return std::max(0.0f, (velocity(second) - velocity(first)).dot(point.m_normalWorldOnB));
}

}  // namespace

bool collide(const Actor& first, const Actor& second) {
    if (&first == &second || (first.frozen() && second.frozen())) return false;
    return !carries(first, second) && !carries(second, first) && !(isShot(first) && isShot(second));
}

bool SolverParts::Filter::needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const {
    return collide(actorOf(first->m_clientObject), actorOf(second->m_clientObject));
}

SolverParts::SolverParts() : configuration(smallPools()) {
    configuration.setConvexConvexMultipointIterations(4, 3);  // So that a box lands flat on a mesh.
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
}

Solver::Solver(Contacts& contacts)
    : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &impulses, &configuration), contacts_(contacts) {
    setForceUpdateAllAabbs(false);
    getSolverInfo().m_splitImpulsePenetrationThreshold = -0.01f;
    getSolverInfo().m_restitutionVelocityThreshold = 1;
}

void Solver::markNeeded() {
    const auto& pairs = broadphase.getOverlappingPairCache()->getOverlappingPairArray();
    for (int index = 0; index < pairs.size(); ++index)
        for (const btBroadphaseProxy* proxy : {pairs[index].m_pProxy0, pairs[index].m_pProxy1})
            actorOf(proxy->m_clientObject).needed = true;
}

void Solver::performDiscreteCollisionDetection() {
    btDiscreteDynamicsWorld::performDiscreteCollisionDetection();
    for (int index = 0; index < dispatcher.getNumManifolds(); ++index)
        review(*dispatcher.getManifoldByIndexInternal(index));
}

void Solver::review(btPersistentManifold& manifold) {
    Actor &first = actorOf(manifold.getBody0()), &second = actorOf(manifold.getBody1());
    const bool moving = first.awake() || second.awake();
    for (int index = 0; index < manifold.getNumContacts(); ++index) {
        btManifoldPoint& point = manifold.getContactPoint(index);
        const Fixture *a = first.part(point.m_index0), *b = second.part(point.m_index1);
        if (!a || !b) continue;

        const Vec3 where = fromBullet(point.m_positionWorldOnB);
        const Vec3 found = fromBullet(point.m_normalWorldOnB);
        Vec3 normal = -smoothed(-smoothed(found, *b, point.m_partId1, point.m_index1), *a, point.m_partId0,
                                point.m_index0);
        point.m_combinedFriction = std::sqrt(a->collider.friction * b->collider.friction);
        point.m_combinedRestitution = std::max(a->collider.bounce, b->collider.bounce);
        if (first.glancing) normal = glance(first, second, normal, point.m_positionWorldOnA, point);
        if (second.glancing) normal = -glance(second, first, -normal, point.m_positionWorldOnB, point);
        point.m_distance1 *= std::max(0.0f, glm::dot(found, normal));
        point.m_normalWorldOnB = toBullet(normal);

        contacts_.addCollision(*a, *b, where, normal, closingSpeed(first.rigid, second.rigid, point));
        if (!moving) return;
    }
}

}  // namespace platform::physics
