/*
 * Looks up a target size by pulse number and current level in one constant table, and starts a
 * back-and-forth elastic scale tween towards it. The lookup is made once, at start, and a pair
 * with no row starts no tween. Two components also read the stage of the drag task each frame and
 * ask for sizes of their own, past the table.
 */
#include "scenery/pulses.h"

#include <array>

#include "core/state/game_manager.h"
#include "platform/tween/tween.h"

namespace roadshow {
namespace {

struct PulseRow {
    int number;
    // A row that names fewer than three levels has the rest filled with zeros: {2, 12} is stored
    // as 2, 12, 0.
    std::array<int, 3> levels;
    Vec3 size;
};

// Keep each pair of number and level in one row, since the first match wins. A pair left out means
// no pulse there, as with number 1 in level 1.
constexpr PulseRow PulseSizes[]{
    {0, {1, 3, 7}, {0.69f, 0.203f, 1.94f}},   {0, {2, 12}, {0.0195f, 0.0057f, 0.0544f}},
    {0, {5, 8}, {1.0545f, 1.0545f, 1.0545f}}, {0, {6}, {0.416f, 0.67f, 0.3644f}},
    {0, {9}, {0.405f, 0.652f, 0.354f}},       {0, {10}, {0.6237f, 0.2191f, 2.094f}},
    {0, {11}, {0.01937f, 0.00565f, 0.054f}},

    {1, {2}, {0.69f, 0.2f, 1.92f}},           {1, {3, 4, 6}, {0.73f, 0.21f, 2.04f}},
    {1, {5}, {0.033f, 0.033f, 0.033f}},       {1, {7}, {0.028f, 0.028f, 0.028f}},
    {1, {8}, {0.019f, 0.0056f, 0.054f}},      {1, {9}, {0.021f, 0.0061f, 0.0585f}},
    {1, {10}, {0.02f, 0.0056f, 0.053f}},      {1, {11}, {0.0287f, 0.0287f, 0.0287f}},
    {1, {12}, {0.015f, 0.0043f, 0.055f}},

    {2, {2}, {0.69f, 0.2f, 1.92f}},           {2, {3, 12}, {0.73f, 0.73f, 0.73f}},
    {2, {4, 9}, {0.0195f, 0.0048f, 0.046f}},  {2, {6, 8}, {0.019f, 0.0055f, 0.0525f}},
    {2, {7}, {0.656f, 0.722f, 0.581f}},       {2, {10}, {0.01872f, 0.0055f, 0.0522f}},
    {2, {11}, {0.01886f, 0.0055f, 0.0526f}},

    {3, {2}, {0.69f, 0.2f, 1.92f}},           {3, {3}, {0.73f, 0.73f, 0.73f}},
    {3, {4}, {0.673f, 0.196f, 1.88f}},        {3, {7}, {0.448f, 0.672f, 0.448f}},
    {3, {8}, {0.7933f, 0.58f, 0.58f}},        {3, {9}, {0.0178f, 0.0052f, 0.04968f}},
    {3, {10}, {0.253f, 0.235f, 0.3375f}},     {3, {11}, {0.7427f, 0.7427f, 0.7427f}},
    {3, {12}, {0.022f, 0.0051f, 0.0487f}},

    {4, {2}, {0.69f, 0.2f, 1.92f}},           {4, {3}, {0.73f, 0.73f, 0.73f}},
    {4, {4}, {0.524f, 0.844f, 0.46f}},        {4, {8}, {0.65f, 0.65f, 0.6f}},
    {4, {9}, {0.3909f, 0.655f, 0.223f}},      {4, {10}, {0.02f, 0.0057f, 0.0546f}},
    {4, {11}, {0.022f, 0.022f, 0.022f}},      {4, {12}, {0.508f, 0.69f, 0.531f}},

    {5, {2}, {0.69f, 0.2f, 1.92f}},           {5, {3}, {0.73f, 0.73f, 0.73f}},
    {5, {4}, {0.524f, 0.844f, 0.46f}},        {5, {8}, {0.65f, 0.65f, 0.6f}},
    {5, {9}, {0.785f, 0.785f, 0.785f}},       {5, {10}, {0.654f, 0.5785f, 0.604f}},
    {5, {11}, {0.019f, 0.0056f, 0.0536f}},    {5, {12}, {0.47f, 0.752f, 0.41f}},

    {6, {9}, {0.785f, 0.785f, 0.785f}},       {6, {10, 12}, {0.48f, 0.48f, 0.48f}},
    {6, {11}, {0.878f, 0.878f, 0.878f}},

    {7, {9}, {0.785f, 0.785f, 0.785f}},       {7, {10}, {0.48f, 0.48f, 0.48f}},
    {7, {11}, {0.3597f, 0.35967f, 0.161f}},   {7, {12}, {0.029f, 0.0086f, 0.082f}},

    {8, {9}, {0.785f, 0.785f, 0.785f}},       {8, {10}, {0.48f, 0.48f, 0.48f}},
    {8, {11}, {0.3597f, 0.35967f, 0.161f}},   {8, {12}, {0.5151f, 0.5151f, 0.5151f}},

    {9, {9}, {0.785f, 0.785f, 0.785f}},       {9, {10}, {0.48f, 0.48f, 0.48f}},
    {9, {11}, {0.3597f, 0.35967f, 0.161f}},   {9, {12}, {0.6425f, 0.1875f, 1.79f}},
};

void pulse(Object object, Vec3 size, float duration) {
    tween::scale(object, {.x = size.x,
                          .y = size.y,
                          .z = size.z,
                          .time = duration,
                          .ease = Ease::OutElastic,
                          .loop = Loop::BackAndForth});
}

}  // namespace

// Scans the rows in order and takes the first that holds both the number and the level. Number 2
// in level 9 finds the row {4, 9} and gets 0.0195, 0.0048, 0.046.
std::optional<Vec3> pulseSize(int number, int level) {
    // Without this test, level 0 would match that padding, and number 0 would get the size of its
    // {2, 12} row.
    if (level < 1) return std::nullopt;  // Unused places in a row's levels read 0.
    for (const PulseRow& row : PulseSizes)
        if (row.number == number && std::ranges::count(row.levels, level) > 0) return row.size;
    return std::nullopt;
}

void LevelPulse::pulseTo(Vec3 size) {
    pulse(self(), size, 0.5f);
}

void LevelPulse::onStart() {
    // The level is read once, so a later change of level does not alter the size picked here.
    if (const auto size = pulseSize(number_, game().i_CurrentLevel)) pulseTo(*size);
}

void scale::onFrame() {
    // From level 5 on, the size picked at start stands. Number 0 has no row for level 4, so there
    // the pulse begins only with stage 2 or 3.
    if (game().i_CurrentLevel > 4) return;
    // The table holds these two sizes as well, for number 0 in levels 1, 3 and 7 and in levels 2
    // and 12; an edit there does not reach this copy.
    if (game().point == 2) pulseTo({0.69f, 0.203f, 1.94f});
    if (game().point == 3) pulseTo({0.0195f, 0.0057f, 0.0544f});
}

void scale1::onFrame() {
    // No level limit applies here, so stage 3 asks for this size in every level.
    if (game().point == 3) pulseTo({0.69f, 0.2f, 1.92f});
}

void timescale::onStart() {
    // The single value fills all three axes, and the duration is twice that of the level pulses.
    pulse(self(), Vec3{Size}, 1);
}

}  // namespace roadshow
