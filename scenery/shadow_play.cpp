/*
 * Turns a named child towards the light, and keeps casters and a line falling through the scene.
 * The follower looks for its light and child each frame until it has both, then keeps them, while
 * the casters and the line are gathered once at start.
 */
#include "scenery/shadow_play.h"

namespace roadshow {

using platform::logWarning;

namespace {

constexpr float Floor = -30;
constexpr float Ceiling = 35;
constexpr float LineCeiling = 40;
// A step per frame, however long the frame lasts: 54 units a second at 60 frames a second.
constexpr Vec3 FallPerFrame{0, -0.9f, 0};

/// To the left or the right of the lane in which the light hangs.
float drawLane() {
    // The draw is pushed 12 further out on its own side, so 5 becomes 17 and -5 becomes -17, and
    // nothing lands beyond 27.
    const float across = 15 * dice().real(-1, 1);
    return across + 12 * glm::sign(across);
}

}  // namespace

void LightFollower::onFrame() {
    if (!LightTarget) LightTarget = find(FlatLightName);
    if (!LightTarget) return logWarning("No object named \"{}\" was found", FlatLightName);
    if (!child_) child_ = self().findChild(childName_);
    if (!child_) return logWarning("NOT Collider Found");
    child_.setRotation(platform::rotationBetween(AxisY, LightTarget.position() - self().position()));
}

void SpawnCasters::onStart() {
    casters = Objects(CasterCount);
    casters[0] = find("square");
    line = find("line");
    for (int copy = 1; copy < CasterCount; ++copy)
        casters[copy] =
            copyOf(casters[0]).setPosition(Ceiling * Vec3{dice().real(-1, 1), dice().real(-1, 1), 0});
}

void SpawnCasters::onFrame() {
    for (Object caster : casters) {
        const Vec3 at = caster.position();
        caster.setPosition(at.y < Floor ? Vec3{drawLane(), Ceiling, at.z} : at + FallPerFrame);
    }
    const Vec3 at = line.position();
    line.setPosition(at.y < Floor ? Vec3{at.x, LineCeiling, at.z} : at + FallPerFrame);
}

}  // namespace roadshow
