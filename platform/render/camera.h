#pragma once

#include <optional>

#include "platform/math/color.h"
#include "platform/runtime/component.h"

namespace platform {

/// A view along its object's forward axis. Running cameras draw in order of depth, the highest last; one that
/// fills the screen with sky or colour hides those below it, which then cost nothing.
class Camera final : public Component {
public:
    enum class Backdrop { Sky, Color, None };

    float depth = 0;  ///< Of two that are equal, the one added later is on top.
    Layers layers = WorldLayers;
    Backdrop backdrop = Backdrop::Sky;
    Color color = colors::Black;
    float fieldOfView = 55;  ///< Vertical.
    bool orthographic = false;
    float halfHeight = 5;  ///< Of an orthographic view.
    float nearest = 0.3f;
    float farthest = 600;
    /// How far along the view lies what it watches, in metres. The shadows around there are drawn finest.
    float focus = 8;

    /// The running camera on top that has a backdrop: the one the player looks through. Throws `Missing` if
    /// none.
    static Camera& main();
    /// Every running camera, lowest depth first.
    static std::vector<Camera*> all();
    /// Whether a running camera that draws this layer could show something within `radius` of `point`: that
    /// is, whether it is nearer than the fog's end. With no camera running, there is no telling, and it
    /// could.
    static bool mayShow(Vec3 point, float radius, Layer layer);

    /// World to view space, where z is the distance along the view. The object's scale plays no part.
    Mat4 viewMatrix() const;
    Mat4 projectionMatrix() const;

    Ray rayThrough(Vec2 screenPoint) const;
    /// The point of the world under a screen point, `distance` along the view's axis.
    Vec3 screenToWorld(Vec2 screenPoint, float distance) const;
    /// Nothing for a point behind the camera.
    std::optional<Vec2> worldToScreen(Vec3 point) const;

private:
    /// Half the width and height of what is seen at a distance.
    Vec2 halfExtent(float distance) const;

    void onEnable() override;
    void onDisable() override;
};

}  // namespace platform
