/*
 * Hangs the camera from a helper object at the pivot and turns that object, so the camera keeps
 * its distance as it circles.
 */
#include "frontend/vehicles/orbit_camera.h"

#include "platform/input/input.h"

namespace roadshow {

using platform::Touch;

void MoveCam::onStart() {
    camParent = Object::create("camParent").setPosition(pivotPoint.position());
    // This must come first: after the next step the camera's parent is camParent itself.
    camParent.setParentInPlace(self().parent());
    self().setParentInPlace(camParent);
}

void MoveCam::onFrame() {
    if (input::pointerPressed()) {
        oldInputPosition = input::pointer();
        for (const Touch& touch : input::touches())
            if (touch.position == oldInputPosition) finger_ = touch.finger;
    }
    const Touch* touch = finger_ ? input::touch(*finger_) : nullptr;
    if (!touch || touch->gone()) return finger_.reset();

    // The drag is 0 in the frame of the press; after that, 10 pixels turn the view by 3 degrees at
    // the default sensitivity.
    const float drag = touch->position.x - std::exchange(oldInputPosition, touch->position).x;
    if (drag != 0) camParent.turn(AxisY * (naturalMotion ? drag : -drag) * tumbleSensitivity);
}

}  // namespace roadshow
