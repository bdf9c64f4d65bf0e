// Props with a motion of their own, some of it chosen by the level.
#pragma once

#include "scenery/motion.h"

namespace roadshow {

/// Rises and sinks between two local heights from the start on.
class Piston : public Shuttle {
    void onStart() override { startMoving(); }
    void travel(float to, Tween how) override;
};

class jack final : public Piston {
    Course course() const override;
};

class jack1 final : public Piston {
    Course course() const override;
};

class loopro final : public Piston {
    Course course() const override { return {.upper = 12.75f, .lower = 9.12f, .speed = 2, .rest = 2}; }
};

/// Sweeps from side to side across a finish line.
class FinishMove final : public Component {
public:
    void MoveLeft();
    void MoveRight();

private:
    void onStart() override { MoveLeft(); }
    void sweep(float to, void (FinishMove::*next)());
};

/// Swings the two lids of a refuse lorry, "dhakan1" and then "dhakan2", once.
class animation_drop_garbage final : public Component {
public:
    void init_drop();
    void drop2();

    const Operations& operations() const override;

private:
    void onStart() override;
};

/// Someone who strolls up the road in levels 1, 6 and 10.
class walk final : public Component {
public:
    Object lady;  ///< Comes along in level 10.

private:
    void onStart() override;
};

/// Settles slowly to its resting height in levels 2 and 11.
class updown final : public Component {
    void onStart() override;
};

/// A dog that trots up a ramp.
class dogmove final : public Component {
    void onStart() override;
};

/// A dog that trots down a ramp; at the mission's second stage two more wait at the top.
class dogdown final : public Component {
public:
    Object dog;
    Object dog1;

private:
    void onStart() override;
};

}  // namespace roadshow
