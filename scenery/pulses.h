// Goods and signs that pulse in size to catch the eye.
#pragma once

#include <optional>

#include "core/state/engine.h"

namespace roadshow {

/// The local scale to which the pulse of this number (0 for `scale`, else 1 to 9) swells in a level, if it
/// pulses there. A scene gives the object a scale somewhat below it, and a model that suits that scale.
std::optional<Vec3> pulseSize(int number, int level);

/// Pulses between the size it has and the one that the level gives its number.
class LevelPulse : public Component {
protected:
    explicit LevelPulse(int number) : number_(number) {}

    void pulseTo(Vec3 size);

private:
    void onStart() override;

    int number_;
};

template <int Number>
class NumberedPulse : public LevelPulse {
public:
    NumberedPulse() : LevelPulse(Number) {}
};

/// In the first four levels its size also follows the stage of the drag task.
class scale final : public NumberedPulse<0> {
    void onFrame() override;
};

/// Takes another size at the third stage of the drag task.
class scale1 final : public NumberedPulse<1> {
    void onFrame() override;
};

class scale2 final : public NumberedPulse<2> {};
class scale3 final : public NumberedPulse<3> {};
class scale4 final : public NumberedPulse<4> {};
class scale5 final : public NumberedPulse<5> {};
class scale6 final : public NumberedPulse<6> {};
class scale7 final : public NumberedPulse<7> {};
class scale8 final : public NumberedPulse<8> {};
class scale9 final : public NumberedPulse<9> {};

/// Pulses slowly to the same size in every level.
class timescale final : public Component {
public:
    static constexpr float Size = 2.9f;

private:
    void onStart() override;
};

}  // namespace roadshow
