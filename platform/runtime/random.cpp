#include "platform/runtime/world_state.h"

namespace platform {

// SplitMix64. The standard library's distributions differ between implementations, and runs must repeat.
std::uint64_t Dice::next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int Dice::integer(int first, int end) {
    if (end <= first) return first;
    const auto count = static_cast<std::uint64_t>(std::int64_t{end} - first);
    return static_cast<int>(first + static_cast<std::int64_t>(next() % count));
}

float Dice::real(float low, float high) {
    constexpr std::uint64_t Steps = (1 << 24) - 1;
    return std::lerp(low, high, static_cast<float>(next() & Steps) / Steps);
}

Dice& dice() {
    return worldState().dice;
}

}  // namespace platform
