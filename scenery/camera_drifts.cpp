/*
 * Moves cameras one step a frame. A sideways step followed by a turn back to the target bends the
 * path into a circle.
 */
#include "scenery/camera_drifts.h"

#include "platform/render/camera.h"

namespace roadshow {
namespace {

void circle(Object camera, float step, Object target) {
    camera.advance(AxisX * step);
    camera.face(target.position());
}

}  // namespace

void camermove::onStart() {
    // If the frame time is 0.02 here, a speed of 3 becomes a fixed step of 0.06.
    speed *= time::frame();
}

void camermove::onFrame() {
    circle(self(), speed, traget);
}

void camermovementt::onStart() {
    speed = 2.5f * time::frame();
}

void camermovementt::onFrame() {
    circle(self(), speed, target);
}

void lookat::onFrame() {
    circle(self(), speed * time::frame(), target);
}

void racecammove::onFrame() {
    self().advance(AxisZ * 0.75f * time::frame());
}

void BillBoard::onFrame() {
    self().setRotation(Camera::main().self().rotation());
}

}  // namespace roadshow
