#pragma once

#include "core/state/engine.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

namespace roadshow {

/// On the player's collector, tagged "Collect": offers ammunition and health around an arena, takes them in,
/// and shows what is left to fire.
class weaponcollect final : public Component {
public:
    static constexpr int PerKind = 3;

    /// What one pickup gives.
    struct Ration {
        int shots = 0;
        int missiles = 0;
    };
    static Ration rationOf(int level);

    Ref<Image> filling;  ///< The player's health.
    Object shootbtn, missilebtn;
    Ref<Text> shoottext, missiletext;
    Objects missile, fire, health;  ///< The pickups; `fire` is the gun's ammunition.

    void active();   ///< Shows a pickup of any kind.
    void disable();  ///< Hides the latest one.

private:
    enum Kind { Missiles, Shots, Health, KindCount };

    void onStart() override;
    void onFrame() override;
    void onTrigger(const Contact& contact) override;
    bool take(Object pickup);
    void offer(int kind);
    int& placeOf(int kind) { return kind == Missiles ? mis : kind == Shots ? fir : heal; }
    Object latestOf(int kind);
    void beginCycle(float delay, void (weaponcollect::*step)());

    int no = Missiles;               ///< The kind of the latest timed pickup.
    int mis = 0, fir = 0, heal = 0;  ///< Which of each kind was shown last.
    // Since the latest timed pickup:
    bool check = false;                                   ///< low health has had its own,
    bool check1 = false, check2 = false, check3 = false;  ///< and shots, missiles, health have been taken.

    bool check4 = false;  ///< The gun's button is hidden for want of shots.
    bool check5 = false;  ///< The same for the missile's.
    int cycles_ = 0;
};

}  // namespace roadshow
