// The ways that a level is driven along, for putting a vehicle back on one.
#pragma once

#include <optional>

#include "core/state/engine.h"
#include "platform/ui/minimap.h"

namespace roadshow {

/// One way that can be driven: a line of points along its middle, on its surface.
struct Way {
    enum Direction { EitherWay, OneWay };

    std::vector<Vec3> points;
    float halfWidth = 4;  ///< What can be driven on, to each side of the middle.
    /// A course or a race runs in the order of its points; a street or a track is taken either way.
    Direction direction = EitherWay;
};

/// On the level controller's object: the level's ways, as its scene lays them out.
class Roadbook final : public Component {
public:
    /// Room kept from the edge of a way when a vehicle is put back on it.
    static constexpr float Margin = 2;

    std::vector<Way> ways;

    /// Streets or tracks as the map draws them.
    void addEitherWay(std::span<const Minimap::Stroke> strokes);

    /// The nearest place on a way, clear of its edges, facing along it: the way that it runs, or on a way
    /// that runs either way, the one that heads more towards `towards`, if there is a place to head for, or
    /// else nearer to `yaw`. None if there is no way at all.
    std::optional<Spot> nearest(Vec3 from, float yaw, std::optional<Vec3> towards = {}) const;
};

}  // namespace roadshow
