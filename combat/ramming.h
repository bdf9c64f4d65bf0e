// The ramming levels: a fixed field of cars tagged "enemy1" to "enemy5" by their rank, and a platform that
// comes down once they are all destroyed. Every car of every level has a slot of its own in the wired lists.
#pragma once

#include <array>

#include "core/state/engine.h"
#include "platform/ui/sprite.h"

namespace roadshow {

/// The cars of one ramming level.
struct RammingField {
    static constexpr int MostCars = 5;
    static constexpr int SlotCount = 24;

    struct Car {
        float hardBlow, blow;  ///< What a touch costs it, with `carspeed` above 40 and otherwise.
        float burnsBelow;
    };

    int level;
    int firstSlot;
    int count;
    std::array<Car, MostCars> cars;

    /// Null for a level without one.
    static const RammingField* of(int level);
    /// The tag of a car, counted from 0.
    static std::string tagOf(int index) { return "enemy" + std::to_string(index + 1); }
};

/// On the player's ram: damages the cars that it touches, and lowers the platform after the last.
class enemyhealth final : public Component {
public:
    List<Ref<Image>> barfilling;  ///< Health bars, by slot.
    Objects fire;                 ///< By slot.
    Objects cars;                 ///< From slot 1 on.
    Object winpoint;              ///< Carries `moveup`.
    float carspeed = 0;           ///< Above 40, touches are hard blows.

    // Each takes the burnt-out car of one rank away.
    void wait() { clearAway(0); }
    void wait1() { clearAway(1); }
    void wait2() { clearAway(2); }
    void wait3() { clearAway(3); }
    void wait4() { clearAway(4); }

private:
    void onFrame() override;
    void onTrigger(const Contact& contact) override;
    void hit(const RammingField& field, int index);
    void clearAway(int index);

    std::array<bool, RammingField::MostCars> catchesFire_{};
    std::array<bool, RammingField::MostCars> killed_{};
};

/// Raises the win platform before the cars are let go, and lowers it when they are beaten.
class moveup final : public Component {
public:
    // Local heights of the platform.
    static constexpr float Raised = 15.68f;
    static constexpr float Lowered = 14;
    /// Slots of `car`: the player's, and then the enemies' in the order of their slots.
    enum CarSlot { PlayerCar, FirstEnemy };

    Object camer;  ///< Shows the platform while it moves.
    Object win;    ///< The platform.
    Object arrow;  ///< Points to it in level 1.
    Objects car;

    void Down();
    void stop2();  ///< It is up.
    void stop3();  ///< It is down.

    const Operations& operations() const override;

private:
    void onStart() override { travel(Raised, "stop2"); }
    void travel(float height, const char* then);
};

}  // namespace roadshow
