#pragma once

#include <cstdint>
#include <iterator>

namespace platform {

/// A seeded sequence of random numbers, the same on every machine. Scene builders keep their own, so that a
/// place looks the same in every run.
class Dice {
public:
    explicit Dice(std::uint64_t seed = 1) : state_(seed) {}

    int below(int end) { return integer(0, end); }
    /// From `first` up to but not including `end`; `first` if that range is empty.
    int integer(int first, int end);
    /// From `low` to `high`, both included.
    float real(float low = 0, float high = 1);
    bool chance(float share) { return real() < share; }
    const auto& pick(const auto& items) { return items[below(static_cast<int>(std::size(items)))]; }

private:
    std::uint64_t next();

    std::uint64_t state_;
};

/// The world's own sequence, for play.
Dice& dice();

}  // namespace platform
