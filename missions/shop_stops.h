// Where the cart stops in each level of the shop, and how the goods get into its basket there.
#pragma once

#include <array>
#include <span>

#include "core/state/engine.h"

namespace roadshow {

/// One bay and its goods, in the space that the cart and the goods share as their parent.
struct ShopStop {
    /// The way from the shelf to above the basket. What lies in a chest is lifted out first.
    enum class Slide { X, Z, LiftThenZ };

    // The y of the parked cart, the same in every bay, which is why the rows give only x and z.
    static constexpr float Floor = 0.324f;
    // The y to which goods are raised out of a chest before they cross. It is above every dropTo
    // in the table, so the last move is downwards there too.
    static constexpr float LiftHeight = 1.196f;

    // The sort key of the table, and the only field by which a level's rows are found.
    int level;
    // The yaw is in degrees and is applied about the vertical axis. Both 180 and -180 occur and
    // face the same way.
    float x, z, yaw;  ///< Of the cart.
    // Follows the yaw in the table: rows at 0 or 180 either way slide along x, rows at 90 either
    // way along z.
    Slide slide;
    // A coordinate to end at, not a distance: x for Slide::X, z for the other two. It stays within
    // 0.15 of the cart's own coordinate on that axis, so the goods stop over the cart; the first
    // row parks at x -345.672 and slides to -345.65.
    float slideTo;
    // The y where the goods come to rest, in the same space as Floor; the rows range from 0.515 to
    // 0.715.
    float dropTo;
    // 9 is FinalTarget and belongs on a level's last row alone, because it keeps point from going
    // up. In level 2, marker 10 takes point from 0 to 1 and marker 9 leaves it there. The other
    // rows use 10 to 14, the slots from FirstMarker on.
    int marker;  ///< The slot of `Drag2::controls` that shows the way on.

