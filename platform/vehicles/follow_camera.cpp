#include "platform/vehicles/follow_camera.h"

#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/runtime/time.h"

namespace platform {
namespace {

constexpr float LeapSpeed =
    150;  ///< Metres a second. A target that seems faster has been put somewhere else.
constexpr float Clearance = 0.5f;
constexpr float TumblingSpin = 3;

const RayFilter Scenery{.layers = maskOf(Layer::World, Layer::Ground), .movables = false};

}  // namespace

void FollowCamera::onAfterFrame() {
    if (!target) return;
    const float seconds = time::frame();
    if (target != followed_ || glm::distance(target.position(), lastPosition_) > 2 + LeapSpeed * seconds) {
        snap();
    } else if (seconds > 0) {
        track(seconds);
    }
    lastPosition_ = target.position();

    const Vec3 ahead = heading(yaw_) + AxisY * slope_;
    const Vec3 base{lastPosition_.x, level_, lastPosition_.z};
    const Vec3 focus = base + AxisY * (0.5f * height);
    const Vec3 wanted = base + AxisY * height - ahead * distance * (1 + stretch_);
    self().setPosition(keptClear(focus, wanted, seconds)).face(focus + ahead * (0.25f * distance));
}

void FollowCamera::snap() {
    followed_ = target;
    yaw_ = yawOf(target.forward());
    level_ = target.position().y;
    slope_ = stretch_ = lift_ = 0;
    reach_ = room_ = 1;
}

void FollowCamera::track(float seconds) {
    const Vec3 velocity = (target.position() - lastPosition_) / seconds;
    const Body* body = target.findAbove<Body>();
    const bool tumbling =
        target.up().y < 0.6f || (body && glm::length(body->angularVelocity()) > TumblingSpin);

    // A tumbling vehicle's nose says nothing of where it is going.
    float wantedYaw = yawOf(target.forward());
    if (tumbling) wantedYaw = glm::length(flat(velocity)) > 5 ? yawOf(velocity) : yaw_;
    yaw_ += signedAngle(wantedYaw - yaw_) * smoothing(tumbling ? 1.5f : 5, seconds);
    slope_ = std::lerp(slope_, tumbling ? 0 : 0.7f * target.forward().y, smoothing(2.5f, seconds));
    stretch_ = std::lerp(stretch_, 0.15f * clamp01(glm::length(velocity) / 55), smoothing(1.5f, seconds));

    const float y = target.position().y, slack = 0.4f * height;
    level_ = std::clamp(std::lerp(level_, y, smoothing(9, seconds)), y - slack, y + slack);
}

Vec3 FollowCamera::keptClear(Vec3 focus, Vec3 wanted, float seconds) {
    RayFilter filter = Scenery;
    filter.ignoring = target;
    const auto ground = castRay({wanted + AxisY * Clearance, -AxisY}, 3 * Clearance, filter);
    lift_ = std::lerp(lift_, ground ? 3 * Clearance - ground->distance : 0, smoothing(6, seconds));
    wanted.y += lift_;

    // It closes in over a few frames, so that a passing lamp post does not jolt it.
    const float length = glm::distance(focus, wanted);
    const auto wall = castRay({focus, unit(wanted - focus)}, length + Clearance, filter);
    const float room = wall ? std::clamp((wall->distance - Clearance) / length, 0.25f, 1.0f) : 1;
    room_ = std::lerp(room_, room, smoothing(room < room_ ? 7 : 3, seconds));
    reach_ = std::lerp(reach_, room_, smoothing(7, seconds));

    // Pushed in, it keeps its height and looks down on the vehicle.
    const Vec3 pushed = glm::mix(focus, wanted, reach_);
    return {pushed.x, std::lerp(pushed.y, wanted.y, 0.7f), pushed.z};
}

}  // namespace platform
