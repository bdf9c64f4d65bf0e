#include "platform/vehicles/follow_camera.h"

#include "platform/physics/body.h"
#include "platform/runtime/time.h"

namespace platform {
namespace {

constexpr float LeapSpeed =
    150;  ///< Metres a second. A target that seems faster has been put somewhere else.
constexpr float Clearance = ClearView::Clearance;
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
    const Vec3 sighted = base + AxisY * (aim * height) + ahead * (0.25f * distance);
    self().setPosition(keptClear(focus, wanted, seconds)).face(sighted);
}

void FollowCamera::snap() {
    followed_ = target;
    yaw_ = yawOf(target.forward());
    level_ = target.position().y;
    slope_ = stretch_ = lift_ = 0;
    view_.reset();
    headroom_ = 1;
    duck_ = 0;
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
    wanted = ducked(focus, wanted, filter, seconds);

    // Pushed in, it keeps most of its height and looks down on the vehicle, where nothing is in the way of
    // that. It comes down quickly below a solid, at once below an awning, and rises again slowly.
    const Vec3 pushed = view_.eye(focus, wanted, filter, seconds);
    const Vec3 raised{pushed.x, std::lerp(pushed.y, wanted.y, 0.7f), pushed.z};
    const float rise = glm::distance(focus, raised);
    if (rise < 1e-3f) return pushed;
    const Ray up{focus, (raised - focus) / rise};
    if (castScreens(up, rise + Clearance, filter)) {
        headroom_ = 0;
    } else {
        const bool roomAbove = !castRay(up, rise + Clearance, filter);
        headroom_ = std::lerp(headroom_, roomAbove ? 1.0f : 0.0f, smoothing(roomAbove ? 3 : 7, seconds));
    }
    return glm::mix(pushed, raised, headroom_);
}

Vec3 FollowCamera::ducked(Vec3 focus, Vec3 wanted, const RayFilter& filter, float seconds) {
    // Under an awning or a low crown it stays behind the vehicle, low, rather than come in over its roof.
    const Vec3 low{wanted.x, std::lerp(focus.y, wanted.y, 0.25f), wanted.z};
    const auto room = [&](Vec3 eye) {
        const float length = glm::distance(focus, eye);
        return castSight({focus, (eye - focus) / length}, length, filter).value_or(length) / length;
    };
    const bool under = room(low) > room(wanted) + 0.2f;
    duck_ = std::lerp(duck_, under ? 1.0f : 0.0f, smoothing(4, seconds));
    return glm::mix(wanted, low, duck_);
}

}  // namespace platform
