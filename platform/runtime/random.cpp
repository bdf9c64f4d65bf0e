/*
 * Draws whole numbers from a range and hands out the world's sequence.
 */
#include "platform/runtime/world_state.h"

namespace platform {

int Dice::integer(int first, int end) {
    if (end <= first) return first;
    // Widened first, since the difference can overflow an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{end} - first);
    return static_cast<int>(first + static_cast<std::int64_t>(next() % count));
}

Dice& dice() {
    return worldState().dice;
}

}  // namespace platform
