/*
 * Steers agents over baked ground. Enabled meshes and agents enter themselves in one shared
 * `Running`, where agents look for ground and for each other. An agent with a destination plans
 * again every quarter of a second, drops the corners it has come close to, and then either walks
 * or leaves the steering to whoever reads `desiredVelocity`. The corners are kept in reverse, so
 * the next one is popped off the back and the front is the end of the way.
 */
#include "platform/navigation/navigation.h"

#include "platform/navigation/tiled_mesh.h"
#include "platform/runtime/service.h"
#include "platform/runtime/time.h"

namespace platform {
namespace {

constexpr float ReplanPeriod = 0.25f;
constexpr float ReplanDistance = 2;  // A destination that jumps this far is planned for at once.
constexpr float CornerReached = 0.05f;

// Plain pointers that own nothing: `onDisable` has to take each one out again.
struct Running {
    std::vector<NavigationMesh*> meshes;
    std::vector<NavigationAgent*> agents;
};

}  // namespace

// Defined here, where `TiledMesh` is a complete type, because the `unique_ptr` to it needs that.
NavigationMesh::NavigationMesh() = default;
NavigationMesh::~NavigationMesh() = default;

void NavigationMesh::onEnable() {
    service<Running>().meshes.push_back(this);
}

void NavigationMesh::onDisable() {
    std::erase(service<Running>().meshes, this);
}

TiledMesh& NavigationMesh::tiles() {
    // Built at the first question and from a copy, so later changes to `triangles` or `clearance`
    // have no effect.
    if (!tiles_) tiles_ = std::make_unique<TiledMesh>(triangles, clearance);
    return *tiles_;
}

bool NavigationAgent::onMesh() const {
    return footing(self().position()).has_value();
}

void NavigationAgent::setDestination(Vec3 point) {
    // Measured from the point last planned for, not the last one set, so a destination that creeps
    // along in small moves still triggers a plan once they add up to 2 m.
    const bool jumped = !destination_ || glm::distance(point, plannedFor_) > ReplanDistance;
    destination_ = point;
    if (jumped) plan();
}

Vec3 NavigationAgent::desiredVelocity() const {
    if (corners_.empty()) return Vec3{0};
    const Vec3 position = self().position();
    // Compares the level distance to the end of the way, not the length still to walk.
    if (glm::length(flat(corners_.front() - position)) <= std::max(stoppingDistance, CornerReached))
        return Vec3{0};
    return unit(flat(corners_.back() - position)) * speed;
}

void NavigationAgent::onEnable() {
    service<Running>().agents.push_back(this);
}

void NavigationAgent::onDisable() {
    std::erase(service<Running>().agents, this);
}

void NavigationAgent::onFrame() {
    if (!destination_) return;
    if (time::now() - plannedAt_ >= ReplanPeriod) plan();

    // One that only advises is never steered exactly over a corner.
    const float reached = movesObject ? CornerReached : 4 * radius;
    // The last corner stays, since `desiredVelocity` needs it to tell when to stop. At a radius of
    // 0.5 an agent that only advises drops a corner from 2 m away.
    while (corners_.size() > 1 && glm::length(flat(corners_.back() - self().position())) < reached)
        corners_.pop_back();
    if (movesObject) walk();
}

std::optional<NavigationAgent::Footing> NavigationAgent::footing(Vec3 position) const {
    // The first mesh with ground in reach wins, in the order of enabling, even if a later one is
    // nearer.
    for (NavigationMesh* mesh : service<Running>().meshes)
        if (const auto point = mesh->tiles().nearest(position)) return Footing{&mesh->tiles(), *point};
    return std::nullopt;
}

void NavigationAgent::plan() {
    // Stamped before the ground is looked for, so an agent off the mesh waits a full period before
    // it tries again and keeps its old corners meanwhile.
    plannedAt_ = time::now();
    plannedFor_ = *destination_;
    const auto start = footing(self().position());
    if (!start) return;
    corners_ = start->mesh->findWay(start->point, *destination_);
    std::ranges::reverse(corners_);
}

void NavigationAgent::walk() {
    const Vec3 velocity = desiredVelocity();
    Vec3 position = self().position();
    if (velocity != Vec3{0}) {
        // Taken at the agent's own height, so the whole step is level; the footing below then sets
        // the height.
        const Vec3 corner{corners_.back().x, position.y, corners_.back().z};
        position = approach(position, corner, speed * time::frame());
        self().setRotation(turnedTowards(self().rotation(), facing(velocity), angularSpeed * time::frame()));
    }
    position += pushFromOthers();
    if (position == self().position()) return;
    // A step or push that ends with no ground in reach is dropped, and the object stays where it
    // was.
    if (const auto ground = footing(position)) self().setPosition(ground->point);
}

Vec3 NavigationAgent::pushFromOthers() const {
    Vec3 push{0};
    for (const NavigationAgent* other : service<Running>().agents) {
        // Agents with a higher number are skipped, as they give way themselves. With equal numbers
        // both move by half the overlap: at radii of 0.5 and 0.6 m apart, each moves 0.2 m.
        if (other == this || other->avoidancePriority > avoidancePriority) continue;
        const Vec3 away = self().position() - other->self().position();
        const float overlap = radius + other->radius - glm::length(flat(away));
        if (overlap > 0 && std::abs(away.y) < height) push += unit(flat(away)) * (overlap / 2);
    }
    return push;
}

}  // namespace platform
