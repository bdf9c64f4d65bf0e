#pragma once

#include <algorithm>

namespace roadshow {

/// The seconds to wait before trying the network again: one more after each failure, up to ten.
struct RetryWait {
    static constexpr float Longest = 10;

    float seconds = 1;

    void lengthen() { seconds = std::min(seconds + 1, Longest); }
};

}  // namespace roadshow
