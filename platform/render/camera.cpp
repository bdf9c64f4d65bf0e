/*
 * Keeps a shared list of the enabled cameras and converts between world, view and screen. Enabling
 * a camera adds it to the list and disabling removes it, and `main`, `all` and `mayShow` read that
 * list. The point conversions and the orthographic projection build on `halfExtent`, so they agree
 * on what the view covers.
 */
#include "platform/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "platform/render/sky.h"
#include "platform/runtime/service.h"
#include "platform/window/screen.h"

namespace platform {
namespace {

struct RunningCameras : std::vector<Camera*> {};

bool drawnBefore(const Camera* first, const Camera* second) {
    return std::pair{first->depth, first->id()} < std::pair{second->depth, second->id()};
}

}  // namespace

Camera& Camera::main() {
    Camera* top = nullptr;
    for (Camera* camera : service<RunningCameras>())
        if (camera->backdrop != Backdrop::None && (!top || drawnBefore(top, camera))) top = camera;
    if (!top) throw Missing("no camera is running");
    return *top;
}

std::vector<Camera*> Camera::all() {
    std::vector<Camera*> cameras = service<RunningCameras>();
    std::ranges::sort(cameras, drawnBefore);
    return cameras;
}

bool Camera::mayShow(Vec3 point, float radius, Layer layer) {
    const auto& cameras = service<RunningCameras>();
    if (cameras.empty()) return true;
    // With fog ending at 100 and a radius of 5, a centre less than 105 away may show. Orthographic
    // cameras skip this test.
    const float reach = sky()->fogEnd + radius;
    for (const Camera* camera : cameras) {
        if (!(camera->layers & maskOf(layer))) continue;
        if (camera->orthographic || glm::distance(camera->self().position(), point) < reach) return true;
    }
    return false;
}

Mat4 Camera::viewMatrix() const {
    // The conjugate of a unit quaternion is its inverse. Points are moved first and turned after.
    return glm::translate(glm::mat4_cast(glm::conjugate(self().rotation())), -self().position());
}

Mat4 Camera::projectionMatrix() const {
    if (!orthographic)
        return glm::perspectiveLH_NO(glm::radians(fieldOfView), screen().aspect(), nearest, farthest);
    const Vec2 half = halfExtent(0);
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearest, farthest);
}

Ray Camera::rayThrough(Vec2 screenPoint) const {
    const Vec3 origin = screenToWorld(screenPoint, nearest);
    return {origin, orthographic ? self().forward() : unit(screenToWorld(screenPoint, farthest) - origin)};
}

Vec3 Camera::screenToWorld(Vec2 screenPoint, float distance) const {
    // Maps the screen onto -1 to 1: x = 600 on a screen 800 wide gives 0.5, half way from the
    // middle to the edge.
    const Vec2 offset = (screenPoint / screen().size() * 2.0f - 1.0f) * halfExtent(distance);
    return self().position() + self().rotation() * Vec3{offset, distance};
}

std::optional<Vec2> Camera::worldToScreen(Vec3 point) const {
    const Vec3 seen = glm::conjugate(self().rotation()) * (point - self().position());
    // In perspective the extent at depth zero is zero, so this also prevents a division by zero
    // below. An orthographic view with a negative `nearest` accepts points behind its object.
    if (orthographic ? seen.z < std::min(nearest, 0.0f) : seen.z <= 0) return std::nullopt;
    return (Vec2{seen} / halfExtent(seen.z) + 1.0f) / 2.0f * screen().size();
}

Vec2 Camera::halfExtent(float distance) const {
    // At 90 degrees and a distance of 10, half the height is 10 times the tangent of 45 degrees,
    // which is 10.
    const float half = orthographic ? halfHeight : distance * std::tan(glm::radians(fieldOfView) / 2);
    return {half * screen().aspect(), half};
}

void Camera::onEnable() {
    service<RunningCameras>().push_back(this);
}

void Camera::onDisable() {
    std::erase(service<RunningCameras>(), this);
}

}  // namespace platform
