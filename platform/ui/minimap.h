#pragma once

#include <vector>

#include "platform/render/renderer.h"

namespace platform {

/// A round map on the overlay that follows an object, its heading upwards.
class Minimap final : public QuadRenderer {
public:
    /// A road or shore on the map: a line of world points, so many metres wide.
    struct Stroke {
        std::vector<Vec3> points;
        float width = 10;
        Color color = rgb(0xe9edf2);
    };

    Object target;
    float radius = 1.2f;  ///< On the overlay.
    float range = 110;    ///< Metres from the centre to the rim.
    Color ground = rgb(0x4f8f4a, 0.85f);
    std::vector<Stroke> strokes;
    std::vector<Vec3> route;  ///< A way to follow, in world points, drawn over the roads.
    Color routeColor = rgb(0xffd23f);

    void addQuads(std::vector<Quad>& quads, const Camera& camera) const override;
};

/// Shows its object on the minimap while it is running.
class MapIcon final : public Component {
public:
    enum class Shape { Dot, Arrow };

    Color color = rgb(0xffd23f);
    Shape shape = Shape::Dot;
    bool visible = true;
    bool staysOnRim = true;  ///< When out of range.

private:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace platform
