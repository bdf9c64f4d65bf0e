#pragma once

#include <bitset>
#include <optional>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/drawing/bounds.h"
#include "platform/render/light.h"
#include "platform/render/sky.h"

namespace platform {

inline constexpr int ShadowMapSize = 1024;
inline constexpr int NearShadowMapSize = 1024;
/// The shadow map moves in steps of this many of its pixels.
inline constexpr int ShadowStepTexels = 48;
inline constexpr int MostLamps = 4;

/// The shaders' `View` block. Positions are measured from the eye, which keeps them exact far down the road.
struct ViewUniforms {
    Mat4 toClip{1};
    Mat4 fromClip{1};
    Mat4 toShadowMap{1};
    Vec4 eye{0};         ///< In the world. w: the time.
    Vec4 towardsSun{0};  ///< w: the size of a shadow map's pixel.
    Vec4 sunlight{0};
    Vec4 ambient{0};  ///< w: the darkness.
    Vec4 zenith{0};
    Vec4 horizon{0};
    Vec4 fog{0};  ///< Distance times x plus y is the share of fog.
    /// From a place in the frame's shadow map to the same place in the still one: xy scale, zw move.
    Vec4 inStillMap{1, 1, 0, 0};
    /// From a place in the frame's shadow map to the same place in the finer one: x scale, yzw move.
    Vec4 inNearMap{1, 0, 0, 0};
};

/// A lamp that shines in a view.
struct Lamp {
    Lamp(const Light& light, Vec3 eye, float strength);

    /// May also be true just outside its light.
    bool reaches(const Bounds& bounds) const;

    Mat4 toOwnSpace{};  ///< From the eye's. There it shines along z, and its range is 1.
    Vec4 color;         ///< w: how fast the light fades away from the axis; 0 if it shines all round.
    Vec3 position;
    float range;
    std::optional<Frustum> beam;
};

using LampSet = std::bitset<MostLamps>;

/// Where a map of the fixed things' shadows is drawn. It reaches farther than a frame's map, and so serves
/// while that moves a few steps.
struct StillMapPlace {
    Frustum frustum;
    float slack = 0;  ///< How far the eye may go while it is kept, in metres.
};

/// What one camera sees in this frame, and by what light.
class View {
public:
    /// The shadow map stays near where it was, given the centre that it had last time.
    explicit View(const Camera& camera, std::optional<Vec3> lastShadowCentre = {});

    bool showsLayer(Layer layer) const { return camera.layers & maskOf(layer); }
    bool sees(const Bounds& bounds) const {
        return bounds.distanceTo(eye) < reach && frustum_.touches(bounds);
    }
    /// Whether the shadow of something there may be seen.
    bool seesShadowOf(const Bounds& bounds) const;
    /// Whether something fixed there has a shadow worth keeping anywhere in a map of fixed things' shadows,
    /// for as long as that is kept, whichever way the camera turns.
    bool castsShadowIn(const StillMapPlace& map, const Bounds& bounds) const;
    /// The matrix of a map like this frame's, with its middle elsewhere and reaching `margin` metres farther
    /// on each side.
    Mat4 shadowMapAround(Vec3 centre, float margin) const;
    bool inShadowRange(const Bounds& bounds) const;
    /// Whether something there casts a shadow into the finer map around what the camera watches.
    bool inNearShadowRange(const Bounds& bounds) const;
    LampSet lampsOn(const Bounds& bounds) const;
    /// 0 in clear air to 1 where the fog hides everything.
    float fogAt(Vec3 point) const;

    const Camera& camera;
    SkyRef sky;
    Vec3 eye;
    float reach;       ///< Nothing farther is drawn.
    float pixelAngle;  ///< The width of a pixel over its distance.
    Shadows shadows = Shadows::None;
    ViewUniforms uniforms;
    std::vector<Lamp> lamps;  ///< Nearest first.
    /// From the world to the shadow map's clip space. The same from frame to frame until the map moves.
    Mat4 worldToShadowMap{1};
    float shadowStep = 0;  ///< How far the map moves at a time across the sun's rays, in metres.
    Vec3 shadowCentre{0};  ///< The middle of the map, as the sun sees it.
    Mat4 toSun{1};         ///< From the world to the sun's own space, where it shines along z.
    /// From the world to the clip space of a finer map, drawn anew each frame, of the shadows around what the
    /// camera watches: there a texel of the main map would span many pixels.
    Mat4 worldToNearShadowMap{1};

private:
    void takeSun(const Light& sun, std::optional<Vec3> lastShadowCentre);
    void aimShadowMap(const Light& sun, std::optional<Vec3> lastCentre);
    void aimNearShadowMap();
    void chooseLamps();

    Frustum frustum_;
    Frustum shadowFrustum_;
    Frustum nearShadowFrustum_;
    float shadowHalf_ = 0;
};

}  // namespace platform
