#pragma once

#include <cmath>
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
    float real(float low = 0, float high = 1) {
        constexpr std::uint64_t Steps = (1 << 24) - 1;
        return std::lerp(low, high, static_cast<float>(next() & Steps) / Steps);
    }
    bool chance(float share) { return real() < share; }
    const auto& pick(const auto& items) { return items[below(static_cast<int>(std::size(items)))]; }

private:
    // SplitMix64. The standard library's distributions differ between implementations, and runs must
    // repeat. Here, where a noise asks for a number at every sample.
    std::uint64_t next() {
        std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }

    std::uint64_t state_;
};

/// The world's own sequence, for play.
Dice& dice();

}  // namespace platform
