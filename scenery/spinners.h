// Wheels, sails, signs and pedals that turn without end.
#pragma once

#include "scenery/motion.h"

namespace roadshow {

// Turned by a tween, which writes one Euler angle and leaves the other two.
class LoopRotate final : public Spinner<Motion{.axis = 'z', .to = 1080, .speed = 5}> {};
class MOVETRYE final : public Spinner<Motion{.axis = 'x', .to = -1080, .speed = 35, .local = false}> {};
class cartrye final : public Spinner<Motion{.axis = 'x', .to = -1080, .speed = 300, .local = false}> {};
class loadingrota final : public Spinner<Motion{.axis = 'z', .to = -1080, .speed = 100, .local = false}> {};
class whelling final : public Spinner<Motion{.axis = 'z', .to = -1080, .speed = 500}> {};
class yroatation2 final : public Spinner<Motion{.axis = 'y', .to = 10800, .speed = 50}> {};
class yroatation3 final : public Spinner<Motion{.axis = 'y', .to = 1080, .speed = 25}> {};
class zroatation1 final : public Spinner<Motion{.axis = 'z', .to = 1080, .speed = 200}> {};
class zroatation2 final : public Spinner<Motion{.axis = 'z', .to = -10800, .speed = 250}> {};
class zroatation3 final : public Spinner<Motion{.axis = 'z', .to = 1080, .speed = 50}> {};

/// A barrier that waits five seconds and then swings up and down.
class updown1 final
    : public Spinner<Motion{.axis = 'x', .to = 80, .speed = 30, .delay = 5, .loop = Loop::BackAndForth}> {};

/// A turntable about the world's vertical axis.
class LoopRotateQarv final : public Component {
public:
    float speed = 50;  ///< Degrees a second.

private:
    void onStart() override;
};

/// Turns its object once, to the local angle that the scene gives.
class moveTOO final : public Component {
public:
    std::string axis = "y";            ///< "x", "y" or "z".
    float value = 0;                   ///< The angle to reach.
    std::string timeOrSpeed = "time";  ///< Whether `ThatValueTime` is a "time" or a "speed".
    float ThatValueTime = 1;
    float delay = 0;

private:
    void onStart() override;
};

/// The bicycle's crank: it rests with the bicycle, and turns faster as that speeds up.
class LoopRotate_X final : public Spinner<Motion{.axis = 'x', .to = 108000, .speed = 200}> {
public:
    float speed = 0;  ///< The bicycle's, written from outside.

    void rotate_round();  ///< Matches the spin to the speed, now and every half second.

private:
    void onStart() override;
    void onFrame() override;
};

/// Turns its object about its own axes by so many degrees a second, from wherever it is.
template <int X, int Y, int Z>
class SteadyTurner : public Component {
    void onFrame() override {
        // All the turners of a kind turn by the same amount in a frame, and a level may hold a great many.
        static float lastFrame = -1;
        static Quat turn = platform::NoRotation;
        if (const float frame = time::frame(); frame != lastFrame) {
            lastFrame = frame;
            turn = platform::fromEuler(Vec3{X, Y, Z} * frame);
        }
        self().setLocalRotation(self().localRotation() * turn);
    }
};

class TyreRotation final : public SteadyTurner<180, 0, 0> {};
class StopRotation final : public SteadyTurner<0, 180, 0> {};
class RotateScript final : public SteadyTurner<0, 0, 180> {};

/// Turns its object about its own axes at a rate that the scene gives.
class AxisRotator final : public Component {
public:
    Vec3 Axis{0};      ///< Degrees a second.
    float smooth = 1;  ///< Multiplies the rate.

private:
    void onFrame() override;
};

/// Rolls its object two degrees a frame, even while the game is paused.
class rotate final : public Component {
    void onFrame() override;
};

}  // namespace roadshow
