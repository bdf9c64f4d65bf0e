#include "platform/render/drawing/view.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "platform/runtime/time.h"
#include "platform/window/screen.h"

namespace platform {
namespace {

constexpr float ShadowDepth =
    120;  ///< Metres towards and away from the sun within which things cast shadows.
/// The map's middle moves along the sun's rays in steps of this many metres. Coarse steps cost a little of
/// the depth above, and keep a map of the fixed things' shadows good for longer.
constexpr float ShadowDepthStep = 16;
constexpr float LongestShadow = 50;
constexpr float SmallestCaster = 0.01f;  ///< Its radius over its distance.
constexpr float LampDistance = 130;
constexpr float LampFadeLength = 12;
constexpr float WidestBeam = 170;

Vec3 channels(Color color) {
    return {color.r, color.g, color.b};
}

float strengthOf(const Light& light, const Sky& sky) {
    return light.intensity * (light.onlyInTheDark ? sky.darkness : 1);
}

/// Holds all that a lamp lights.
Bounds litBy(const Light& lamp) {
    if (lamp.kind == Light::Kind::Point || lamp.coneAngle > 90)
        return Bounds::around(lamp.self().position(), Vec3{lamp.range});
    const float radius = lamp.range / (2 * std::cos(glm::radians(lamp.coneAngle / 2)));
    return Bounds::around(lamp.self().position() + lamp.self().forward() * radius, Vec3{radius});
}

}  // namespace

Lamp::Lamp(const Light& light, Vec3 eye, float strength)
    : color(channels(light.color) * strength, 0), position(light.self().position()), range(light.range) {
    const Mat4 turn = glm::mat4_cast(glm::conjugate(light.self().rotation()));
    toOwnSpace = glm::translate(glm::scale(turn, Vec3{1 / range}), eye - position);
    if (light.kind != Light::Kind::Spot) return;
    const float angle = glm::radians(light.coneAngle);
    color.w = 1.67f / std::max(1 - std::cos(angle / 2), 1e-4f);
    if (light.coneAngle < WidestBeam)
        beam.emplace(glm::perspectiveLH_NO(angle, 1.0f, range / 1000, range) *
                     glm::translate(turn, -position));
}

bool Lamp::reaches(const Bounds& bounds) const {
    return bounds.distanceTo(position) < range && (!beam || beam->touches(bounds));
}

View::View(const Camera& camera, std::optional<Vec3> lastShadowCentre)
    : camera(camera),
      sky(platform::sky()),
      eye(camera.self().position()),
      reach(camera.orthographic ? std::numeric_limits<float>::max() : sky->fogEnd),
      pixelAngle(2 * std::tan(glm::radians(camera.fieldOfView / 2)) / static_cast<float>(screen().height)) {
    const Mat4 projection = camera.projectionMatrix();
    frustum_ = Frustum{projection * camera.viewMatrix()};
    uniforms.toClip = projection * Mat4{glm::mat3{camera.viewMatrix()}};
    uniforms.fromClip = glm::inverse(uniforms.toClip);
    uniforms.eye = {eye, static_cast<float>(time::now())};
    uniforms.ambient = {channels(sky->ambient), sky->darkness};
    uniforms.zenith = {channels(sky->zenith), 1};
    uniforms.horizon = {channels(sky->horizon), 1};
    if (!camera.orthographic) {
        const float end = std::min(sky->fogEnd, std::max(camera.farthest, sky->fogStart));
        uniforms.fog = Vec4{1, -sky->fogStart, 0, 0} / std::max(end - sky->fogStart, 0.01f);
    }

    const auto sun = std::ranges::find(Light::all(), Light::Kind::Sun, &Light::kind);
    if (sun != Light::all().end()) takeSun(**sun, lastShadowCentre);
    chooseLamps();
}

void View::takeSun(const Light& sun, std::optional<Vec3> lastShadowCentre) {
    uniforms.towardsSun = {-sun.self().forward(), 0};
    uniforms.sunlight = {channels(sun.color) * channels(sky->sunlight) * strengthOf(sun, *sky), 0};
    const bool flatOverlay = camera.orthographic && camera.backdrop == Camera::Backdrop::None;
    if (!flatOverlay) shadows = sun.shadows;
    if (shadows != Shadows::None) aimShadowMap(sun, lastShadowCentre);
}

void View::aimShadowMap(const Light& sun, std::optional<Vec3> lastCentre) {
    // The map stays where it was until the middle of what it must hold is more than this many steps away,
    // so that it does not flit between two places. It reaches that much farther to make up for it.
    constexpr float Slack = 0.75f;
    const float wanted = sun.shadowDistance * 0.55f;
    const float half = wanted * ShadowMapSize / (ShadowMapSize - 2 * Slack * ShadowStepTexels);
    const float pixel = 2 * half / ShadowMapSize;
    toSun = glm::mat4_cast(glm::conjugate(sun.self().rotation()));
    const Vec3 middle{toSun * Vec4{eye + camera.self().forward() * (sun.shadowDistance - wanted) * 0.85f, 1}};
    // Moving in steps of whole pixels keeps the shadows' edges from crawling, and lets the shadows of fixed
    // things be drawn once for many frames.
    shadowStep = pixel * ShadowStepTexels;
    const Vec3 steps{shadowStep, shadowStep, ShadowDepthStep};
    for (int axis = 0; axis < 3; ++axis) {
        const bool stays = lastCentre && std::abs(middle[axis] - (*lastCentre)[axis]) <= Slack * steps[axis];
        shadowCentre[axis] =
            stays ? (*lastCentre)[axis] : std::round(middle[axis] / steps[axis]) * steps[axis];
    }
    shadowHalf_ = half;
    worldToShadowMap = shadowMapAround(shadowCentre, 0);

    shadowFrustum_ = Frustum{worldToShadowMap};
    uniforms.toShadowMap = glm::translate(worldToShadowMap, eye);
    uniforms.towardsSun.w = pixel;
    aimNearShadowMap();
}

void View::aimNearShadowMap() {
    // It reaches a little beyond what the camera watches, so that its pixels there are about the size of the
    // screen's, and never over more than half the main map.
    constexpr float Reach = 1.2f, LeastHalf = 7, MostOfMain = 0.7f;
    const float half =
        std::min(std::round(std::max(camera.focus * Reach, LeastHalf) * 2) / 2, shadowHalf_ * MostOfMain);
    const float pixel = 2 * half / NearShadowMapSize;
    Vec3 middle{toSun * Vec4{eye + camera.self().forward() * camera.focus, 1}};
    // On whole pixels, or the edges of shadows would crawl as the camera moves.
    middle = Vec3{glm::round(Vec2{middle} / pixel) * pixel, middle.z};
    worldToNearShadowMap =
        glm::translate(glm::orthoLH_NO(-half, half, -half, half, -ShadowDepth, ShadowDepth), -middle) * toSun;
    nearShadowFrustum_ = Frustum{worldToNearShadowMap};
    const float scale = shadowHalf_ / half;
    uniforms.inNearMap = {scale, Vec2{0.5f - 0.5f * scale} + Vec2{shadowCentre - middle} / (2 * half),
                          (shadowCentre.z - middle.z) / (2 * ShadowDepth)};
}

void View::chooseLamps() {
    std::vector<std::pair<float, const Light*>> near;
    for (const Light* lamp : Light::all()) {
        if (lamp->kind == Light::Kind::Sun || lamp->range <= 0 || strengthOf(*lamp, *sky) <= 0.01f) continue;
        const float distance = glm::distance(eye, lamp->self().position());
        if (distance > LampDistance) continue;
        if (sees(litBy(*lamp))) near.emplace_back(distance, lamp);
    }
    std::ranges::stable_sort(near, {}, [](const auto& candidate) { return candidate.first; });

    // A lamp fades as the next in line catches up with it, so that none goes out with a jump.
    const float limit = near.size() > MostLamps ? near[MostLamps].first : LampDistance;
    near.resize(std::min<std::size_t>(near.size(), MostLamps));
    for (const auto& [distance, lamp] : near) {
        const float fade = clamp01((limit - distance) / std::min(LampFadeLength, limit * 0.3f + 0.01f));
        lamps.emplace_back(*lamp, eye, strengthOf(*lamp, *sky) * fade);
    }
}

bool View::seesShadowOf(const Bounds& bounds) const {
    return inShadowRange(bounds) && bounds.radius() > bounds.distanceTo(eye) * SmallestCaster &&
           frustum_.touches(bounds, Vec3{uniforms.towardsSun} * -LongestShadow);
}

bool View::castsShadowIn(const StillMapPlace& map, const Bounds& bounds) const {
    // The eye may also move by a step or so before the map does.
    const float distance = std::max(bounds.distanceTo(eye) - map.slack - 2 * shadowStep, 0.0f);
    return map.frustum.touches(bounds) && bounds.radius() > distance * SmallestCaster;
}

Mat4 View::shadowMapAround(Vec3 centre, float margin) const {
    const float half = shadowHalf_ + margin;
    return glm::translate(glm::orthoLH_NO(-half, half, -half, half, -ShadowDepth, ShadowDepth), -centre) *
           toSun;
}

bool View::inShadowRange(const Bounds& bounds) const {
    return shadows != Shadows::None && shadowFrustum_.touches(bounds);
}

bool View::inNearShadowRange(const Bounds& bounds) const {
    return shadows != Shadows::None && nearShadowFrustum_.touches(bounds);
}

LampSet View::lampsOn(const Bounds& bounds) const {
    LampSet shining;
    for (std::size_t index = 0; index < lamps.size(); ++index) shining[index] = lamps[index].reaches(bounds);
    return shining;
}

float View::fogAt(Vec3 point) const {
    return clamp01(glm::distance(eye, point) * uniforms.fog.x + uniforms.fog.y);
}

}  // namespace platform
