#include "platform/physics/simulation.h"

#include "platform/runtime/time.h"

namespace platform::physics {
namespace {

constexpr std::size_t Crowd = 200;  ///< So many new fixtures at once are a scene being loaded.
constexpr int DismissalPeriod = 50;
constexpr float SceneryReach = 0.2f;
constexpr float SafeMotion = 0.25f;  ///< No body is swept that moves less in a step, unless it is fast.
constexpr float ImpactDepth = 0.04f;

}  // namespace

std::uint32_t Simulation::enrol(Fixture& fixture) {
    fixtures_[++lastSerial_] = &fixture;
    return lastSerial_;
}

const Fixture* Simulation::fixture(std::uint32_t serial) const {
    const auto found = fixtures_.find(serial);
    return found == fixtures_.end() ? nullptr : found->second;
}

void Simulation::add(Actor& actor) {
    (actor.object().id() ? bodies_ : standIns_).push_back(&actor);
    if (actor.object().id()) reorder();
}

void Simulation::remove(Actor& actor) {
    takeFromSolver(actor);
    for (auto* list : {&bodies_, &standIns_, &staleActors_}) std::erase(*list, &actor);
}

void Simulation::takeFromSolver(Actor& actor) {
    for (Link* link : links_) link->untie(actor);
    if (actor.rigid.isInWorld()) solver_.removeRigidBody(&actor.rigid);
}

void Simulation::refresh() {
    refresh(false);
}

void Simulation::refresh(bool justWritten) {
    for (Actor* actor : staleActors_) actor->readObject();
    staleActors_.clear();

    // Filed in order along a road, they would make a list of the search tree.
    const bool crowd = staleFixtures_.size() > Crowd && staleFixtures_.size() > fixtures_.size();
    if (crowd)
        std::ranges::sort(staleFixtures_, {},
                          [](const Fixture* fixture) { return fixture->collider.id() * 2654435761u; });
    for (Fixture* fixture : staleFixtures_) {
        if (justWritten && fixture->body) {
            fixture->followBody();
        } else {
            fixture->refresh();
        }
    }
    staleFixtures_.clear();
    if (crowd || space_.unbalanced()) space_.rebalance();
}

void Simulation::onBeforeSteps() {
    writeObjects(1);
}

void Simulation::onAfterSteps(float share) {
    writeObjects(share);
}

void Simulation::writeObjects(float share) {
    refresh();
    if (!std::exchange(ordered_, true)) std::ranges::stable_sort(bodies_, {}, &Actor::depth);
    writing_ = true;
    for (Actor* body : bodies_) body->writeObject(share);
    writing_ = false;
}

void Simulation::onStep() {
    refresh();
    for (Actor* body : bodies_) body->rebuild();
    for (Link* link : links_) link->tie();
    for (Actor* body : bodies_) {
        body->beginStep();
        if (body->awake()) callUpScenery(*body);
    }
    for (Actor* standIn : standIns_) standIn->beginStep();

    solver_.stepSimulation(time::Step, 0);

    for (Actor* standIn : standIns_) standIn->endStep();
    for (Actor* body : bodies_) body->endStep();
    stopAtFirstImpacts();
    writeObjects(1);
    refresh(true);

    contacts_.findOverlaps();
    space_.clearMoved();
    if (++stepCount_ % DismissalPeriod == 0) dismissScenery();
    contacts_.report();
}

// The library could hold every fixed collider from the start instead, but in trials that ran 6.6% slower over
// all levels headless (10.79 s against 10.12 s, the best of four each; up to 19% in the towns, where each
// tweened thing that moves is tested against all the scenery about it), and a crash into the stunt park's
// rising bollards then cost two hits instead of one: the contact broke off and began again two steps later.
void Simulation::callUpScenery(const Actor& actor) {
    for (const Fixture* own : actor.fixtures()) {
        if (own->trigger) continue;
        btDbvtVolume reach = own->bounds;
        reach.Expand(toBullet(Vec3{SceneryReach}));
        space_.within(Space::Solids, reach, [](Fixture& near) {
            if (near.body) return;
            if (!near.standIn) near.standIn = std::make_unique<Actor>(near);
            near.standIn->needed = true;
        });
    }
}

void Simulation::dismissScenery() {
    solver_.markNeeded();
    for (Actor* standIn : std::vector{standIns_})
        if (!std::exchange(standIn->needed, false)) standIn->part(0)->standIn.reset();
}

// The solver only sees where bodies stand. One that has gone deep into something, or right through it, is put
// back to where it has just gone in, so that the next step finds the contact on the proper side.
// The library's own continuous collision, which sweeps a sphere inside each body, was tried in its place
// (with all the scenery in its world, which it needs) and is no faster (11.50 s against 11.57 s for all
// levels headless), but it lets a shot through a thin plate, two vehicles that meet head on through each
// other, and a racer at top speed through a barrier; the person-like driver then lost two or three levels a
// seed instead of one.
void Simulation::stopAtFirstImpacts() {
    std::vector<Cut> cuts;
    for (Actor* body : bodies_)
        if (body->awake() && glm::length(body->motion()) > (body->fast ? ImpactDepth : SafeMotion))
            findImpacts(*body, cuts);
    std::ranges::stable_sort(cuts, {}, &Cut::share);
    for (auto cut = cuts.begin(); cut != cuts.end() && cut->share < 1; ++cut)
        if (std::ranges::find(cuts, cut->actor, &Cut::actor) == cut) cut->actor->cutMotion(cut->share);
}

void Simulation::findImpacts(Actor& actor, std::vector<Cut>& cuts) const {
    for (const Fixture* own : actor.fixtures()) {
        if (own->trigger) continue;
        space_.within(Space::Solids, own->sweptBounds(actor.motion()), [&](const Fixture& other) {
            if (other.body && !collide(actor, *other.body)) return;
            // Two bodies that meet are both put back; a shot goes to where its target now is.
            const bool mutual = other.dynamic() && !actor.fast;
            // NOLINTNEXTLINE(clang-analyzer-core.NullDereference): only a fixture with a body is dynamic.
            if (mutual && (other.body->fast || other.body->mass < actor.mass / 10)) return;
            const Vec3 motion = actor.motion() - (mutual ? other.body->motion() : Vec3{0});
            const float distance = glm::length(motion);
            if (mutual && distance < SafeMotion) return;

            const auto impact = own->shape->sweep(own->pose, motion, *other.shape, other.pose);
            if (!impact || impact->distance <= 0) return;
            const float steepness = -glm::dot(impact->normal, motion) / distance;
            if (steepness < 0.01f) return;
            const float share = (impact->distance + ImpactDepth / steepness) / distance;
            cuts.push_back({&actor, share});
            if (mutual && actor.mass > other.body->mass / 10) cuts.push_back({other.body, share});
        });
    }
}

}  // namespace platform::physics
