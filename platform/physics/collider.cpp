/*
 * Gives an enabled collider a fixture, and answers ray casts and the search depth from the
 * simulation's space. Changes to a collider just mark its fixture stale. The queries therefore
 * refresh the simulation first, so that they find colliders where they are now rather than where
 * the last step left them.
 */
#include "platform/physics/collider.h"

#include "platform/physics/simulation.h"

namespace platform {

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::setTrigger(bool trigger) {
    trigger_ = trigger;
    reshape();
}

void Collider::reshape() {
    // A disabled collider has no fixture, and loses nothing by that: the one made on enabling
    // starts out stale and reads everything afresh.
    if (fixture_) fixture_->markStale();
}

void Collider::onCreate() {
    watchMoves();
}

void Collider::onEnable() {
    fixture_ = std::make_unique<physics::Fixture>(*this);
}

void Collider::onDisable() {
    fixture_.reset();
}

void Collider::onMoved() {
    reshape();
}

std::optional<RayHit> castRay(const Ray& ray, float length, const RayFilter& filter) {
    auto& simulation = service<physics::Simulation>();
    simulation.refresh();
    return simulation.space().castRay(ray, length, filter);
}

RepeatedRay::RepeatedRay() : near_(std::make_unique<physics::Neighbourhood>()) {}
RepeatedRay::RepeatedRay(RepeatedRay&&) noexcept = default;
RepeatedRay& RepeatedRay::operator=(RepeatedRay&&) noexcept = default;
RepeatedRay::~RepeatedRay() = default;

std::optional<RayHit> RepeatedRay::cast(const Ray& ray, float length, const RayFilter& filter) {
    auto& simulation = service<physics::Simulation>();
    simulation.refresh();
    return simulation.space().castRay(ray, length, filter, near_.get());
}

int searchDepth() {
    auto& simulation = service<physics::Simulation>();
    simulation.refresh();
    return simulation.space().depth(physics::Space::Solids);
}

}  // namespace platform
