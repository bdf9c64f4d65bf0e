#pragma once

#include <functional>
#include <unordered_map>

#include "scenes/kit/road.h"

namespace roadshow {

/// A point of the ground, and where it lies from the road.
struct GroundPoint : Curve::Nearest {
    Vec3 position{0};
    float roadHeight = 0;
    float steepness = 0;  ///< 0 level to 1 sheer. Not yet known to `reshape`.
};

struct GroundLook {
    Color color = palette::Grass;
    int material = 0;  ///< Its place in `RoadsideStyle::materials`.
};

struct RoadsideStyle {
    float hills = 25;  ///< The height of the highest above the road.
    float roam = 60;  ///< An unseen fence stands about this far from the road; the ground within it is solid.
    /// Given a point at its height among the hills, the height it should have: for lakes, plains and cliffs.
    /// Next to the road the ground keeps to the road's height, whatever this says.
    std::function<float(const GroundPoint&)> reshape;
    std::function<GroundLook(const GroundPoint&)> look;  ///< Grass if empty.
    List<MaterialRef> materials{materials::matt()};
};

/// Rolling ground on both sides of a road, from under its verges out into the fog. The road must not cross
/// itself, and should keep 60 m from any stretch of itself that lies at another height.
class Roadside {
public:
    static constexpr float Reach = 340;  ///< From the road.

    /// The road must outlive it.
    explicit Roadside(const Road& road, RoadsideStyle style = {});

    /// The point of the ground above or below a point.
    Vec3 ground(Vec3 point) const;
    /// On the ground, so far to the right of the road's middle (negative: to the left), facing the road.
    Spot beside(float distance, float offset) const;
    /// Whether something of this radius would stay off the road and its verges.
    bool clearOfRoad(Vec3 point, float radius = 0) const;

private:
    const GroundPoint& corner(int x, int z) const;
    bool roamable(int x, int z) const;
    void addTile(int firstX, int firstZ) const;
    void addFence(MeshBuilder& fence, int x, int z) const;

    const Road& road_;
    RoadsideStyle style_;
    mutable std::unordered_map<std::int64_t, GroundPoint> corners_;
};

}  // namespace roadshow
