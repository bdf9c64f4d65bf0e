// Things that the player drags with a finger.
#pragma once

#include <functional>
#include <vector>

#include "core/state/game_manager.h"

namespace roadshow {

/// Base of what answers a finger on the `TouchArea` of its object.
class Draggable : public Component {
public:
    using Subscribers = std::vector<std::function<void()>>;

    Object card;  ///< What the drag animates.

    Subscribers ActionDownEvent;
    Subscribers ActionMoveEvent;
    Subscribers ActionUpEvent;

private:
    virtual void grip(Vec2) {}
    virtual void pull(Vec2 finger) = 0;

    void onPress(Vec2 finger) final;
    void onDrag(Vec2 finger) final;
    void onRelease(Vec2 finger) final;
};

/// Follows the finger within a rectangle of the world, which the main camera must show orthographically.
class PlaneDrag : public Draggable {
public:
    static constexpr float Plane = -191.4f;  ///< Its z.

protected:
    struct Limits {
        Vec2 low, high;
        float heldScale;
    };

    explicit PlaneDrag(const Limits& limits) : limits_(limits) {}

    void pull(Vec2 finger) override;

private:
    void grip(Vec2 finger) override;

    Limits limits_;
    Vec3 offset{0};  ///< From the finger to the object.
};

/// The bank card.
class Drag final : public PlaneDrag {
public:
    Drag() : PlaneDrag({{309.15f, -101.52f}, {316.1f, -98}, 0.75f}) {}
};

/// A banknote: moving it lets the counter take another payment.
class Drag1 final : public PlaneDrag {
public:
    Drag1() : PlaneDrag({{309.15f, -101.48f}, {314.94f, -98}, 0.45f}) {}

private:
    void pull(Vec2 finger) override;
};

}  // namespace roadshow
