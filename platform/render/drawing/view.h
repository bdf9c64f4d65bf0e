#pragma once

#include <vector>

#include "platform/render/camera.h"
#include "platform/render/drawing/bounds.h"
#include "platform/render/light.h"
#include "platform/render/sky.h"

namespace platform {

inline constexpr int ShadowMapSize = 1024;
inline constexpr int MostLamps = 4;  ///< Each costs every pixel that any of them may reach.

/// The shaders' `View` block. Positions are measured from the eye, which keeps them exact far down the road.
struct ViewUniforms {
    struct Lamp {
        Vec4 position{0};   ///< w: one over the range squared.
        Vec4 direction{0};  ///< Times the cosine to it, plus w, gives the share of light inside the cone.
        Vec4 color{0};
    };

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
    std::array<Lamp, MostLamps> lamps;
};

/// What one camera sees in this frame, and by what light.
class View {
public:
    explicit View(const Camera& camera);

    bool showsLayer(Layer layer) const { return camera.layers & maskOf(layer); }
    bool sees(const Bounds& bounds) const {
        return bounds.distanceTo(eye) < reach && frustum_.touches(bounds);
    }
    /// Whether the shadow of something there may be seen.
    bool seesShadowOf(const Bounds& bounds) const;
    bool inShadowRange(const Bounds& bounds) const;
    bool inLamplight(const Bounds& bounds) const;
    /// 0 in clear air to 1 where the fog hides everything.
    float fogAt(Vec3 point) const;

    const Camera& camera;
    SkyRef sky;
    Vec3 eye;
    float reach;  ///< Nothing farther is drawn.
    Shadows shadows = Shadows::None;
    ViewUniforms uniforms;

private:
    void takeSun(const Light& sun);
    void aimShadowMap(const Light& sun);
    void chooseLamps();

    Frustum frustum_;
    Frustum shadowFrustum_;
    std::vector<Vec4> lampSpheres_;
};

}  // namespace platform
