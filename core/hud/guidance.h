// Telling the player where to go and what to do there.
#pragma once

#include "core/state/engine.h"
#include "platform/ui/text.h"

namespace roadshow {

/// Marks its object, while it is active, as a place that the player should reach.
class Goal final : public Component {
public:
    /// The nearest active goal's object; empty if there is none.
    static Object nearest(Vec3 from);

private:
    void onEnable() override;
    void onDisable() override;
};

/// A line that says what to do, while its object is active. Of several, the one that appeared last is shown.
class Hint final : public Component {
public:
    explicit Hint(std::string text) : text(std::move(text)) {}

    std::string text;

    static std::string_view current();

private:
    void onEnable() override;
    void onDisable() override;
};

/// Shows the current hint, centred under the clock where it fits between what stands beside it at its height,
/// and otherwise moved and wrapped into the room between them, so that it never lies over a button.
class HintLine final : public Component {
public:
    /// Something at the hint's height, with its half width in its own units; counted while it is shown.
    struct Beside {
        Object object;
        float halfWidth = 0;
    };

    Ref<Text> label;
    Object plate;         ///< A sprite behind it, which is fitted to the words.
    float widest = 6.9f;  ///< The longest a line may be, where there is room for it.
    std::vector<Beside> beside;

private:
    void onAfterFrame() override;
    /// Breaks the words into as few lines as fit in `longest`, of about one length.
    void wrapEvenly(float longest);
    /// The free room at the hint's height, from left to right, in the line's own x.
    Vec2 room() const;

    Vec2 fittedTo_{0};
};

/// Floats over the player's vehicle and points the way to the nearest goal while the clock runs: along the
/// streets where there are any, and the minimap draws that way. A beacon stands on a goal that has none of
/// its own, so that it is seen over the roofs.
class GuideArrow final : public Component {
public:
    Object vehicle;
    Object model;   ///< A child, hidden while there is nothing to point at.
    Object map;     ///< With the `Minimap` that draws the way.
    Object pilot;   ///< If set, kept on the point that the arrow heads for, for a pointer that faces it.
    Object beacon;  ///< A tall column, kept on the goal while the arrow shows.
    float height = 2.6f;
    bool aimsItself = true;  ///< Off, it keeps the heading that another component gives it each frame.

    /// The point a little way along the way from the vehicle to the goal, which the arrow heads for: as far
    /// as can be driven to straight, past the vehicle's own colliders.
    static Vec3 ahead(Vec3 from, Vec3 goal, Object vehicle = {});

private:
    void onAfterFrame() override;
    void onDisable() override;
    void standBeacon(Object goal) const;
    static Vec3 headFor(Vec3 from, const std::vector<Vec3>& way, Object vehicle);
    void drawWay(const std::vector<Vec3>& way) const;
    /// Its height, or lower while that would put it behind the clock or the hint line.
    float clearHeight() const;
};

}  // namespace roadshow