    constexpr Spot bay() const { return {{x, Floor, z}, yaw}; }
};

/// In the order in which they are visited.
inline constexpr auto ShopStops = [] {
    using Slide = ShopStop::Slide;
    // Rows must stay sorted by level, since they are found by binary search. Within a level the
    // position counts from 0 and is what point selects, so a row put in or moved shifts the stops
    // after it, along with the stop numbers that shop_bays.cpp names for levels 4 and 12.
    return std::to_array<ShopStop>({
        {1, -345.672f, -73.282f, -180, Slide::X, -345.65f, 0.55f, 9},

        {2, -352.887f, -64, -90, Slide::Z, -64, 0.67f, 10},
        {2, -356.019f, -72.028f, -180, Slide::X, -356, 0.55f, 9},

        {3, -345.672f, -73.25f, -180, Slide::X, -345.65f, 0.67f, 10},
        {3, -351.143f, -66.123f, 90, Slide::Z, -66.2f, 0.568f, 11},
        {3, -354.35f, -63.97f, -90, Slide::Z, -64.04f, 0.715f, 11},
        {3, -356.019f, -71.978f, -180, Slide::X, -356, 0.55f, 9},

        {4, -354.376f, -66.117f, 90, Slide::Z, -66.1f, 0.69f, 10},
        {4, -344.28f, -59.872f, 0, Slide::X, -344.32f, 0.6f, 10},
        {4, -345.672f, -73.282f, -180, Slide::X, -345.65f, 0.55f, 11},
        {4, -352.887f, -64, -90, Slide::Z, -64, 0.67f, 11},
        {4, -351.102f, -66.118f, 90, Slide::Z, -66.2f, 0.568f, 12},
        {4, -360.428f, -57.023f, 0, Slide::X, -360.45f, 0.675f, 9},

        {5, -357.343f, -66.224f, 90, Slide::Z, -66.25f, 0.515f, 10},
        {5, -344.925f, -49.696f, -90, Slide::Z, -49.72f, 0.54f, 9},

        {6, -351.148f, -66.113f, 90, Slide::Z, -66.2f, 0.568f, 13},
        {6, -359.276f, -69.722f, 180, Slide::X, -359.23f, 0.656f, 13},
        {6, -348.358f, -63.979f, -90, Slide::Z, -64.032f, 0.67f, 9},

        {7, -345.672f, -73.282f, -180, Slide::X, -345.65f, 0.67f, 12},
        {7, -342.258f, -50.932f, 0, Slide::X, -342.27f, 0.568f, 12},
        {7, -356.73f, -63.974f, -90, Slide::Z, -64, 0.67f, 12},
        {7, -343.67f, -72.51f, -180, Slide::X, -343.675f, 0.7f, 9},

        {8, -357.342f, -66.2f, 90, Slide::Z, -66.25f, 0.515f, 11},
        {8, -359.24f, -69.71f, -180, Slide::X, -359.23f, 0.656f, 14},
        {8, -341.207f, -57.296f, 180, Slide::X, -341.294f, 0.68f, 11},
        {8, -358.23f, -60.468f, 180, Slide::X, -358.31f, 0.67f, 11},
        {8, -349.778f, -56.192f, 180, Slide::X, -349.904f, 0.6f, 9},

        {9, -346.39f, -56.769f, 180, Slide::X, -346.32f, 0.67f, 13},
        {9, -357.19f, -57.83f, 180, Slide::X, -357.245f, 0.65f, 13},
        {9, -357.079f, -72.736f, 180, Slide::X, -357.12f, 0.65f, 13},
        {9, -346.41f, -59.269f, 180, Slide::X, -346.39f, 0.67f, 13},
        {9, -360.43f, -56.979f, 0, Slide::X, -360.45f, 0.675f, 11},
        {9, -349.869f, -60.907f, -180, Slide::X, -349.86f, 0.67f, 9},

        {10, -352.735f, -69.16f, -180, Slide::X, -352.7f, 0.67f, 13},
        {10, -359.246f, -72.703f, -180, Slide::X, -359.2f, 0.65f, 13},
        {10, -343.368f, -57.208f, -180, Slide::X, -343.35f, 0.65f, 13},
        {10, -354.235f, -61.812f, -180, Slide::X, -354.09f, 0.67f, 13},
        {10, -352.73f, -72.667f, -180, Slide::X, -352.71f, 0.675f, 13},
        {10, -345.599f, -63.776f, -90, Slide::Z, -63.87f, 0.67f, 13},
        {10, -346.998f, -57.488f, 0, Slide::X, -347.028f, 0.67f, 9},

        {11, -347.101f, -72.7f, -180, Slide::X, -347.12f, 0.67f, 13},
        {11, -344.157f, -49.67f, 90, Slide::Z, -49.66f, 0.65f, 13},
        {11, -360.44f, -60.092f, 0, Slide::X, -360.408f, 0.65f, 13},
        {11, -351.42f, -59.984f, -180, Slide::X, -351.464f, 0.67f, 13},
        {11, -345.518f, -49.676f, -90, Slide::Z, -49.67f, 0.675f, 13},
        {11, -350.553f, -69.954f, -180, Slide::X, -350.587f, 0.67f, 13},
        {11, -354.22f, -56.25f, -180, Slide::X, -354.236f, 0.67f, 13},
        {11, -349.279f, -69.784f, -180, Slide::X, -349.265f, 0.67f, 9},

        {12, -349.187f, -72.747f, -180, Slide::X, -349.15f, 0.67f, 14},
        {12, -345.76f, -69.664f, -180, Slide::X, -345.755f, 0.65f, 14},
        {12, -352.887f, -64, -90, Slide::Z, -64, 0.65f, 12},
        {12, -356.027f, -69.535f, -180, Slide::X, -356.059f, 0.67f, 14},
        {12, -355.07f, -60.149f, -180, Slide::X, -355.116f, 0.675f, 14},
        {12, -346.984f, -57.497f, 0, Slide::X, -347.028f, 0.67f, 13},
        {12, -347.289f, -76.95f, -90, Slide::LiftThenZ, -77, 0.67f, 14},
        {12, -354.32f, -63.97f, -90, Slide::Z, -64.04f, 0.67f, 12},
        {12, -351.447f, -57.384f, 180, Slide::X, -351.48f, 0.67f, 14},
        {12, -355.013f, -57.387f, 180, Slide::X, -355.027f, 0.67f, 9},
    });
}();

constexpr std::span<const ShopStop> shopStopsOf(int level) {
    // Finds the unbroken run of rows with this level; level 3 gives four rows, and a level outside
    // 1 to 12 gives an empty span.
    const auto found = std::ranges::equal_range(ShopStops, level, {}, &ShopStop::level);
    // The span views the constant table itself, so pointers to its rows stay valid for the whole
    // program.
    return {found.begin(), found.end()};
}

}  // namespace roadshow
