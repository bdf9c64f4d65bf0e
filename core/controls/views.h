// The player's choice of camera, and the places that change it.
#pragma once

#include "core/hud/level_hud.h"
#include "platform/physics/sight.h"

namespace roadshow {

/// The button that switches between the follow camera and the chosen vehicle's own.
class cameractive final : public Component {
public:
    Objects cam;  ///< The follow camera, then one for each slot of the level controller's vehicle list.

    void camer();

    const Operations& operations() const override;

private:
    int i = 0;  ///< 1 while the vehicle's camera is on.
};

/// Pulls a camera back to a fixed offset on meeting a trigger tagged "change".
class change final : public Component {
public:
    Object cam1;

private:
    void onTrigger(const Contact& contact) override;
};

/// On whatever the player moves about with: opens the cash machine's view, or offers the seat of a second
/// vehicle.
class controlswitch final : public Component {
public:
    enum Control {
        FirstSetA,  ///< Both switches hide these two...
        FirstSetB,
        SeatedButton0,  ///< The seated set's four buttons.
        SeatedButton1,
        SeatedButton2,
        SeatedButton3,
        SeatedBody,
        NextView,  ///< ...and both show this.
        Machine,   ///< Shown at the cash machine; a body that sitting down releases.
        AwayAtMachine0,
        AwayAtMachine1,
        AwayAtMachine2,
        SeatedSetA,
        SeatedSetB,
        ControlCount
    };

    Objects controls;
    Objects points;  ///< Markers, of which sitting down swaps a pair.
    Object cam;      ///< The camera before the switch.
    Object cam1;     ///< The camera once seated.
    Object sitbtn;

    void Sit();

    const Operations& operations() const override;

private:
    void onTrigger(const Contact& contact) override;
    void onTriggerEnd(const Contact& contact) override;
};

/// A camera that the touch pad turns around its target. It comes in on the near side of whatever would stand
/// between the two.
class OrbitCamera : public Component {
public:
    Object target;
    float distance = 10;
    float yMinLimit = -20;
    float yMaxLimit = 80;
    float x = 0;  ///< Yaw.
    float y = 0;  ///< Pitch.

protected:
    OrbitCamera(float extraYaw, float height) : extraYaw_(extraYaw), height_(height) {}

private:
    void onAfterFrame() override;

    float extraYaw_;
    float height_;
    platform::ClearView view_;
};

class MouseOrbit final : public OrbitCamera {
public:
    MouseOrbit() : OrbitCamera(0, 1) {}
};

class MouseOrbit1 final : public OrbitCamera {
public:
    MouseOrbit1() : OrbitCamera(90, 2.5f) {}
};

}  // namespace roadshow
