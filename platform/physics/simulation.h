#pragma once

#include <unordered_map>

#include "platform/physics/link.h"
#include "platform/physics/solver.h"
#include "platform/physics/space.h"
#include "platform/runtime/service.h"

namespace platform::physics {

/// Steps the bodies and keeps them and the scene tree in agreement. Changes to the tree are only noted when
/// they happen and taken in when they next matter. The solver sees the bodies and just the scenery that is
/// near one.
class Simulation final : public System {
public:
    Space& space() { return space_; }
    const Space& space() const { return space_; }
    Solver& solver() { return solver_; }
    std::uint64_t stepCount() const { return stepCount_; }
    /// It is moving the bodies' objects itself.
    bool writing() const { return writing_; }

    std::uint32_t enrol(Fixture& fixture);
    void strikeOff(const Fixture& fixture) { fixtures_.erase(fixture.serial); }
    const Fixture* fixture(std::uint32_t serial) const;

    void add(Actor& actor);
    void remove(Actor& actor);
    void takeFromSolver(Actor& actor);
    void reorder() { ordered_ = false; }
    void add(Link& link) { links_.push_back(&link); }
    void remove(Link& link) { std::erase(links_, &link); }

    void refreshLater(Fixture& fixture) { staleFixtures_.push_back(&fixture); }
    void refreshLater(Actor& actor) { staleActors_.push_back(&actor); }
    void forget(Fixture& fixture) { std::erase(staleFixtures_, &fixture); }
    /// Takes in what has changed in the scene tree.
    void refresh();

private:
    /// The share of its last step's motion that a body may keep.
    struct Cut {
        Actor* actor;
        float share;
    };

    /// With `justWritten`, nothing has changed since the last refresh but that the bodies' objects have been
    /// put where the bodies are.
    void refresh(bool justWritten);
    void onBeforeSteps() override;
    void onStep() override;
    void onAfterSteps(float share) override;

    void writeObjects(float share);
    void callUpScenery(const Actor& actor);
    void dismissScenery();
    void stopAtFirstImpacts();
    void findImpacts(Actor& actor, std::vector<Cut>& cuts) const;

    Space space_;
    Contacts contacts_{*this};
    Solver solver_{contacts_};
    std::unordered_map<std::uint32_t, Fixture*> fixtures_;
    std::vector<Actor*> bodies_;
    std::vector<Actor*> standIns_;
    std::vector<Link*> links_;
    std::vector<Fixture*> staleFixtures_;
    std::vector<Actor*> staleActors_;
    std::uint32_t lastSerial_ = 0;
    std::uint64_t stepCount_ = 0;
    bool ordered_ = true;
    bool writing_ = false;
};

}  // namespace platform::physics
