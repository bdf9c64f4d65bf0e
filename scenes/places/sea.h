// Open water at height 0, off a coast with a harbour. The harbour lies at the origin and opens toward -z.
#pragma once

#include <span>

#include "platform/ui/minimap.h"
#include "scenes/kit/model.h"

namespace roadshow {

inline constexpr float SeaHalfWidth = 300;  ///< To the boom on either side.

struct Island {
    enum Kind { Palms, Wooded, Crag };

    float x{}, z{};
    float radius{};  ///< Of its shore, give or take a tenth.
    float height{};
    Kind kind = Palms;
};

struct Harbour {
    static constexpr Vec3 Mouth{0, 0, -70};  ///< Between the two moles.
    static constexpr float MouthWidth = 64;
    static constexpr Vec3 QuayEdge{0, 2.2f, 40};
    static constexpr Spot Berth{{0, 0, 35}, 90};
};

/// The water reaches `length` out from the harbour, where a boom closes it. The map is made its chart.
void addSea(Object parent, float length, std::span<const Island> islands, Minimap& map);
// Parts of `addSea`.
void addIsland(Object parent, const Island& island);
void addHarbour(Object parent, Minimap& map);

/// Red and green buoys to either side of a course.
void addFairway(Object parent, const std::vector<Vec3>& course, float width, float spacing);
/// A yacht that sails round and round a point, with gulls over it.
void addYacht(Object parent, Vec3 centre, float radius, Color sail);

}  // namespace roadshow
