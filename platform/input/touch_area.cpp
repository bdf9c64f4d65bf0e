/*
 * Decides which touch area lies under a point of the screen. Cameras are tried from the topmost
 * down; each casts a ray through the point, and the nearest box it hits on that camera's layers
 * takes the finger. Areas list themselves with the `InputSystem` when enabled; when disabled they
 * leave the list and their grips break.
 */
#include "platform/input/touch_area.h"

#include <limits>

#include "platform/input/input_system.h"
#include "platform/render/camera.h"
#include "platform/window/screen.h"

namespace platform {
namespace {

constexpr float Tiny = 1e-5f;
constexpr float Endless = std::numeric_limits<float>::infinity();

/// The cameras whose pictures show, the topmost first.
std::vector<Camera*> showingCameras() {
    std::vector<Camera*> cameras = Camera::all();
    std::reverse(cameras.begin(), cameras.end());
    const auto opaque = std::ranges::find_if(
        cameras, [](const Camera* camera) { return camera->backdrop != Camera::Backdrop::None; });
    if (opaque != cameras.end()) cameras.erase(opaque + 1, cameras.end());
    return cameras;
}

bool sees(const Camera& camera, const TouchArea& area) {
    return (camera.layers & maskOf(area.self().layer())) != 0;
}

const Camera* cameraOf(const TouchArea& area) {
    for (const Camera* camera : showingCameras())
        if (sees(*camera, area)) return camera;
    return nullptr;
}

/// The ray as seen from a point with the object's rotation. Scale is left out, since it may be zero.
Ray seenFrom(Vec3 origin, Object object, const Ray& ray) {
    // For a rotation the conjugate is the inverse. Lengths are unchanged, so distances along the
    // ray can be compared between areas.
    const Quat back = glm::conjugate(object.rotation());
    return {back * (ray.origin - origin), back * ray.direction};
}

}  // namespace

bool TouchArea::usable() const {
    if (!running()) return false;
    const Vec3 scale = glm::abs(self().worldScale());
    // `localPoint` divides by these two; z may be zero, since an area can be flat.
    return scale.x > Tiny && scale.y > Tiny;
}

const Touch* TouchArea::finger() const {
    return service<InputSystem>().fingerOn(*this);
}

std::optional<Vec2> TouchArea::localPoint(Vec2 screenPoint) const {
    const Camera* camera = cameraOf(*this);
    if (!camera || !usable()) return std::nullopt;
    const Ray ray = seenFrom(self().position(), self(), camera->rayThrough(screenPoint));
    if (std::abs(ray.direction.z) < Tiny) return std::nullopt;
    // Where the ray meets the object's own plane z = 0, even outside the area. With a scale of 2,
    // a hit 3 units to the right gives 1.5.
    return Vec2{ray.at(-ray.origin.z / ray.direction.z)} / Vec2{self().worldScale()};
}

std::optional<float> TouchArea::hitBy(const Ray& ray) const {
    if (!usable()) return std::nullopt;
    const Ray local = seenFrom(self().toWorld(centre), self(), ray);
    const Vec3 half = glm::abs(size * self().worldScale()) / 2.0f;
    // Starting at 0 leaves out boxes behind the ray, and a ray from inside a box gets 0.
    float enters = 0;
    float leaves = Endless;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(local.direction[axis]) < Tiny) {
            if (std::abs(local.origin[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        // Each axis narrows the stretch of the ray that lies in the box. From -5 with direction 1
        // and half 1, middle is 5 and reach 1, so it is inside from 4 to 6. A flat axis has reach
        // 0 and can still be hit, since the last test allows equality.
        const float middle = -local.origin[axis] / local.direction[axis];
        const float reach = half[axis] / std::abs(local.direction[axis]);
        enters = std::max(enters, middle - reach);
        leaves = std::min(leaves, middle + reach);
    }
    return enters <= leaves ? std::optional{enters} : std::nullopt;
}

bool TouchArea::covers(Vec2 screenPoint) const {
    const Camera* camera = cameraOf(*this);
    return camera && hitBy(camera->rayThrough(screenPoint));
}

std::optional<Vec2> TouchArea::reachablePoint() const {
    const Camera* camera = usable() ? cameraOf(*this) : nullptr;
    const auto point = camera ? camera->worldToScreen(self().toWorld(centre)) : std::nullopt;
    if (!point || *point != glm::clamp(*point, Vec2{0}, screen().size())) return std::nullopt;
    // If another area takes this point, a key cannot press this one, even if its edges are free.
    return at(*point) == this ? point : std::nullopt;
}

TouchArea* TouchArea::at(Vec2 screenPoint) {
    // Of two areas that are level, the one added later is drawn on top, and so takes the finger.
    constexpr float Level = 1e-3f;
    for (const Camera* camera : showingCameras()) {
        const Ray ray = camera->rayThrough(screenPoint);
        TouchArea* nearest = nullptr;
        float least = Endless;
        for (TouchArea* area : service<InputSystem>().areas) {
            const auto distance = sees(*camera, *area) ? area->hitBy(ray) : std::nullopt;
            if (!distance || *distance > least + Level) continue;
            // With the nearest at 5, an area at 5.0005 takes over if its id is higher; one at 5.01
            // was passed over above.
            if (nearest && *distance > least - Level && area->id() < nearest->id()) continue;
            nearest = area;
            least = *distance;
        }
        if (nearest) return nearest;
    }
    return nullptr;
}

std::vector<TouchArea*> TouchArea::all() {
    return service<InputSystem>().areas;
}

void TouchArea::onEnable() {
    // Kept in the order of enabling, which `addKeyFingers` reads from the back.
    service<InputSystem>().areas.push_back(this);
}

void TouchArea::onDisable() {
    service<InputSystem>().withdraw(*this);
}

}  // namespace platform
