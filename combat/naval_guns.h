// Cannon fire at sea, where the water lies at height 0.
#pragma once

#include "combat/ray_gun.h"
#include "platform/ui/sprite.h"

namespace roadshow {

/// A cannonball, which ends on the first thing that it meets or in the water.
class CannonShell final : public Component {
public:
    Template burst, splash;  ///< They must remove themselves.

private:
    void onPhysicsStep() override;
    void onCollision(const Contact& contact) override;
    void end(const Template& effect, Vec3 at);

    bool spent_ = false;
};

/// A cannon that lobs shells along its object's forward axis, and is heard through its `AudioSource`.
class DeckGun final : public Component {
public:
    static constexpr float MuzzleSpeed = 44;
    static constexpr float Gravity = 9.81f;

    Template shell;
    Template smoke;
    float reloadTime = 2;
    bool rationed = false;  ///< Each shot takes one from `GameManager::shoot`.
    bool shakesCamera = false;

    void fire();  ///< Does nothing unless it is loaded.
    bool loaded() const { return readiness() >= 1; }
    float readiness() const;  ///< From 0 just after a shot to 1.
    bool shellInFlight() const;

    /// Where a shell fired now would be after so long.
    Vec3 pathAt(float seconds) const;
    /// The way that a shell fired now would take, point by point, to the water or the land. It passes
    /// through craft, which move on while it flies.
    std::vector<Vec3> flight() const;
    /// The degrees above the level at which a shell comes down on a point; 45 if that is out of range.
    float elevationFor(Vec3 point) const;
    /// Seconds that a shell takes to come down on a point.
    float flightTimeTo(Vec3 point) const;
    /// Where to lay the gun on a craft under way: where she will be by the time that the shell comes down.
    Vec3 leadOn(Object craft) const;

    const Operations& operations() const override;

private:
    double loadedAt_ = 0;
    Objects shells_;
};

/// An enemy's gun crew. They shell the spot where the target is, so a ship under way is seldom hit, and rake
/// it with a machine gun if it comes close.
class GunCrew final : public Component {
public:
    Object target;
    Ref<DeckGun> cannon;  ///< Empty on a ship that has none.
    Object turret;        ///< Turned toward the target; the parent of `barrel`.
    Object barrel;
    float range = 135;
    float scatter = 17;  ///< Metres to either side, and short or long.
    Ref<GunController> machineGun;

private:
    void onFrame() override;
    void layCannon();

    Vec3 error_{13, 0, 13};  ///< Of the next shot. The first is a warning.
};

/// Marks on its object where the player's gun must be laid for a shell to meet a moving ship, and says
/// whether a shell that comes down at a point would meet her.
class LeadMark final : public Component {
public:
    Ref<DeckGun> gun;
    Object target;

    /// Whether she can still be hit: afloat and under way.
    bool live() const;
    /// Whether she is also within the reach of a shell.
    bool inReach() const;
    /// Whether a shell on this way would meet her where she will be.
    bool covers(const std::vector<Vec3>& flight) const;

private:
    void onFrame() override;
};

/// How much more the player's ship can take. It is safe while the level cannot be lost.
class ShipHull final : public Shootable {
public:
    static constexpr float Strength = 100;

    Ref<Image> bar;
    std::function<void()> onSunk;

    void damage(float points);
    void Hit(const Damage& shot) override { damage(shot.damage); }

private:
    void onCollision(const Contact& contact) override;
};

/// A floating mine, set off by the player's ship or by a shell.
class SeaMine final : public Component {
public:
    Template blast;

private:
    void onTrigger(const Contact& contact) override;
};

}  // namespace roadshow
