#pragma once

#include "core/state/engine.h"
#include "platform/tween/tween.h"

namespace roadshow {

/// A steady tween along or about one axis, in a form that can be a template argument.
struct Motion {
    char axis = 'y';
    float to = 0;
    float speed = 0;  ///< Metres or degrees a second; with 0, `time` holds.
    float time = 1;
    float delay = 0;
    Loop loop = Loop::Repeat;
    bool local = true;

    Tween tween() const;
};

/// Turns its object from the start on.
template <Motion How>
class Spinner : public Component {
protected:
    void onStart() override { tween::rotate(self(), How.tween()); }
};

/// Moves its object from the start on.
template <Motion How>
class Mover : public Component {
    void onStart() override { tween::move(self(), How.tween()); }
};

/// Goes to and fro between two places or angles without end, once `startMoving` has been called.
class Shuttle : public Component {
public:
    void startMoving();
    void moveDown();

    const Operations& operations() const override;

protected:
    struct Course {
        float upper;
        float lower;
        float speed;
        float rest;  ///< Seconds before each rise.
    };

    virtual Course course() const = 0;
    /// Sets out on one leg: `how` lacks only the axis.
    virtual void travel(float to, Tween how) = 0;
};

}  // namespace roadshow
