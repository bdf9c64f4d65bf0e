#pragma once

#include <optional>
#include <vector>

#include "platform/input/input.h"
#include "platform/runtime/component.h"

namespace platform {

/// The collider that fingers meet: a box in its object's space, on the overlay or in the world. Of the
/// running areas under a finger the nearest one of the topmost camera takes it, and its object's components
/// get `onPress`, `onDrag` and `onRelease`. An area with no such component just shields what is behind it; at
/// scale zero it cannot be hit.
class TouchArea final : public Component {
public:
    TouchArea() = default;
    explicit TouchArea(Vec3 size) : size(size) {}

    Vec3 size{1, 1, 0.2f};
    Vec3 centre{0};
    /// Keys that put a finger on its centre, as long as a finger could reach it.
    std::vector<Key> keys;
    /// A key that is already down presses it as soon as it can be reached, as suits a pedal.
    bool takesHeldKeys = false;

    /// Running, and not scaled away.
    bool usable() const;
    /// The one finger that holds it, from `onPress` up to and including `onRelease`; otherwise null.
    const Touch* finger() const;
    /// Where a screen point lies in its object's x-y plane.
    std::optional<Vec2> localPoint(Vec2 screenPoint) const;

    /// How far along the ray it is hit.
    std::optional<float> hitBy(const Ray& ray) const;
    /// Whether a screen point lies on it, whatever is in front.
    bool covers(Vec2 screenPoint) const;
    /// Its centre on the screen, if that is on the screen and a finger there would reach it.
    std::optional<Vec2> reachablePoint() const;

    /// The area that a finger at this point would press, or null.
    static TouchArea* at(Vec2 screenPoint);
    /// Every running area.
    static std::vector<TouchArea*> all();

private:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace platform
